/*
 * Drives the physical button: it rises when the queue reports readiness, and on a press raises its
 * event, gives feedback and sinks. Readiness comes with a delay, which is kept as a named invoke
 * so that it can be replaced. Loading a save may lower the button but does not raise it.
 */
#include "zones/checkpoint/next_button.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings_data.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "npc/queue/queue_system.h"
#include "zones/checkpoint/check_zone.h"

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view DelayedEnable = "DelayedEnable";
constexpr float InterstitialDelay = 0.2f;

} // namespace

void NextButton::OnEnable() {
    Interactable::OnEnable();
    Listen(SaveSystem::OnLoadSave, &NextButton::OnLoadSave);
    Listen(QueueSystem::OnReadyToCallNextNPC, &NextButton::OnReadyToCallNextNPC);
}

void NextButton::Interact() {
    // A press on a lowered button does nothing, so one readiness cannot give two calls.
    if (!_isActive) return;
    OnNextButton.Raise();
    if (const auto haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
    if (SaveSystem::Settings().Sound) _audioSource->PlayOneShot(_pressClip);
    Disable();
    // The advertisement is requested after a pause, and the ads system is looked up only then, so
    // it may be absent.
    StartRoutine(VLQLibrary::DelayedCall(
        [] {
            if (const auto ads = AdsSystem::Instance())
                ads->TryToShowInterstitial(InterstitialPlacementTypes::OnCallNext, InterstitialDelay);
        },
        GlobalConstants::AnimationDuration05));
}

void NextButton::Enable() {
    Interactable::Enable();
    // A move still under way is stopped first, or two tweens would pull the button to opposite
    // ends.
    tween::Kill(*_buttonTransform);
    tween::LocalMove(*_buttonTransform, _activePoint->LocalPosition(), MoveTime).SetEase(Ease::OutBack);
    _activeFx->Play();
}

void NextButton::Disable() {
    Interactable::Disable();
    tween::Kill(*_buttonTransform);
    tween::LocalMove(*_buttonTransform, _inactivePoint->LocalPosition(), MoveTime);
    _activeFx->Stop();
}

void NextButton::OnReadyToCallNextNPC(float delay) {
    // One call at a time: a later readiness replaces a pending one.
    CancelInvoke(DelayedEnable);
    // The name ties this invoke to the cancel above; both must use the same one.
    Invoke(DelayedEnable, delay, [this] { Enable(); });
}

void NextButton::OnLoadSave(SaveData& data) {
    if (CheckZone::IsNobodyToCall(data)) Disable();
}

} // namespace sequora
