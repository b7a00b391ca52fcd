#pragma once

#include "engine/scene/world.h"

#include <optional>

namespace platform {

/// Whether the device may dim and lock its screen while the game is in front.
class ScreenSleep : public engine::Module {
public:
    static ScreenSleep* Find() { return engine::World::Find<ScreenSleep>(); }

    /// After that many seconds without a touch; never when empty.
    virtual void SetTimeout(std::optional<int> seconds) = 0;
};

} // namespace platform
