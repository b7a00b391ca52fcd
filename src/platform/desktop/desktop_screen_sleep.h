#pragma once

#include "platform/screen_sleep.h"

namespace platform {

/// A desktop keeps its own time-out: the game only says whether its screen saver may come at all.
class DesktopScreenSleep final : public ScreenSleep {
public:
    void SetTimeout(std::optional<int> seconds) override;
};

} // namespace platform
