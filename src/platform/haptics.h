#pragma once

#include "engine/scene/world.h"
#include "platform/taptic_types.h"

namespace platform {

/// The device's vibration motor.
class Haptics : public engine::Module {
public:
    virtual void Pulse(TapticTypes kind) = 0;
};

} // namespace platform
