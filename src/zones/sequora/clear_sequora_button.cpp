/*
 * Switches the lever between its active and inactive poses and announces a pull through
 * OnClearSequora. Contamination raises it, a pull lowers it, and loading a save picks the pose
 * from the saved state. Visibility is separate: the model is hidden during the tutorial and shown
 * once it is finished.
 */
#include "zones/sequora/clear_sequora_button.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/tween.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "npc/npc_manager.h"

namespace sequora {
namespace {

constexpr float LeverSeconds = 0.5f;

} // namespace

void ClearSequoraButton::OnEnable() {
    Interactable::OnEnable();
    Listen(SaveSystem::OnLoadSave, &ClearSequoraButton::OnLoadSave);
    Listen(NPCManager::OnContaminateSequora, [this] { Enable(); });
}

void ClearSequoraButton::Interact() {
    if (!_isActive) return;
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(engine::AudioClip("zones/pen_valve"));
    // Raised before Disable, so listeners run before the lever starts back.
    OnClearSequora.Raise();
    Disable();
}

void ClearSequoraButton::Enable() {
    Interactable::Enable();
    // Stops a turn still under way, which would otherwise pull against this one. A full throw is
    // 70 degrees, from 35 to -35.
    engine::tween::Kill(*_buttonTransform);
    engine::tween::LocalRotate(*_buttonTransform, {ActiveAngle, 0, 0}, LeverSeconds);
    _activeStateSignal->SetActive(true);
}

void ClearSequoraButton::Disable() {
    Interactable::Disable();
    engine::tween::Kill(*_buttonTransform);
    engine::tween::LocalRotate(*_buttonTransform, {InactiveAngle, 0, 0}, LeverSeconds);
    _activeStateSignal->SetActive(false);
}

void ClearSequoraButton::OnLoadSave(SaveData& data) {
    if (data.NPC.IsSequoraInfected())
        Enable();
    else
        Disable();
    _model->SetActive(data.Tutorial.IsCompleted);
}

void ClearSequoraButton::OnUpdateTutorialState(const TutorialStateSetting& state) {
    Interactable::OnUpdateTutorialState(state);
    _model->SetActive(false);
}

void ClearSequoraButton::OnFinishTutorial() {
    Interactable::OnFinishTutorial();
    _model->SetActive(true);
}

} // namespace sequora
