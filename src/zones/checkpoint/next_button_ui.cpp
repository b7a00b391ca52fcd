/*
 * Decides when the screen button is shown and turns a click into the event that CheckZone listens
 * to. Three flags are kept by separate listeners: armed, player near, and mini-game open. After
 * changing a flag, a listener calls UpdateActiveState, which shows or hides the button from all
 * three together. Tutorial steps set the armed flag directly, overriding what the queue last said.
 */
#include "zones/checkpoint/next_button_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "npc/queue/queue_system.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial.h"
#include "zones/checkpoint/check_zone.h"

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view DelayedEnable = "DelayedEnable";
constexpr float PulseScale = 1.12f;
constexpr float PulseTime = 0.45f;
constexpr float InterstitialDelay = 0.2f;

} // namespace

void NextButtonUI::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &NextButtonUI::OnLoadSave);
    Listen(QueueSystem::OnReadyToCallNextNPC, &NextButtonUI::OnReadyToCallNextNPC);
    Listen(_nextButton->OnClick, &NextButtonUI::OnPressNextButton);
    Listen(Tutorial::OnUpdateTutorialState, &NextButtonUI::OnUpdateTutorialState);
    Listen(Tutorial::OnFinishTutorial, &NextButtonUI::OnFinishTutorial);
    Listen(CheckZone::OnUpdatePlayerDistanceStatus, [this](bool isNear) {
        // Nearness does not touch the armed flag, so walking away hides the button and coming back
        // shows it again without a new readiness.
        _distanceStatus = isNear;
        UpdateActiveState();
    });
    Listen(MiniGame::OnStartMiniGame, [this] {
        _isMiniGameActive = true;
        UpdateActiveState();
    });
    Listen(MiniGame::OnExitMiniGame, [this] {
        _isMiniGameActive = false;
        UpdateActiveState();
    });
}

void NextButtonUI::Start() { UpdateActiveState(); }

bool NextButtonUI::IsShown() const { return _isActive && _distanceStatus && !_isMiniGameActive; }

void NextButtonUI::OnPressNextButton() {
    // A click that still arrives after disarming is dropped, so one arming gives one call.
    if (!_isActive) return;
    OnNextButton.Raise();
    if (const auto haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
    _isActive = false;
    UpdateActiveState();
    StartRoutine(VLQLibrary::DelayedCall(
        [] {
            if (const auto ads = AdsSystem::Instance())
                ads->TryToShowInterstitial(InterstitialPlacementTypes::OnCallNext, InterstitialDelay);
        },
        GlobalConstants::AnimationDuration05));
}

void NextButtonUI::OnReadyToCallNextNPC(float delay) {
    StopDelayedEnable();
    const auto arm = [this] {
        _isActive = true;
        UpdateActiveState();
    };
    // With no delay the button is armed within this call, without going through a timer.
    if (delay > 0)
        Invoke(DelayedEnable, delay, arm);
    else
        arm();
}

void NextButtonUI::OnLoadSave(SaveData& data) {
    // Loading only disarms; when there is somebody to call, the flag keeps its earlier value.
    if (CheckZone::IsNobodyToCall(data)) _isActive = false;
    UpdateActiveState();
}

void NextButtonUI::OnUpdateTutorialState(const TutorialStateSetting& step) {
    _isActive = step.WaitingAction == TutorialActionsTypes::PressNextButton;
    _tutorialFinger->SetActive(_isActive);
    // A delayed arming from before this step would otherwise fire later and arm the button against
    // the step's wish.
    StopDelayedEnable();
    UpdateActiveState();
}

void NextButtonUI::OnFinishTutorial() {
    _isActive = true;
    _tutorialFinger->SetActive(false);
    UpdateActiveState();
}

void NextButtonUI::UpdateActiveState() { IsShown() ? Show() : Hide(); }

void NextButtonUI::Show() {
    // Once the button is shown it is already armed, so a pending arming has nothing left to do.
    StopDelayedEnable();
    _group->SetShown(true);
    // Show runs again with each nearness report, so the flag keeps a second endless tween from
    // being started on top of the first.
    if (SaveSystem::Data().Day.Number != _popScaleDayNumber || _isPulsing) return;
    _isPulsing = true;
    Object& button = _nextButton->Owner();
    tween::Scale(button, PulseScale, PulseTime).SetLoops(-1, LoopKind::Yoyo);
}

void NextButtonUI::Hide() {
    _group->SetAlpha(0);
    _group->SetTakesInput(false);
    // The exchange clears the flag and returns its old value, so the scale is reset only after a
    // pulse. The tween may be stopped anywhere between 1 and 1.12, hence the explicit return to 1.
    if (!std::exchange(_isPulsing, false)) return;
    Object& button = _nextButton->Owner();
    tween::Kill(button);
    button.SetLocalScale(Vec3(1));
}

void NextButtonUI::StopDelayedEnable() { CancelInvoke(DelayedEnable); }

} // namespace sequora
