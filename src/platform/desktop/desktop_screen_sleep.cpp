/*
 * A given time-out allows the screen saver, nullopt forbids it; without a Display nothing happens.
 */
#include "platform/desktop/desktop_screen_sleep.h"

#include "engine/render/display.h"

namespace platform {

void DesktopScreenSleep::SetTimeout(std::optional<int> seconds) {
    if (auto* display = engine::World::Find<engine::Display>()) display->SetScreenSaverAllowed(seconds.has_value());
}

} // namespace platform
