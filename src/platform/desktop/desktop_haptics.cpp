/*
 * Logs the text form of the requested pulse kind and drives no hardware.
 */
#include "platform/desktop/desktop_haptics.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace platform {

void DesktopHaptics::Pulse(TapticTypes kind) { engine::log::Debug("haptic pulse: {}", engine::ToText(kind)); }

} // namespace platform
