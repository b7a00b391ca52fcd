/*
 * Plays the shared answer to a switch press; vibration and sound are each skipped if their system
 * is absent.
 */
#include "player/tools/mode_switch.h"

#include "engine/scene/object.h"
#include "engine/scene/tween.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"

using namespace engine;

namespace sequora {

void PlaySwitchPress(Object& face) {
    // Quick presses would otherwise start a punch from a face still scaled by the last one.
    tween::Complete(face);
    tween::PunchScale(face, {.Strength = Vec3(0.1f), .Duration = 0.2f});
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

} // namespace sequora
