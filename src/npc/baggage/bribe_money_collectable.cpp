/*
 * Runs a bribe's banknote from waiting to held out to taken. Enabling it switches it off until
 * SetAmount gives it a value and makes it ready; Collect then takes it once and pays. Whether the
 * saved game has had its free bribe decides both the payment and the cursor icon.
 */
#include "npc/baggage/bribe_money_collectable.h"

#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"

using namespace engine;

namespace sequora {

void BribeMoneyCollectable::OnEnable() {
    // A banknote from the pool waits for its amount.
    _isReady = false;
    _collider->SetEnabled(false);
    _outline->Deactivate();
}

void BribeMoneyCollectable::SetAmount(int amount) {
    _amount = amount;
    _isReady = true;
    _collider->SetEnabled(true);
    _outline->Activate();
}

std::string BribeMoneyCollectable::GetCollectableName() const { return Format(Localize("Bribe_Name"), _amount); }

// Reads the same flag as Collect, so the icon tells beforehand which way of paying will apply.
CursorIconTypes BribeMoneyCollectable::GetCursorIconType() const {
    return SaveSystem::Data().IsFreeBribeCollected ? AdIcon() : CursorIconTypes::Active;
}

void BribeMoneyCollectable::StartLooking() {
    if (_isReady) _outline->Activate();
}

void BribeMoneyCollectable::StopLooking() {
    if (_isReady) _outline->Activate();
}

void BribeMoneyCollectable::Collect() {
    if (!_isReady) return;
    // Cleared before anything is paid or raised, so a second call for the same banknote returns at
    // the top.
    _isReady = false;
    _collider->SetEnabled(false);
    _outline->Deactivate();
    // The ad's callback holds this copy, since by then a reused banknote may carry another amount.
    const int amount = _amount;
    SaveData& data = SaveSystem::Data();
    if (!data.IsFreeBribeCollected) {
        data.IsFreeBribeCollected = true;
        SaveSystem::Resources().AddCurrency(amount, ResourceTypes::SoftCurrency);
    } else if (const auto ads = AdsSystem::Instance()) {
        // The ad pays on its own time, when the banknote has long gone back to the pool.
        ads->TryToShowRewarded(RewardedPlacementTypes::Bribe, *ads,
                               [amount] { SaveSystem::Resources().AddCurrency(amount, ResourceTypes::SoftCurrency); });
    }
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Medium);
    // These events tell that the banknote was taken, not that the money has arrived.
    OnCollect.Raise(*this);
    OnCollectBribe.Raise(*this);
}

} // namespace sequora
