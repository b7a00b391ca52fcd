#include "ui/thoughts/thought.h"

#include "engine/canvas/text.h"
#include "engine/canvas/utf8.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "npc/baggage/baggage_collectable.h"
#include "player/health/health_kit_interactable.h"
#include "zones/destruction/destroy_ragdoll_zone.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/sequora_recheck_zone.h"

using namespace engine;

namespace sequora {
namespace {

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
    Listen(BedStation::OnCantSleep, [this](CantSleepReasonTypes reason) {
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
    // The chamber's verdict is told by the decision feedback; the line keeps quiet.
    Listen(EliminationZone::OnEliminateNPC, [](NPC&) {});
}

void Thought::OnConfiscate(BaggageCollectable& item) {
    ShowThought(ThoughtTypes::OnConfiscate, " [" + item.GetCollectableName() + "]");
}

void Thought::ShowThought(ThoughtTypes type, const std::string& postfix) {
    TryToShowMessage(Localize(EnumName(type)) + postfix);
}

void Thought::TryToShowMessage(const std::string& message) {
    if (!_readyToShow) return;
    _messageText->SetText(message);
    ShowMessage(_delayPerSymbol * static_cast<float>(CharacterCount(message)));
}

} // namespace sequora
