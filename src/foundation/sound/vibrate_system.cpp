/*
 * Turns game events, such as picking up a collectable, into haptic pulses, limited by the player's
 * setting and a minimum gap.
 */
#include "foundation/sound/vibrate_system.h"

#include "economy/collectables/collectable.h"
#include "engine/core/time.h"
#include "foundation/settings/settings.h"
#include "platform/haptics.h"

using namespace engine;

namespace sequora {

void VibrateSystem::TryToTaptic(TapticTypes kind) {
    const double now = Time::PreciseRealNow();
    // With a gap of 0.1, a pulse at 5.00 drops a request at 5.05. The first request passes, since
    // the last time starts at the lowest double.
    if (!Settings::Instance()->Vibrate() || now - _lastTapticTime <= _minTimeBwTaptic) return;
    _lastTapticTime = now;
    if (auto* haptics = World::Find<platform::Haptics>()) haptics->Pulse(kind);
}

void VibrateSystem::OnEnable() {
    Listen(Collectable::OnCollect, [this] { TryToTaptic(TapticTypes::Light); });
}

} // namespace sequora
