/*
 * Runs the panel on which the player sends the inspected NPC to one of three zones. Setup reads
 * the zones, locks the three buttons and schedules ActivateDecisionState, which unlocks them by
 * room and by tutorial step. A change of capacity runs Setup again, so the wait starts over, while
 * an elimination evaluates the buttons at once. A press only raises OnDecisionButtonClick with the
 * zone; the NPC itself is not touched here.
 */
#include "npc/inspection/npc_inspection_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/npc.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_zone.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {
namespace {

/// The exit stays hidden up to this step of the tutorial, which must end in a decision.
constexpr TutorialStates LastStepWithoutExit = TutorialStates::LookAndPressSolve_Day2_NPC2;

// The pair is load over size, not the room left: a load of 3 in a size of 10 reads "3/10" after
// the localized label.
std::string FreeSpaceText(int load, int size) {
    return engine::Format("{0}: {1}/{2}", engine::Localize("NPC_InsepctionUI_FreeSpace"), load, size);
}

} // namespace

void NPCInspectionUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(_camp.Button->OnClick, [this] { OnDecision(ZoneTypes::Camp); });
    Listen(_sequora.Button->OnClick, [this] { OnDecision(ZoneTypes::Sequora); });
    Listen(_elimination.Button->OnClick, [this] { OnDecision(ZoneTypes::Elimination); });
    Listen(EliminationZone::OnEliminateNPC, [this](NPC&) { OnEliminateNPC(); });
    // The event's two numbers are dropped, because Setup reads the zones afresh.
    Listen(Zone::OnUpdateCapacity, [this](int, int) { Setup(); });
}

void NPCInspectionUI::Start() { Setup(); }

void NPCInspectionUI::SetNPC(NPC& npc) {
    _npc = npc;
    _npcName->SetText(npc.Data().Info->GetNameAsString());
}

// Whatever is neither Camp nor Sequora falls to the elimination option, so callers must pass one
// of the three zones.
DecisionOption& NPCInspectionUI::Option(ZoneTypes zone) {
    return zone == ZoneTypes::Camp ? _camp : zone == ZoneTypes::Sequora ? _sequora : _elimination;
}

const DecisionOption& NPCInspectionUI::Option(ZoneTypes zone) const {
    // Both overloads share one choice this way. The non-const one only picks a member and writes
    // nothing.
    return const_cast<NPCInspectionUI&>(*this).Option(zone);
}

Zone* NPCInspectionUI::ZoneOf(ZoneTypes zone) {
    const auto game = GameController::Instance();
    // Callers must expect null: Setup then shows 0/0, and ActivateDecisionState keeps the button
    // locked.
    if (!game) return nullptr;
    switch (zone) {
    case ZoneTypes::Camp: return game->CampZone().Get();
    case ZoneTypes::Sequora: return game->SequoraZone().Get();
    case ZoneTypes::Elimination: return game->EliminationZone().Get();
    default: return nullptr;
    }
}

void NPCInspectionUI::Setup() {
    for (const ZoneTypes zone : {ZoneTypes::Camp, ZoneTypes::Sequora, ZoneTypes::Elimination})
        Option(zone).Button->SetInteractable(false);
    const Zone* camp = ZoneOf(ZoneTypes::Camp);
    // ZoneOf returns the base type, but the contamination is asked of SequoraZone. A null zone
    // stays null through the cast.
    const auto* sequora = dynamic_cast<const SequoraZone*>(ZoneOf(ZoneTypes::Sequora));
    const Zone* elimination = ZoneOf(ZoneTypes::Elimination);
    _campLoad = camp ? camp->Load() : 0;
    _campSize = camp ? camp->Size() : 0;
    _sequoraLoad = sequora ? sequora->Load() : 0;
    _sequoraSize = sequora ? sequora->Size() : 0;
    const bool isContaminated = sequora && sequora->IsContaminated();

    _camp.FreeSpace->SetText(FreeSpaceText(_campLoad, _campSize));
    _camp.Warning->Owner().SetActive(false);
    _sequora.FreeSpace->SetText(FreeSpaceText(_sequoraLoad, _sequoraSize));
    // The numbers and the warning share one row, so contamination swaps one for the other.
    _sequora.FreeSpace->Owner().SetActive(!isContaminated);
    _sequora.Warning->Owner().SetActive(isContaminated);
    _elimination.Warning->Owner().SetActive(elimination && !elimination->HasFreeSpace());

    const SaveData& data = SaveSystem::Data();
    // The steps are compared by number, so the order of the enum matters: the exit is hidden at
    // the last such step and at those numbered below it, and only while the tutorial is under way.
    const bool hidesExit =
        Tutorial::IsUnderWay() && engine::ToInt(data.Tutorial.CurrentState) <= engine::ToInt(LastStepWithoutExit);
    if (_exitButton) _exitButton->Owner().SetActive(!hidesExit);

    // Each set-up locks the buttons anew.
    CancelInvoke("ActivateDecisionState");
    // With the pending call cancelled, only the latest set-up counts: set-ups at 0 s and 1 s
    // unlock the buttons once, at 2.25 s, and not at 1.25 s.
    Invoke("ActivateDecisionState", CooldownToEnableButtons, [this] { ActivateDecisionState(); });
}

void NPCInspectionUI::ActivateDecisionState() {
    // The NPC may have died during the wait. Nothing is left to decide then, so the panel takes
    // the exit path with its buttons still locked.
    if (_npc && _npc->IsDead()) {
        OnExitButtonClicked();
        return;
    }
    for (const ZoneTypes zone : {ZoneTypes::Camp, ZoneTypes::Sequora, ZoneTypes::Elimination}) {
        DecisionOption& option = Option(zone);
        const Zone* place = ZoneOf(zone);
        // Called before the test for room and not inside it, because the call also sets the
        // option's tutorial hints, which a full zone must not skip.
        const bool isAllowed = CheckTutorialAccess(zone, option);
        option.Button->SetInteractable(place && place->HasFreeSpace() && isAllowed);
    }
}

// Besides answering, this resets the option's finger and info panel and turns them on only for the
// zone that the step asks for. With a step that targets Camp, Camp returns true with its hints on,
// and the other two return false with theirs off.
bool NPCInspectionUI::CheckTutorialAccess(ZoneTypes zone, DecisionOption& option) const {
    option.TutorialFinger->SetActive(false);
    option.TutorialInfoPanel->SetActive(false);
    if (SaveSystem::Data().Tutorial.IsCompleted || !Tutorial::IsUnderWay()) return true;
    const TutorialStateSetting& step = Tutorial::Instance()->State();
    if (!step.IsInspection() || !step.HasTargetInspectionState) return true;
    if (step.TargetInspectionState != zone) return false;
    option.TutorialFinger->SetActive(true);
    option.TutorialInfoPanel->SetActive(true);
    option.TutorialInfoText->SetText(engine::Localize(engine::Format("Tutorial_Inspection_{0}_Info", zone)));
    return true;
}

void NPCInspectionUI::OnDecision(ZoneTypes zone) {
    OnDecisionButtonClick.Raise(zone);
    // Either system may be absent, which costs only the feedback, as the decision has been raised
    // by then.
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

void NPCInspectionUI::OnEliminateNPC() {
    _elimination.Warning->Owner().SetActive(false);
    // Evaluates the buttons without the cooldown. A call that Setup has scheduled stays pending
    // and evaluates them once more.
    ActivateDecisionState();
}

} // namespace sequora
