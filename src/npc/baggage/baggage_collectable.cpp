/*
 * Lets the player confiscate an item from the baggage and settles what that earns or costs. The
 * item reacts only between EnableActiveState and DisableActiveState, which _isReady tracks.
 * Collect switches it off, books the money through AddToResources, and only then raises its
 * events. The sum depends on whether the item is contraband, whether it carries a symptom, and
 * whether that symptom has been detected.
 */
#include "npc/baggage/baggage_collectable.h"

#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/tween.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/baggage/baggage_items_list.h"
#include "npc/health/symptom_object.h"

using namespace engine;

namespace sequora {
namespace {

/// Seconds for a confiscated item to shrink away.
constexpr float ShrinkTime = 0.25f;

} // namespace

bool BaggageCollectable::IsContraband() const { return _config->IsContraband(); }

std::string BaggageCollectable::GetCollectableName() const { return Localize(_config->NameKey()); }

std::string BaggageCollectable::GetPriceText() const {
    // What it costs shows on the button; what it pays is a surprise, as with any find.
    const bool isMarkFound = _symptom && _symptom->IsDetected();
    if (IsContraband() || isMarkFound) return {};
    // The same choice as in the two Spend branches of AddToResources, so the button shows what
    // will be taken. An amount of 50 reads -50$, and 0 shows nothing.
    const CurrencyData& cost = _symptom ? _config->ConfiscateRewardNotDetected : _config->ConfiscateReward;
    return cost.Amount > 0 ? Format("-{0}$", cost.Amount) : std::string();
}

void BaggageCollectable::EnableActiveState() {
    _isReady = true;
    _collider->SetEnabled(true);
    if (_symptom) OnPlaceSymptomItem.Raise(*this);
}

void BaggageCollectable::DisableActiveState() {
    _isReady = false;
    _collider->SetEnabled(false);
    _outline->Deactivate();
}

void BaggageCollectable::StartLooking() {
    if (_isReady) _outline->Activate();
}

void BaggageCollectable::StopLooking() { _outline->Deactivate(); }

void BaggageCollectable::Collect() {
    if (!_isReady) return;
    // Clears _isReady before anything is paid, so a second call while the item shrinks does
    // nothing.
    DisableActiveState();
    AddToResources();
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    tween::Scale(Owner(), 0, ShrinkTime).OnComplete(*this, [this] { Owner().SetActive(false); });
    OnCollect.Raise(*this);
    OnConfiscate.Raise(*this);
}

void BaggageCollectable::AddToResources() {
    const bool isMarked = static_cast<bool>(_symptom);
    // Kept from before SuccessDetection below, so the money follows what had been detected when
    // the item was taken.
    const bool isFound = isMarked && _symptom->IsDetected();
    if (IsContraband()) {
        if (isMarked && !isFound)
            GlobalEventsManager::Earn(ProfitTypes::ConfiscateContrabandNotDetected,
                                      _config->ConfiscateRewardNotDetected);
        else
            GlobalEventsManager::Earn(ProfitTypes::ConfiscateContraband, _config->ConfiscateReward);
        OnConfiscateContraband.Raise();
    } else if (!isMarked) {
        // The same field pays for contraband and is lost here: at 50, contraband earns 50 and a
        // plain item costs 50.
        GlobalEventsManager::Spend(LossesTypes::ConfiscateDefault, _config->ConfiscateReward);
    } else if (!isFound) {
        GlobalEventsManager::Spend(LossesTypes::ConfiscateDefaultNotDetected, _config->ConfiscateRewardNotDetected);
    } else {
        GlobalEventsManager::Earn(ProfitTypes::ConfiscateDefaultDetected, _config->ConfiscateDefaultDetectedReward);
    }
    // Taken unchecked, the fingerprints are found all the same, and pay as a find.
    if (isMarked && !isFound) _symptom->SuccessDetection(false);
    if (_config->IsLabCollectable) OnCollectLabBaggage.Raise();
    // Counts the item under its key whichever way the money went.
    SaveSystem::Resources().AddCollectable(_config->Key);
}

} // namespace sequora
