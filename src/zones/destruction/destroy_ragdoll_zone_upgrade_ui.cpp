/*
 * Runs the machine panel: rows raise static events carrying their number, and the panel answers by
 * moving its active number, refreshing every row and announcing the machine to show. Two numbers
 * are kept apart: the active one is merely looked at and lives in the panel, while the chosen one
 * lives in the save and follows only when that machine is open. A locked machine is unlocked from
 * an ad's or a purchase's callback, which leads to OpenSkin while the panel exists.
 */
#include "zones/destruction/destroy_ragdoll_zone_upgrade_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/rewarded_button_panel.h"
#include "monetization/skip_ads_save_data.h"
#include "zones/destruction/destroy_npc_zone_settings.h"

using namespace engine;

namespace sequora {
namespace {

// A reference into the live save data, so whatever is written through it changes the save itself
// and not a copy.
DestroyRagdollZoneData& ZoneData() { return SaveSystem::Data().DestroyZone; }

void PressFeedback() {
    if (const auto vibration = VibrateSystem::Instance()) vibration->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

/// From the panel's exit to the ad, for the panel to be gone.
constexpr float InterstitialDelay = 0.2f;

} // namespace

// A row

void DestroyRagdollUIOptionButton::OnEnable() {
    Listen(_button->OnClick, &DestroyRagdollUIOptionButton::OnClick);
    Listen(_buyButton->OnClick, &DestroyRagdollUIOptionButton::OnBuyClick);
    // The mark's icon depends on the ad skips left, which can change while the row is on show.
    Listen(SkipAdsSaveData::OnUpdateSkipAdsAmount, [this](int) { UpdateAdMark(); });
}

// The data is kept as well as shown, because the click handlers and UpdateAdMark read it later.
void DestroyRagdollUIOptionButton::Initialize(const DestroyRagdollUIOptionData& data) {
    _data = data;
    _name->SetText(data.Name);
    _choosenMark->Owner().SetActive(data.IsChoosen);
    _activeOutline->Owner().SetActive(data.IsActive);
    _buyButton->Owner().SetActive(!data.IsOpen);
    if (!data.IsOpen) {
        // Rewarded wins over IAP when both are set, in the same order as OnBuyButtonClicked, so
        // the label matches what a press does.
        if (data.IsRewarded)
            _price->SetText(Localize("Rewarded_FreeMoney"));
        else if (data.IsIAP)
            _price->SetText(IAP::PriceText(data.IAP, data.Price));
        // A locked machine with neither way to unlock it still shows its buy button, but disabled.
        _buyButton->SetInteractable(data.IsRewarded || data.IsIAP);
    }
    UpdateAdMark();
}

void DestroyRagdollUIOptionButton::UpdateAdMark() {
    const bool isShown = !_data.IsOpen && _data.IsRewarded;
    _rvPriceMark->Owner().SetActive(isShown);
    if (isShown) _rvPriceMark->SetSprite(RewardedAdIcons::Load().GetIcon(SaveSystem::Data().SkipAds.HasSkipAds()));
}

void DestroyRagdollUIOptionButton::OnClick() {
    OnOptionButtonClicked.Raise(_data.Number);
    PressFeedback();
}

void DestroyRagdollUIOptionButton::OnBuyClick() {
    OnBuyButtonClicked.Raise(_data.Number);
    PressFeedback();
}

// The panel

void DestroyRagdollZoneUpgradeUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(DestroyRagdollUIOptionButton::OnOptionButtonClicked, &DestroyRagdollZoneUpgradeUI::OnOptionButtonClicked);
    Listen(DestroyRagdollUIOptionButton::OnBuyButtonClicked, &DestroyRagdollZoneUpgradeUI::OnBuyButtonClicked);
}

void DestroyRagdollZoneUpgradeUI::Start() {
    // Must come before the refresh, which saves the active number as the choice if it is open.
    // With 2 saved and the active number still at its default 0, an open machine 0 would replace
    // the saved 2.
    _activeOptionNumber = ZoneData().ChoosenModel;
    UpdateOptionsList();
}

void DestroyRagdollZoneUpgradeUI::UpdateOptionsList() {
    DestroyRagdollZoneData& zone = ZoneData();
    // Pressing a locked machine 2 while 0 is chosen leaves 0 saved, with 2 only outlined. The
    // field is set directly, so OnUpdateModel is not raised here, as it is by Choose.
    if (zone.IsOpen(_activeOptionNumber)) zone.ChoosenModel = _activeOptionNumber;
    // The shorter of the two lists sets the end, so a settings entry without a row, or a row
    // without an entry, is passed over.
    for (std::size_t index = 0; index < _settings->Options.size() && index < _buttons.size(); ++index) {
        const DestroyZoneOptionData& option = _settings->Options[index];
        const int number = static_cast<int>(index);
        _buttons[index]->Initialize({.Name = option.GetName(),
                                     .Number = number,
                                     .IsOpen = zone.IsOpen(number),
                                     .IsChoosen = number == zone.ChoosenModel,
                                     .IsRewarded = option.IsRewarded,
                                     .IsIAP = option.IsIAP,
                                     .IAP = option.IAP,
                                     .Price = option.Price,
                                     .IsActive = number == _activeOptionNumber});
    }
}

void DestroyRagdollZoneUpgradeUI::OnOptionButtonClicked(int number) {
    _activeOptionNumber = number;
    UpdateOptionsList();
    // Raised for locked machines too, and after the refresh, so a listener already finds the saved
    // choice up to date.
    OnChangeActiveSkin.Raise(number);
}

void DestroyRagdollZoneUpgradeUI::OnBuyButtonClicked(int number) {
    // Makes the row active first, so that the check below is about the very machine whose buy
    // button was pressed.
    if (number != _activeOptionNumber) OnOptionButtonClicked(number);
    if (ZoneData().IsOpen(_activeOptionNumber)) return;
    const DestroyZoneOptionData& option = _settings->Options.at(number);
    if (option.IsRewarded) {
        if (const auto ads = AdsSystem::Instance())
            ads->TryToShowRewarded(RewardedPlacementTypes::DestroyZoneOption, *this,
                                   [this, number] { OpenSkin(number); });
    } else if (option.IsIAP) {
        // What is paid for is unlocked even if the panel has closed meanwhile.
        if (const auto store = IAP::Instance())
            store->MakePurchase(option.IAP, option.Price, [self = Handle<DestroyRagdollZoneUpgradeUI>(*this), number] {
                // The handle tells whether the panel still exists; a captured `this` could dangle
                // by the time the store answers.
                if (self) {
                    self->OpenSkin(number);
                } else {
                    // Without a panel only the save is changed and OnUpdateModel raised; there are
                    // no rows to refresh.
                    ZoneData().OpenType(number);
                    ZoneData().Choose(number);
                }
            });
    }
}

void DestroyRagdollZoneUpgradeUI::OpenSkin(int skinNumber) {
    DestroyRagdollZoneData& zone = ZoneData();
    // Opened before the refresh at the end, which accepts only an open machine as the choice. If
    // the player pressed row 0 while waiting for machine 2, this brings both the active and the
    // chosen number to 2.
    zone.OpenType(skinNumber);
    zone.Choose(skinNumber);
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    OnOptionButtonClicked(skinNumber);
}

void DestroyRagdollZoneUpgradeUI::OnExitButtonClicked() {
    MiniGameUI::OnExitButtonClicked();
    if (const auto ads = AdsSystem::Instance())
        ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitDestroyZone, InterstitialDelay);
}

} // namespace sequora
