#pragma once

namespace platform {

/// The kinds of haptic pulse: three impacts, a selection tick, and four patterns.
enum class TapticTypes { Light, Medium, Heavy, Click, VeryLight, VeryVeryLight, Explode, Ringtone };

} // namespace platform

namespace sequora {
using platform::TapticTypes;
}
