#pragma once

#include "engine/scene/world.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Values that the publisher changes without a release. They come some time after start-up, if at all.
class RemoteConfig : public engine::Module {
public:
    /// None while no form is installed.
    static RemoteConfig* Find() { return engine::World::Find<RemoteConfig>(); }

    virtual bool IsReady() const = 0;
    /// The value of `key`, or `fallback` if the configuration has none.
    virtual std::string GetValue(std::string_view key, std::string_view fallback) const = 0;
};

/// The integer value of `key`: 0 while the configuration is not ready, and for a text that is no whole number.
std::optional<int> ReadRemoteInteger(std::string_view key, int current);

} // namespace platform
