/*
 * Decides when the player may sleep and what happens on trying. A loaded save starts a routine
 * that keeps asking the save record and the scene's conditions, and the stored answer drives the
 * effect and the outline. Entering the station does not use that stored answer: it asks again, in
 * an order that picks the one refusal to raise.
 */
#include "foundation/bed_station.h"

#include "engine/render/outline.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "ui/sleep/sleep_ui.h"

using namespace engine;

namespace sequora {
namespace {

bool IsTutorialCompleted() { return SaveSystem::Data().Tutorial.IsCompleted; }
bool IsQueueEmpty() { return SaveSystem::Data().NPC.IsReadyToSpawnQueue(); }

/// From the ad's request to the ad, for the bed's panel to be gone.
constexpr float InterstitialDelay = 0.2f;

} // namespace

void BedStation::OnEnable() {
    MiniGame::OnEnable();
    Listen(SaveSystem::OnLoadSave, &BedStation::OnLoadSave);
    Listen(SleepUI::OnSleepButtonClicked, &BedStation::OnSleepButtonClick);
}

void BedStation::OnLoadSave(SaveData&) {
    // Without this, a second load would leave two polling loops running side by side.
    _check.Stop();
    _check = StartRoutine(CheckSleepState());
}

// Checks fall at about 1, 1.5 and 2 seconds after the load and so on, so the stored answer can be
// about half a second old.
Routine BedStation::CheckSleepState() {
    co_await Seconds(FirstSleepStateCheckDelay);
    while (true) {
        UpdateSleepState();
        co_await Seconds(SleepStateCheckPeriod);
    }
}

bool BedStation::CanSleepNow() const {
    if (!IsQueueEmpty()) return false;
    if (IsTutorialCompleted() && Ask(_conditions.IsSomeoneMoving)) return false;
    return !Ask(_conditions.IsSomeoneInRecheck) && !Ask(_conditions.IsSequoraBeingCleared);
}

void BedStation::UpdateSleepState() {
    _isReadyToSleep = CanSleepNow();
    if (_sleepStateFx) _sleepStateFx->SetActive(_isReadyToSleep);
    // A player who waits by the bed sees it light up as soon as the day's work is done.
    if (!_isReadyToSleep)
        MiniGame::DisableOutline();
    else if (_isOutlineRequested && !_isActive)
        MiniGame::EnableOutline();
}

void BedStation::EnableOutline() {
    _isOutlineRequested = true;
    if (_isReadyToSleep) MiniGame::EnableOutline();
}

void BedStation::DisableOutline() {
    // Forgetting the request matters as much as hiding the outline: the next check would otherwise
    // light it again.
    _isOutlineRequested = false;
    MiniGame::DisableOutline();
}

std::optional<CantSleepReasonTypes> BedStation::WorkLeftToDo() const {
    using enum CantSleepReasonTypes;
    // While the tutorial runs, it decides when the day is done.
    if (!IsTutorialCompleted()) return {};
    if (!IsQueueEmpty()) return QueueNotEmpty;
    if (Ask(_conditions.IsSomeoneMoving)) return SomeoneIsMoving;
    if (Ask(_conditions.IsSomeoneInRecheck)) return SomeoneInRecheckZone;
    return {};
}

bool BedStation::TryToEnterMiniGame() {
    if (_isActive) return false;
    if (const auto reason = WorkLeftToDo()) {
        OnCantSleep.Raise(*reason);
        return false;
    }
    // Tested only after the remaining work, so a fight cannot start while that still gives a
    // refusal.
    if (Ask(_conditions.IsFightDay)) {
        // With no IsHordeFight set, Ask gives false and the notice is BossFight.
        const bool isHorde = Ask(_conditions.IsHordeFight);
        OnCantSleep.Raise(isHorde ? CantSleepReasonTypes::HordeBossFight : CantSleepReasonTypes::BossFight);
        if (_conditions.StartFight) _conditions.StartFight();
        return false;
    }
    if (Ask(_conditions.IsSequoraBeingCleared)) {
        OnCantSleep.Raise(CantSleepReasonTypes::ClearSequora);
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void BedStation::OnSleepButtonClick() { OnStartSleep.Raise(); }

void BedStation::OnExitButtonClicked() {
    FinishMiniGame(true, GlobalConstants::AnimationDuration10);
    // The request goes out 0.5 seconds after the click and passes on a delay of 0.2, which puts
    // the ad at about 0.7.
    StartRoutine(VLQLibrary::DelayedCall(
        [] {
            // Looked up when the delay ends, not at the click, so a missing ads system just means
            // no ad.
            if (const auto ads = AdsSystem::Instance())
                ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitSleep, InterstitialDelay);
        },
        GlobalConstants::AnimationDuration05));
}

} // namespace sequora
