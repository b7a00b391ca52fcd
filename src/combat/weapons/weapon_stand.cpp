/*
 * Offers weapons for rent in exchange for watched ads and takes them back when the rent runs out.
 * WeaponStand listens for loads, purchases, new days and the end of the tutorial, and has each
 * pickup compare itself with the save: owned, rented, expired or on offer. Collecting a pickup
 * asks for an ad, and its success callback records the view and, once there are enough, opens the
 * weapon in the shop. The save holds the state of the rents, so pickups and panels are refreshed
 * from it after each change.
 */
#include "combat/weapons/weapon_stand.h"

#include "combat/weapons_list.h"
#include "economy/shop/shop.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/render/outline.h"
#include "foundation/day_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/rewarded_button_panel.h"
#include "monetization/skip_ads_save_data.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

/// The sprite of a mark for an ad already watched.
constexpr std::string_view WatchedMark = "kit/check";

} // namespace

RewardedWeaponInfoPanel& RewardedWeaponInfoPanel::Build(Object& object, Object& marksContainer,
                                                        std::vector<Handle<Image>> marks, Text& rentDaysText) {
    auto& panel = object.Add<RewardedWeaponInfoPanel>();
    panel._rewardedMarksContainer = marksContainer;
    panel._rewardedMarks = std::move(marks);
    panel._rentDaysText = rentDaysText;
    return panel;
}

void RewardedWeaponInfoPanel::UpdateData(bool isRented, int watchedRewards, int totalRewards, int rentDaysLeft,
                                         int totalRendDays) {
    // The marks count ads towards a rent, so a running rent hides them and shows the days left
    // instead.
    _rewardedMarksContainer->SetActive(!isRented);
    if (isRented) {
        _rentDaysText->SetText(Format("{0}: {1}", Localize("WeaponStand_RentLeft"), rentDaysLeft));
        return;
    }
    const auto save = SaveSystem::Instance();
    // Without a save system the icon is chosen as for a player with no tickets.
    const bool hasTickets = save && SaveSystem::Data().SkipAds.HasSkipAds();
    const std::string& adIcon = RewardedAdIcons::Load().GetIcon(hasTickets);
    for (int mark = 0; mark < MarkCount(); ++mark) {
        Image& image = *_rewardedMarks[static_cast<std::size_t>(mark)];
        // With five marks, three ads needed and one watched, mark 0 shows the check, marks 1 and 2
        // the ad icon, and marks 3 and 4 are hidden.
        image.Owner().SetActive(mark < totalRewards);
        image.SetSprite(mark < watchedRewards ? WatchedMark : std::string_view(adIcon));
    }
    _rentDaysText->SetText(
        Format("{0} {1} {2}", Localize("WeaponStand_RentLength"), totalRendDays, Localize("SleepUI_NewDayEvent_Days")));
}

RewardedWeaponCollectable& RewardedWeaponCollectable::Build(Object& object, const WeaponSettingsSO& config,
                                                            Object& model, Outline& outline,
                                                            RewardedWeaponInfoPanel* panel) {
    auto& pickup = object.Add<RewardedWeaponCollectable>();
    pickup._weaponConfig = &config;
    pickup._container = model;
    pickup._outline = outline;
    if (panel) pickup._infoPanel = *panel;
    return pickup;
}

WeaponTypes RewardedWeaponCollectable::Type() const { return _weaponConfig->Type; }

void RewardedWeaponCollectable::OnEnable() {
    // The panel's ad icon depends on whether the player holds skip tickets, so it is redrawn when
    // their number changes.
    Listen(SkipAdsSaveData::OnUpdateSkipAdsAmount, [this] { UpdatePanelInfo(); });
}

std::string RewardedWeaponCollectable::GetCollectableName() const { return Localize(_weaponConfig->LocalName); }

void RewardedWeaponCollectable::EnableOutline() { _outline->Activate(); }

void RewardedWeaponCollectable::DisableOutline() { _outline->Deactivate(); }

void RewardedWeaponCollectable::Activate() {
    _isActive = true;
    _container->SetActive(true);
    if (_infoPanel) _infoPanel->Owner().SetActive(true);
}

// Leaves the info panel as it is, since a rented weapon still shows its remaining days there; the
// caller hides it for an owned one. The outline is switched off too, so that it does not stay lit
// for a pickup that can no longer be taken.
void RewardedWeaponCollectable::Deactivate() {
    _isActive = false;
    _container->SetActive(false);
    _outline->Deactivate();
}

void RewardedWeaponCollectable::Initialize(SaveData& data) {
    const WeaponTypes type = Type();
    const int today = data.Day.Number;
    WeaponRentSaveData& rents = data.WeaponRent;
    // A weapon that the player owns is never offered, and its rent can never take it away.
    if (rents.Weapons[type].IsBuyed || data.Weapons.IsOpen(type)) {
        Deactivate();
        if (_infoPanel) _infoPanel->Owner().SetActive(false);
        return;
    }
    // A running rent removes the pickup from the stand but keeps the panel. An expired one falls
    // through: the rent is closed first, and then the weapon is offered again.
    if (rents.IsRented(type) && !rents.IsRentExpired(type, today)) {
        Deactivate();
        return;
    }
    if (rents.IsRented(type)) {
        ShopCategoryData& shop = data.Shop.Weapons;
        shop.SetIsOpenForModel(ToInt(type), false);
        rents.ExpireRent(type);
        // The default pistol replaces the model just closed if that was the chosen one; a player
        // who had chosen another weapon keeps it.
        if (shop.ChoosenModel == ToInt(type)) {
            shop.ChoosenModel = ToInt(WeaponTypes::Pistol_Default);
            OnExpireRent.Raise(type);
            data.Weapons.TryToRemoveWeaponCoefficient(_weaponConfig->DamageToBaseCoefficient,
                                                      _weaponConfig->HordeCoefficient);
        }
    }
    Activate();
}

void RewardedWeaponCollectable::UpdatePanelInfo() {
    // The panel is optional, and the event that leads here can arrive when there is no save to
    // read.
    if (!_infoPanel || !SaveSystem::Instance()) return;
    const SaveData& data = SaveSystem::Data();
    const WeaponTypes type = Type();
    const WeaponRentSettingsSO& rent = _weaponConfig->RentSettings;
    _infoPanel->UpdateData(data.WeaponRent.IsRented(type), data.WeaponRent.GetWatchedRewardeds(type), rent.Rewarded,
                           data.WeaponRent.GetRentLeftDays(type, data.Day.Number), rent.RentLenght);
}

void RewardedWeaponCollectable::Collect() {
    // A pickup that is rented or owned ignores the call, so no ad is shown for it.
    if (!_isActive) return;
    // Nothing is granted here: the reward depends on the callback, and without an ads system the
    // call does nothing.
    if (const auto ads = AdsSystem::Instance())
        ads->TryToShowRewarded(RewardedPlacementTypes::WeaponRent, *this, [this] { OnSuccessfulRentRewarded(); });
}

void RewardedWeaponCollectable::OnSuccessfulRentRewarded() {
    SaveData& data = SaveSystem::Data();
    const WeaponTypes type = Type();
    // A weapon bought meanwhile needs no rent: renting it would clear its purchase.
    if (data.WeaponRent.Weapons[type].IsBuyed) return;
    data.WeaponRent.OnWatchRentRewarded(type);
    const WeaponRentSettingsSO& rent = _weaponConfig->RentSettings;
    if (data.WeaponRent.IsWeaponReadyToBeRented(type, rent.Rewarded)) {
        // The rent is stored as day numbers: started on day 5 with a length of 3, it is given 8 as
        // its end.
        const int today = data.Day.Number;
        data.WeaponRent.StartRentRewardWeapon(type, today, today + rent.RentLenght);
        data.Weapons.TryToAddWeaponCoefficient(_weaponConfig->DamageToBaseCoefficient, _weaponConfig->HordeCoefficient);
        data.Shop.Weapons.SetIsOpenForModel(ToInt(type), true);
        OnCollectWeapon.Raise(type);
        Deactivate();
    }
    // Saved whether or not the rent has started, so that a single view is kept while more are
    // still needed.
    if (const auto save = SaveSystem::Instance()) save->Save(false, false);
    UpdatePanelInfo();
}

WeaponStand& WeaponStand::Build(Object& object, Object& container, Object& standModel,
                                std::vector<Handle<RewardedWeaponCollectable>> weapons) {
    auto& stand = object.Add<WeaponStand>();
    stand._container = container;
    stand._standModel = standModel;
    stand._weapons = std::move(weapons);
    return stand;
}

void WeaponStand::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &WeaponStand::OnLoadSave);
    Listen(IAP::OnBuyWeapon, [this] {
        OnLoadSave(SaveSystem::Data());
        Initialize();
    });
    // A new day can end a rent but does not change whether the stand is visible, so checking the
    // pickups is enough; the end of the tutorial needs the full OnLoadSave.
    Listen(DayManager::OnNewDay, [this] { Initialize(); });
    Listen(Shop::OnUpdateRentRewarded, [this] { Initialize(); });
    Listen(Tutorial::OnFinishTutorial, [this] { OnLoadSave(SaveSystem::Data()); });
}

void WeaponStand::OnLoadSave(SaveData& data) {
    const bool isTutorialCompleted = data.Tutorial.IsCompleted;
    // The stand model needs just the finished tutorial, while the container also waits for the
    // default pistol to be open.
    _container->SetActive(isTutorialCompleted && data.Weapons.IsOpen(WeaponTypes::Pistol_Default));
    _standModel->SetActive(isTutorialCompleted);
    Initialize();
}

void WeaponStand::Initialize() {
    SaveData& data = SaveSystem::Data();
    data.WeaponRent.Buy(WeaponTypes::Pistol_Default);
    // Done before the loop, because an expiring rent may fall back to this pistol, which must then
    // be open in the shop.
    data.Shop.Weapons.SetIsOpenForModel(ToInt(WeaponTypes::Pistol_Default), true);
    for (const Handle<RewardedWeaponCollectable>& weapon : _weapons) {
        weapon->Initialize(data);
        // Follows Initialize, so that the panel shows the rent as it stands after a possible
        // expiry.
        weapon->UpdatePanelInfo();
    }
}

} // namespace sequora
