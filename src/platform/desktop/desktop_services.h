#pragma once

#include <memory>

namespace platform {

class DesktopLooks;

/// Gives the current world the desktop form of each of a phone's services. One that is already installed stays.
/// The looks draw the windows that a phone's own services would draw.
void InstallDesktopServices(std::shared_ptr<const DesktopLooks> looks);

} // namespace platform
