/*
 * Turns game events into short remarks on the player's thought line. OnEnable ties each event to a
 * ThoughtTypes value, ShowThought turns that into localized text with an optional postfix, and
 * TryToShowMessage drops it if the panel is busy or else times it by its length. Nothing is
 * queued, so a dropped remark is not shown later.
 */
#include "ui/thoughts/thought.h"

#include "combat/fight/boss_reward_chest.h"
#include "economy/seasons/season_event_handler.h"
#include "engine/canvas/text.h"
#include "engine/canvas/utf8.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/npc.h"
#include "player/health/health_kit_interactable.h"
#include "player/tools/stamina_handler.h"
#include "player/tools/syringe.h"
#include "zones/destruction/destroy_ragdoll_zone.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/lab/laboratory.h"
#include "zones/sequora/sequora_recheck_zone.h"

using namespace engine;

namespace sequora {
namespace {

// Counts characters and not bytes, as each Take removes one whole character from the front of the
// view. A two-byte letter counts once, so remarks in non-Latin scripts are not held longer for
// their encoding.
int CharacterCount(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        utf8::Take(text);
        ++count;
    }
    return count;
}

} // namespace

std::optional<ThoughtTypes> Thought::CantSleepThought(CantSleepReasonTypes reason) {
    // There is no default case, so that a compiler can warn when a new reason is not handled; the
    // return after the switch covers values outside the enum.
    switch (reason) {
    case CantSleepReasonTypes::QueueNotEmpty: return ThoughtTypes::OnCantSleep_QueueNotEmpty;
    case CantSleepReasonTypes::SomeoneInRecheckZone: return ThoughtTypes::OnCantSleep_SomeoneInRecheckZone;
    case CantSleepReasonTypes::SomeoneIsMoving: return ThoughtTypes::OnCantSleep_SomeoneIsMoving;
    case CantSleepReasonTypes::BossFight: return ThoughtTypes::OnCantSleep_BossFight;
    case CantSleepReasonTypes::HordeBossFight: return ThoughtTypes::OnCantSleep_BossFight_Horde;
    case CantSleepReasonTypes::ClearSequora: return std::nullopt;
    }
    return std::nullopt;
}

void Thought::OnEnable() {
    Listen(StaminaHandler::OnChangeUVStaminaStatus, &Thought::OnChangeUVStaminaStatus);
    Listen(BedStation::OnCantSleep, [this](CantSleepReasonTypes reason) {
        // A reason without a remark leaves the line untouched.
        if (const auto thought = CantSleepThought(reason)) ShowThought(*thought);
    });
    Listen(SequoraRecheckZone::OnRecheckZoneIsBusy, [this] { ShowThought(ThoughtTypes::OnRecheckZoneIsBusy); });
    Listen(HealthKitInteractable::OnNotEnoughCurrency, [this] { ShowThought(ThoughtTypes::OnNotEnoughCurrencyHeal); });
    Listen(HealthKitInteractable::OnFullHealth, [this] { ShowThought(ThoughtTypes::OnFullHealth); });
    Listen(BaggageCollectable::OnConfiscate, &Thought::OnConfiscate);
    Listen(BaggageCollectable::OnCollectLabBaggage, [this] { ShowThought(ThoughtTypes::OnCollectLabBaggage); });
    Listen(DestroyRagdollZone::OnCantUpgradeCauseIsActive,
           [this] { ShowThought(ThoughtTypes::OnCantUpgradeCauseIsActive); });
    Listen(DestroyRagdollZone::OnCantUpgradeCauseNotOpen,
           [this] { ShowThought(ThoughtTypes::OnCantUpgradeCauseNotOpen); });
    Listen(Syringe::OnInjectNPC, &Thought::OnInjectNPC);
    Listen(Vaccine::OnUseVaccineOnInfected, [this] { ShowThought(ThoughtTypes::OnSuccessfulUseVaccineOnInfected); });
    Listen(Vaccine::OnUseVaccineOnHealthy, [this] { ShowThought(ThoughtTypes::OnSuccessfulUseVaccineOnHealthy); });
    Listen(Vaccine::OnFailToUseVaccine, [this] { ShowThought(ThoughtTypes::OnFailToUseVaccine); });
    Listen(BossLabCollectable::OnCollectBossLabCollectable,
           [this] { ShowThought(ThoughtTypes::OnCollectBossLabReward); });
    Listen(HalloweenEventHandler::OnUpdateCounter, [this](int destroyed, int total) {
        // The last pumpkin is the prize window's to mark.
        if (destroyed == total) return;
        // With 3 of 10 destroyed the postfix holds 7, the middle words, 10 and the closing words.
        // It opens with a space because ShowThought joins it straight to the remark.
        ShowThought(ThoughtTypes::OnChangeHalloweenCounter,
                    Format(" {0} {1} {2} {3}", total - destroyed, Localize("OnChangeHalloweenCounterMiddle"), total,
                           Localize("OnChangeHalloweenCounterFinish")));
    });
    Listen(Laboratory::OnCompleteResearchStage, [this] { ShowThought(ThoughtTypes::OnResearchStageComplete); });
    Listen(Laboratory::OnCompleteFullResearch, [this] { ShowThought(ThoughtTypes::OnFullResearchComplete); });
    // The chamber's verdict is told by the decision feedback; the line keeps quiet.
    Listen(EliminationZone::OnEliminateNPC, [](NPC&) {});
}

void Thought::OnChangeUVStaminaStatus(bool isUsable) {
    // Only the first time it runs dry after being usable: the lamp reports its state every frame.
    if (isUsable) {
        _lastUVStatus = true;
        return;
    }
    // Reads the old state and marks the lamp as empty in one go. Reports of true, false, false
    // give one remark, at the first false; the next needs a true in between.
    if (!std::exchange(_lastUVStatus, false)) return;
    ShowThought(ThoughtTypes::OnEmptyStamina);
}

void Thought::OnInjectNPC(NPC& npc) {
    // These are localization keys, not text for the player.
    const char* state = npc.IsHealthy() ? "InjectedState_Healthy" : "InjectedState_Infected";
    ShowThought(ThoughtTypes::OnInjectNPC, " " + npc.Data().Info->GetNameAsString() + ": " + Localize(state));
}

void Thought::OnConfiscate(BaggageCollectable& item) {
    ShowThought(ThoughtTypes::OnConfiscate, " [" + item.GetCollectableName() + "]");
}

void Thought::ShowThought(ThoughtTypes type, const std::string& postfix) {
    // The enum's name is the localization key, so renaming a value means renaming its key as well.
    TryToShowMessage(Localize(EnumName(type)) + postfix);
}

void Thought::TryToShowMessage(const std::string& message) {
    // Checked before the text is touched, or a refused remark would replace the words of the one
    // on screen.
    if (!_readyToShow) return;
    _messageText->SetText(message);
    // At 0.07 seconds per character, a remark of 40 characters stays for 2.8 seconds after its
    // fade-in. The postfix counts too.
    ShowMessage(_delayPerSymbol * static_cast<float>(CharacterCount(message)));
}

} // namespace sequora
