#pragma once

namespace platform {

/// Gives the current world the desktop form of each of a phone's services. One that is already installed stays.
void InstallDesktopServices();

} // namespace platform
