#pragma once

#include "engine/scene/world.h"

#include <string>

namespace platform {

/// Where the device says it is.
class DeviceRegion : public engine::Module {
public:
    static DeviceRegion& Current() { return engine::World::Get<DeviceRegion>(); }

    /// Two capital letters, such as "GB"; empty if the device does not say.
    virtual std::string CountryCode() const = 0;
};

} // namespace platform
