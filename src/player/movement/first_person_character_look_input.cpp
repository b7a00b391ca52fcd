/*
 * Scales the look pad's input and hands it to the character as yaw and pitch. The scale is the
 * product of the configured sensitivity, the player's chosen level and a factor for dragging a
 * body. The level is read again whenever the pause menu or a load reports it, so MobileInput uses
 * only stored values.
 */
#include "player/movement/first_person_character_look_input.h"

#include "engine/core/time.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/movement/control_settings.h"
#include "player/movement/first_person_character.h"
#include "ui/pause/pause_ui.h"

using namespace engine;

namespace sequora {

FirstPersonCharacterLookInput& FirstPersonCharacterLookInput::Build(Object& object) {
    return object.Add<FirstPersonCharacterLookInput>();
}

void FirstPersonCharacterLookInput::Awake() {
    _settings = &ControlSettings::Load();
    _character = Owner().Get<FirstPersonCharacter>();
}

void FirstPersonCharacterLookInput::OnEnable() {
    Listen(PauseUI::OnChangeSensitivity, &FirstPersonCharacterLookInput::OnChangeSettingsSensitivity);
    // The pause menu tells of a change only as it closes, so the stored level is read on every load as well.
    Listen(SaveSystem::OnLoadSave, &FirstPersonCharacterLookInput::OnChangeSettingsSensitivity);
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, &FirstPersonCharacterLookInput::OnStartGrab);
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, &FirstPersonCharacterLookInput::OnFinishGrab);
}

float FirstPersonCharacterLookInput::SensitivityOf(int level) {
    constexpr int Middle = 5;
    constexpr float Range = 1.2f;
    // The cast comes before the division, which would otherwise drop the fraction: level 7 gives 1
    // + 0.2 * 1.2 = 1.24.
    return 1 + (static_cast<float>(level - Middle) / 10) * Range;
}

void FirstPersonCharacterLookInput::OnChangeSettingsSensitivity() {
    if (const auto settings = Settings::Instance()) _settingsSensitivity = SensitivityOf(settings->SensivityLevel());
}

Vec2 FirstPersonCharacterLookInput::Sensitivity() const {
    // With the defaults, level 10 while dragging a body gives 7 * 1.6 * 0.9 = 10.08 degrees per
    // unit on each axis.
    return _settings->MobileMouseSensitivity * _settingsSensitivity * _grabRotateSpeedCoefficient;
}

void FirstPersonCharacterLookInput::MobileInput(Vec2 input) {
    if (Time::Scale() == 0) return;
    _lookInput = input;
    if (!_isActive) return;
    // No frame time enters here: the input is taken as this frame's turn.
    _lookInput = input * Sensitivity();
    _character->AddControlYawInput(_lookInput.x);
    // Positive pitch looks down, so the inverted sign makes a push up on the pad look up. Only
    // pitch has limits; yaw may go round freely.
    _character->AddControlPitchInput(invertLook ? -_lookInput.y : _lookInput.y, MinPitch, MaxPitch);
    // A turn of (3, 1.5) gives 11.25 and is reported, while (3, 0) gives 9 and is not.
    if (glm::dot(_lookInput, _lookInput) > MinRotateMagnitude) OnRotate.Raise(TutorialActionsTypes::Rotate);
}

void FirstPersonCharacterLookInput::ClearLookInput() {
    _lookInput = Vec2(0);
    // This levels the view at once through SetPitch, while the yaw stays as it is.
    _character->ClearControlPitchInput();
}

void FirstPersonCharacterLookInput::OnStartGrab(NPC&) {
    _grabRotateSpeedCoefficient = _settings->GrabRotateCoefficient;
}
void FirstPersonCharacterLookInput::OnFinishGrab(NPC&) { _grabRotateSpeedCoefficient = 1; }

} // namespace sequora
