/*
 * Answers a press of a station's exit button with a small punch, a tick of vibration and a click,
 * and then raises OnExit for whoever runs the station.
 */
#include "player/stations/mini_game_ui.h"

#include "engine/canvas/button.h"
#include "engine/scene/tween.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"

using namespace engine;

namespace sequora {

void MiniGameUI::OnEnable() {
    if (_exitButton) Listen(_exitButton->OnClick, &MiniGameUI::OnExitButtonClicked);
}

void MiniGameUI::OnDisable() {
    // A punch may still be running when the panel goes, so it is ended here.
    if (_exitButton) tween::Kill(_exitButton->Owner());
}

void MiniGameUI::OnExitButtonClicked() {
    if (_exitButton) tween::PunchScale(_exitButton->Owner(), {.Strength = Vec3(0.05f), .Duration = 0.2f});
    if (const auto vibration = VibrateSystem::Instance()) vibration->TryToTaptic(TapticTypes::Click);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    OnExit.Raise();
}

} // namespace sequora
