/*
 * Keeps the row of tool buttons in step with the save, and turns presses, purchases, pickups and
 * game events into a request for a tool. OnInventoryButtonClick marks the button and raises
 * OnClickInventoryButton; the inventory and the weapon popup listen to that and do the actual
 * switch. UpdateOpenState redraws the row from the save and ends by showing it, while
 * UpdateUpgradeMarks looks after the marks for affordable upgrades. `Kinds` and `_slots` run in
 * parallel, so one index names both a tool and its button.
 */
#include "player/tools/tools_inventory_ui.h"

#include "combat/fight/boss_fight_handler.h"
#include "combat/weapon_types.h"
#include "combat/weapons/weapon_stand.h"
#include "combat/weapons/weapons_handler.h"
#include "combat/weapons_list.h"
#include "economy/collectables/openable_pickups.h"
#include "economy/daily/daily_reward_system.h"
#include "economy/levels/player_level_system.h"
#include "economy/shop/good_data.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_upgrade_panel.h"
#include "economy/shop/sleep_upgrade_page.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "engine/scene/routine.h"
#include "foundation/day_manager.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/routines/fades.h"
#include "foundation/routines/scale.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/rewarded_button_panel.h"
#include "monetization/skip_ads_save_data.h"
#include "player/player_manager.h"
#include "player/stations/mini_game.h"
#include "player/tools/quick_weapon_button.h"
#include "player/tools/spray_handler.h"
#include "player/tools/syringe.h"
#include "player/tools/tool_handler.h"
#include "player/tools/tools_context_inventory_ui.h"
#include "ui/tutorial/tutorial.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = 0.2f;
constexpr float HighlightTime = 0.1f;
/// A pickup's price and level are booked a moment after it is taken.
constexpr float MarksAfterPickup = 0.2f;

bool IsConsumable(ToolTypes type) {
    return type == ToolTypes::Spray || type == ToolTypes::Syringe || type == ToolTypes::Vaccine;
}

/// The category whose chosen model's level the button shows; null for kinds without levels.
const ShopCategoryData* LevelledCategory(const ShopData& shop, ToolTypes type) {
    switch (type) {
    case ToolTypes::Scanner: return &shop.Scanners;
    case ToolTypes::Thermometer: return &shop.Thermometers;
    case ToolTypes::Stethoscope: return &shop.Stethoscopes;
    default: return nullptr;
    }
}

// Null means that the kind is not counted, which OnClick takes as always at hand.
const ShopConsumableData* Stock(const ShopData& shop, ToolTypes type) {
    switch (type) {
    case ToolTypes::Spray: return &shop.Sprays;
    case ToolTypes::Syringe: return &shop.Syringes;
    case ToolTypes::Vaccine: return &shop.Vaccines;
    default: return nullptr;
    }
}

ToolTypes ToolOf(ShopCategories category) {
    switch (category) {
    case ShopCategories::Scanners: return ToolTypes::Scanner;
    case ShopCategories::Thermometers: return ToolTypes::Thermometer;
    case ShopCategories::Stethoscopes: return ToolTypes::Stethoscope;
    case ShopCategories::Weapons: return ToolTypes::Weapon;
    case ShopCategories::Sprays: return ToolTypes::Spray;
    case ShopCategories::Syringes: return ToolTypes::Syringe;
    case ShopCategories::Vaccines: return ToolTypes::Vaccine;
    // Money has no tool. It would come out as the scanner, so the caller sorts it out beforehand.
    case ShopCategories::Money: break;
    }
    return ToolTypes::Scanner;
}

// Whatever is not the spray gets the syringe's placement, so the vaccine must be turned away
// before this is called.
RewardedPlacementTypes RefillPlacement(ToolTypes type) {
    return type == ToolTypes::Spray ? RewardedPlacementTypes::Spray : RewardedPlacementTypes::Syringe;
}

// A kind without a button gives Kinds.size(), one past the last slot; callers check for that
// before they use the index.
std::size_t IndexOf(ToolTypes type) {
    return static_cast<std::size_t>(std::ranges::find(ToolsInventoryUI::Kinds, type) - ToolsInventoryUI::Kinds.begin());
}

} // namespace

void ToolsInventoryUI::OnEnable() {
    // The row stays unseen and deaf to input until the first UpdateOpenState, which ends in Show.
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
    const auto refresh = [this] { UpdateOpenState(SaveSystem::Data()); };
    Listen(SaveSystem::OnLoadSave, [this](const SaveData& data) {
        UpdateOpenState(data);
        UpdateUpgradeMarks();
    });
    Listen(MiniGame::OnStartMiniGame, &ToolsInventoryUI::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &ToolsInventoryUI::OnExitMiniGame);
    // Whatever a purchase, a level or a grant adds shows on the row.
    Listen(IAP::OnBuyTools, &ToolsInventoryUI::TakeInHand);
    Listen(IAP::OnBuyWeapon, &ToolsInventoryUI::TakeWeaponInHand);
    Listen(WeaponsHandler::OnUpdateActiveWeapon, [this](const WeaponSettingsSO& weapon) {
        // The weapon button wears the icon of the weapon in use. The type's number is the place in
        // the icon list, and a type beyond its end leaves the icon as it was.
        const auto kind = static_cast<std::size_t>(ToInt(weapon.Type));
        if (const std::size_t index = IndexOf(ToolTypes::Weapon); index < Kinds.size() && kind < _weaponIcons.size())
            _slots[index].Icon->SetSprite(_weaponIcons[kind]);
    });
    Listen(PlayerLevelSystem::OnAddLamps, refresh);
    Listen(PlayerLevelSystem::OnAddBombs, refresh);
    Listen(PlayerLevelSystem::OnAddSoda, refresh);
    Listen(CollectableOpenableTool::OnOpenTool, &ToolsInventoryUI::TakeInHand);
    Listen(CollectableOpenableWeapon::OnOpenWeapon, &ToolsInventoryUI::TakeWeaponInHand);
    Listen(RewardedWeaponCollectable::OnCollectWeapon, &ToolsInventoryUI::TakeWeaponInHand);
    Listen(DailyRewardSystem::OnOpenWeapon, &ToolsInventoryUI::TakeWeaponInHand);
    // A good taken at a counter is in hand on leaving it, where its first lesson can be read.
    Listen(ShopUpgradePanel::OnChooseTool, [this](ShopCategories category) {
        // Only the latest choice is kept: with a thermometer and then a spray chosen in one visit,
        // the spray is taken in hand at the exit.
        if (category != ShopCategories::Money) _choiceAtCounter = ToolOf(category);
    });
    Listen(QuickWeaponButton::OnQuickWeaponButtonClick, [this] { OnInventoryButtonClick(ToolTypes::Weapon, nullptr); });
    // A tool taken in hand by other means, a lesson's or a rent's end, is marked all the same.
    Listen(ToolHandler::OnActivateToolType, &ToolsInventoryUI::Highlight);
    Listen(DayManager::OnNewDay, [this] { OnInventoryButtonClick(ToolTypes::Scanner, nullptr); });
    // Walking into the arena, the player has the weapon in hand and the shot buttons up at once.
    Listen(BossFightHandler::OnStartBossFight, [this] {
        const SaveData& data = SaveSystem::Data();
        if (_highlighted == ToolTypes::Weapon || !data.Tools.IsOpen(ToolTypes::Weapon) ||
            !data.Weapons.IsOpen(WeaponTypes::Pistol_Default))
            return;
        // Marked and raised directly, without OnInventoryButtonClick, so that the arena's start
        // brings no click sound or vibration.
        Highlight(ToolTypes::Weapon);
        OnClickInventoryButton.Raise(ToolTypes::Weapon);
    });
    // Each listener holds its own copy of the index, since the loop variable is gone by the time a
    // button is pressed.
    for (int index = 0; index < static_cast<int>(_slots.size()); ++index)
        Listen(_slots[index].Button->OnClick, [this, index] { OnClick(index); });
    Listen(Spray::OnUseSpray, [this] { OnUseConsumable(ToolTypes::Spray); });
    Listen(Syringe::OnUseSyringe, [this] { OnUseConsumable(ToolTypes::Syringe); });
    Listen(Vaccine::OnUseVaccine, [this] { OnUseConsumable(ToolTypes::Vaccine); });
    // This event only redraws the gauge; OnUseSpray above also recounts the stock and may put the
    // spray away.
    Listen(Spray::OnConsumeSpray, [this] { UpdateSprayCharge(SaveSystem::Data().Spray); });
    Listen(SkipAdsSaveData::OnUpdateSkipAdsAmount, [this] { UpdateAdIcons(); });
    Listen(PlayerResourceData::OnChangeResource, &ToolsInventoryUI::OnUpdateResources);
    Listen(Shop::OnUpgrade, [this] { UpdateUpgradeMarks(); });
    Listen(SleepUpgradePage::OnUpgrade, [this] { UpdateUpgradeMarks(); });
    Listen(Tutorial::OnFinishTutorial, [this] {
        UpdateOpenState(SaveSystem::Data());
        UpdateUpgradeMarks();
    });
}

void ToolsInventoryUI::OnClick(int index) {
    const ToolTypes type = Kinds[index];
    const ShopConsumableData* stock = Stock(SaveSystem::Data().Shop, type);
    if (!stock || stock->GetCount(0) > 0) {
        OnInventoryButtonClick(type, &_slots[index].Button->Owner());
        if (type == ToolTypes::Spray) UpdateSprayCharge(SaveSystem::Data().Spray);
        return;
    }
    // None left: the spray and the syringe are refilled for an ad; the vaccine only comes from the laboratory.
    if (type != ToolTypes::Vaccine) OfferRefill(type, index);
}

// Reached only with an empty stock. Without an ads system the press does nothing.
void ToolsInventoryUI::OfferRefill(ToolTypes type, int index) {
    const auto ads = AdsSystem::Instance();
    if (!ads) return;
    ads->TryToShowRewarded(RefillPlacement(type), *this, [this, type, index] {
        // The save is read inside the callback, so the unit goes to the save that is current when
        // the reward comes.
        ShopData& shop = SaveSystem::Data().Shop;
        (type == ToolTypes::Spray ? shop.Sprays : shop.Syringes).Add(0, 1);
        // The unit is added before the redraw, so an empty stock now reads x1 and the button is up
        // to date when the tool is taken.
        UpdateOpenState(SaveSystem::Data());
        OnInventoryButtonClick(type, &_slots[index].Button->Owner());
        if (type == ToolTypes::Spray) UpdateSprayCharge(SaveSystem::Data().Spray);
    });
}

// Redraws first, so that a tool opened just now has its button enabled before it is marked. A kind
// without a button only gets the redraw.
void ToolsInventoryUI::TakeInHand(ToolTypes type) {
    UpdateOpenState(SaveSystem::Data());
    if (const std::size_t index = IndexOf(type); index < Kinds.size())
        OnInventoryButtonClick(type, &_slots[index].Button->Owner());
    // Cancelling first restarts the wait: two pickups in quick succession lead to one update, 0.2
    // seconds after the second. Both calls must use the same name.
    CancelInvoke("UpgradeMarks");
    Invoke("UpgradeMarks", MarksAfterPickup, [this] { UpdateUpgradeMarks(); });
}

void ToolsInventoryUI::TakeWeaponInHand(WeaponTypes type) {
    // The tutorial hands the pistol over by its own steps.
    if (!SaveSystem::Data().Tutorial.IsCompleted) {
        UpdateOpenState(SaveSystem::Data());
        return;
    }
    // The order matters: the first event takes the weapon tool in hand and may open the popup; the
    // second makes the popup pick the new weapon and close. The default pistol gets the first
    // event only.
    TakeInHand(ToolTypes::Weapon);
    if (type != WeaponTypes::Pistol_Default) OnNewWeaponButtonClick.Raise(type);
}

void ToolsInventoryUI::Highlight(ToolTypes type) {
    // Taking a tool in hand comes back here through OnActivateToolType, after the button has been
    // marked already; the check keeps the scaling from starting twice. The lamp is no tool in
    // hand, so it leaves the mark where it is.
    if (type == ToolTypes::UVLamp || type == _highlighted) return;
    _highlighted = type;
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        const bool isChosen = Kinds[index] == type;
        _slots[index].Icon->SetColor(isChosen ? _choosenColor : _unchoosenColor);
        StartRoutine(VLQLibrary::DOScale(_slots[index].Icon->Owner(), isChosen ? _choosenScale : 1, HighlightTime));
    }
}

// `button` is the object to animate; null, for a switch that no press on the row caused, leaves
// out the pop but keeps the event, the vibration and the sound.
void ToolsInventoryUI::OnInventoryButtonClick(ToolTypes type, Object* button) {
    Highlight(type);
    OnClickInventoryButton.Raise(type);
    if (button) StartRoutine(VLQLibrary::PopScale(*button, 0.2f, true));
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

// Reads the stock after the use, so the unit must be taken off before the use event is raised.
// When the last one goes, the scanner replaces it, but only if the consumable is still the tool in
// hand.
void ToolsInventoryUI::OnUseConsumable(ToolTypes type) {
    const SaveData& data = SaveSystem::Data();
    UpdateOpenState(data);
    const ShopConsumableData* stock = Stock(data.Shop, type);
    const auto player = PlayerManager::Instance();
    const bool isInHand = player && player->ActiveTool() == type;
    if (!stock || stock->GetCount(0) > 0 || !isInHand) return;
    // Raised while the spray is still in hand, ahead of the switch to the scanner.
    if (type == ToolTypes::Spray) OnStopConsumeSpray.Raise();
    OnInventoryButtonClick(ToolTypes::Scanner, nullptr);
}

void ToolsInventoryUI::UpdateOpenState(const SaveData& data) {
    // The gauge's parent is switched, so everything under it goes together with the gauge when
    // there is no spray to use.
    _sprayCharge->Owner().Parent()->SetActive(data.Tools.IsOpen(ToolTypes::Spray) && data.Shop.Sprays.GetCount(0) > 0);
    UpdateSprayCharge(data.Spray);
    const bool isTutorialCompleted = data.Tutorial.IsCompleted;
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        const ToolTypes type = Kinds[index];
        const Slot& slot = _slots[index];
        // The weapon button depends on owning the default pistol, not on the weapon's own entry
        // among the open tools.
        const bool isOpen =
            type == ToolTypes::Weapon ? data.Weapons.IsOpen(WeaponTypes::Pistol_Default) : data.Tools.IsOpen(type);
        slot.Group->SetAlpha(isOpen ? _activeButtonAlpha : _inactiveButtonAlpha);
        // During the tutorial an open consumable looks open by its alpha but cannot be pressed.
        slot.Button->SetInteractable(isOpen && (!IsConsumable(type) || isTutorialCompleted));
        std::string text;
        // A kind has either a level or a stock, never both, so the two texts cannot overwrite each
        // other. A closed tool, or one seen during the tutorial, has an empty label.
        if (const ShopCategoryData* category = LevelledCategory(data.Shop, type);
            category && isOpen && isTutorialCompleted)
            text = Format("{0} {1}", Localize("Inventory_Lvl"), category->GetChoosenModelLevel());
        if (const ShopConsumableData* stock = Stock(data.Shop, type); stock && isOpen && isTutorialCompleted)
            text = Format("x{0}", stock->GetCount(0));
        slot.Text->SetText(text);
    }
    UpdateAdIcons();
    // Each redraw also brings the row back if it was hidden; only an open shop keeps it away.
    Show();
}

void ToolsInventoryUI::UpdateSprayCharge(float charge) {
    charge = Clamp01(charge);
    _sprayCharge->SetFill(charge);
    // The colour runs in two halves that meet at the middle colour: a charge of 0.25 lies halfway
    // from empty to middle, 0.75 halfway from middle to full, and 0.5 is the middle itself.
    _sprayCharge->SetColor(charge >= 0.5f ? Lerp(_midColor, _fullColor, Clamp01((charge - 0.5f) * 2))
                                          : Lerp(_emptyColor, _midColor, Clamp01(charge * 2)));
}

void ToolsInventoryUI::UpdateAdIcons() {
    const SaveData& data = SaveSystem::Data();
    const std::string& icon = RewardedAdIcons::Load().GetIcon(data.SkipAds.HasSkipAds());
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        const Slot& slot = _slots[index];
        if (!slot.AdIcon) continue;
        const ToolTypes type = Kinds[index];
        const bool isCounted = data.Tools.IsOpen(type) && data.Tutorial.IsCompleted;
        // Stock is used here without a null check, so only the slot of a spray, syringe or vaccine
        // may have an ad icon.
        slot.AdIcon->Owner().SetActive(isCounted && Stock(data.Shop, type)->GetCount(0) <= 0);
        slot.AdIcon->SetSprite(icon);
    }
}

void ToolsInventoryUI::OnUpdateResources(ResourceTypes type, float) {
    // Upgrades are weighed against the currency held, so a mark can come or go with every change
    // of it.
    if (type == ResourceTypes::SoftCurrency) UpdateUpgradeMarks();
}

bool ToolsInventoryUI::IsUpgradable(const GoodData& good, const SaveData& data) {
    const ShopCategoryData* models = nullptr;
    switch (good.Category) {
    case ShopCategories::Scanners: models = &data.Shop.Scanners; break;
    case ShopCategories::Thermometers: models = &data.Shop.Thermometers; break;
    case ShopCategories::Stethoscopes: models = &data.Shop.Stethoscopes; break;
    case ShopCategories::Weapons: models = &data.Shop.Weapons; break;
    default: return false;
    }
    const int model = good.Good.ModelNumber;
    const bool isOwned = good.OpenFromStart || models->GetIsOpenForModel(model);
    // The basic model is put away for good once the bought one is had.
    const bool isReplaced = model == 0 && models->GetIsOpenForModel(1);
    // The maximum is ruled out before the price is looked up, so no price is asked for a level
    // past the last.
    if (!isOwned || isReplaced || models->IsModelOnMax(model)) return false;
    return data.Resources.IsEnoughCurrency(good.Upgrade.GetPriceForLevel(models->GetModelLevel(model)));
}

void ToolsInventoryUI::UpdateUpgradeMarks() {
    const SaveData& data = SaveSystem::Data();
    const GoodsSettings& goods = GoodsSettings::Load();
    for (const Slot& slot : _slots) {
        if (!slot.UpgradeMark) continue;
        // One affordable upgrade among the slot's goods is enough for the mark; a slot without
        // goods never shows it.
        const bool isShown = data.Tutorial.IsCompleted && std::ranges::any_of(slot.Goods, [&](const std::string& id) {
                                 return IsUpgradable(goods.Get(id), data);
                             });
        slot.UpgradeMark->SetActive(isShown);
    }
}

void ToolsInventoryUI::OnStartMiniGame(MiniGames game) {
    // Set before anything bought can redraw the row, since UpdateOpenState would otherwise show it
    // over the shop.
    _isShopOpen = game == MiniGames::Buy;
    Hide();
}

void ToolsInventoryUI::OnExitMiniGame(MiniGames) {
    // Must be cleared before UpdateOpenState, whose closing Show does nothing while the shop
    // counts as open.
    _isShopOpen = false;
    UpdateOpenState(SaveSystem::Data());
    if (!_choiceAtCounter) return;
    // The choice is emptied as it is read, so the next mini game's exit does not take the same
    // tool again.
    const ToolTypes type = *std::exchange(_choiceAtCounter, std::nullopt);
    OnInventoryButtonClick(type, nullptr);
    if (type == ToolTypes::Weapon)
        OnNewWeaponButtonClick.Raise(static_cast<WeaponTypes>(SaveSystem::Data().Shop.Weapons.ChoosenModel));
}

void ToolsInventoryUI::Show() {
    if (_isShopOpen) return;
    _panelGroup->SetTakesInput(true);
    // The running fade is stopped first, or a fade in and a fade out would both be setting the
    // same alpha.
    _fade.Stop();
    _fade = StartRoutine(VLQLibrary::DOFadePanelGroup(*_panelGroup, 1, FadeTime));
}

void ToolsInventoryUI::Hide() {
    // Input ends at once, not after the fade, so a button that is fading out can no longer be
    // pressed.
    _panelGroup->SetTakesInput(false);
    _fade.Stop();
    _fade = StartRoutine(VLQLibrary::DOFadePanelGroup(*_panelGroup, 0, FadeTime));
}

} // namespace sequora
