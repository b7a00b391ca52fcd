/*
 * Decides what the player can do with an NPC, from one state and two colliders. The NPC's progress
 * sets the state, and the cursor, the interaction type and TryToEnterMiniGame read it. An entry
 * either opens the decision panel or raises a call to recheck. A decision finishes the mini game,
 * goes to the NPC, and is followed by a request for an advertisement.
 */
#include "npc/inspection/npc_inspection.h"

#include "engine/physics/collider.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "npc/inspection/npc_inspection_ui.h"
#include "npc/npc.h"

namespace sequora {
namespace {

constexpr float InterstitialAfterDecision = 1;
constexpr float InterstitialDelay = 0.2f;
constexpr float SoundLingers = 1;

void LightPulse() {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

} // namespace

void NPCInspection::OnEnable() {
    MiniGame::OnEnable();
    // The click event is shared by every inspection that listens, so OnDecisionButtonClick uses
    // _isActive to tell whether the click is meant for this one.
    Listen(NPCInspectionUI::OnDecisionButtonClick, &NPCInspection::OnDecisionButtonClick);
}

void NPCInspection::Create() {
    _state = NPCInspectionModeStates::Off;
    _interactionCollider->SetEnabled(true);
    _sequoraZoneCollider->SetEnabled(false);
}

bool NPCInspection::IsSeenInSequora() const { return _sequoraZoneCollider->IsEnabled(); }

void NPCInspection::OnReachCheckZone() {
    _state = NPCInspectionModeStates::Active;
    _sequoraZoneCollider->SetEnabled(false);
}

void NPCInspection::OnEnterSequoraZone(bool isZoneContaminated) {
    // In a contaminated zone the NPC can still be seen, as its collider goes on either way, but it
    // offers no interaction.
    _state = isZoneContaminated ? NPCInspectionModeStates::Off : NPCInspectionModeStates::CallFromSequora;
    _sequoraZoneCollider->SetEnabled(true);
}

void NPCInspection::AttackPlayer() {
    _state = NPCInspectionModeStates::Off;
    _interactionCollider->SetEnabled(false);
}

void NPCInspection::OnDeath() {
    AttackPlayer();
    _sequoraZoneCollider->SetEnabled(false);
}

void NPCInspection::OnPlayerLook() {
    if (_state == NPCInspectionModeStates::Active) OnPlayerLookAtMeOnCheckZone.Raise(*_npc);
}

InteractionTypes NPCInspection::GetInteractionType() const {
    switch (_state) {
    case NPCInspectionModeStates::Active: return InteractionTypes::Inspection;
    case NPCInspectionModeStates::CallFromSequora: return InteractionTypes::CallFromSequora;
    case NPCInspectionModeStates::Off: break;
    }
    return InteractionTypes::Empty;
}

CursorIconTypes NPCInspection::GetCursorIconType() const {
    return _state == NPCInspectionModeStates::Off ? CursorIconTypes::Empty : CursorIconTypes::Active;
}

std::string NPCInspection::GetCursorText() const { return _npc->Data().Info->GetNameAsString(); }

bool NPCInspection::TryToEnterMiniGame() {
    switch (_state) {
    case NPCInspectionModeStates::CallFromSequora:
        _sequoraZoneCollider->SetEnabled(false);
        EnterMiniGameSetup();
        return true;
    case NPCInspectionModeStates::Active: EnterMiniGameSetup(); return true;
    case NPCInspectionModeStates::Off: break;
    }
    return false;
}

// Only the Active state enters the base class's mini game; a call from Sequora raises an event and
// does not hand the NPC to the panel.
void NPCInspection::EnterMiniGameSetup() {
    if (_state == NPCInspectionModeStates::Active) {
        MiniGame::EnterMiniGameSetup();
        LightPulse();
        UI<NPCInspectionUI>().SetNPC(*_npc);
        return;
    }
    if (_state != NPCInspectionModeStates::CallFromSequora) return;
    // Listeners have to move the NPC within this call, because its zone is read right after. Zone
    // Recheck leaves the collider off; with another zone it goes on again.
    OnCallToRecheck.Raise(*_npc);
    // Only a call that was taken moves the NPC; a busy spot leaves it where it is, and callable again.
    _sequoraZoneCollider->SetEnabled(_npc->Data().Location.Zone != ZoneTypes::Recheck);
    LightPulse();
}

// Leaves the state as it is, so an inspection closed without a decision can be opened again.
void NPCInspection::OnExitButtonClicked() { FinishMiniGame(true, SoundLingers); }

void NPCInspection::OnDecisionButtonClick(ZoneTypes zone) {
    if (!_isActive) return;
    FinishMiniGame(true, SoundLingers);
    _npc->OnInspectionCompleted(zone);
    StartRoutine(AskForInterstitial());
}

engine::Routine NPCInspection::AskForInterstitial() {
    co_await engine::Seconds(InterstitialAfterDecision);
    // InterstitialDelay is passed on, not waited for here; without an ads system nothing is
    // requested.
    if (const auto ads = AdsSystem::Instance())
        ads->TryToShowInterstitial(InterstitialPlacementTypes::OnFinishInspection, InterstitialDelay);
}

} // namespace sequora
