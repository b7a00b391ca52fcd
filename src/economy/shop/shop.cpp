/*
 * Runs the shop windows: lays out the cards of the chosen category, routes buy clicks to a payment
 * and applies the purchase to the save. ChangeCategory picks the goods, builds one card for each
 * and then adjusts them for the tutorial. A click passes through OnBuyClick and Dispatch to the
 * wallet, the store or an ad; wallet and store end in SuccessfulBuy, while ads count towards a
 * weapon's rent. Cards and goods are parallel lists, so both must be rebuilt together.
 * CurrencyShop reuses this path with its own goods and open state.
 */
#include "economy/shop/shop.h"
#include "economy/shop/currency_shop_events.h"

#include "combat/weapons_list.h"
#include "economy/shop/buy_button.h"
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "economy/shop/shop_upgrade_panel.h"
#include "engine/canvas/box.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/rewarded_button_panel.h"
#include "ui/tutorial/tutorial.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

/// The tutorial's one purchase is the basic scanner's first upgrade, whatever the player holds.
constexpr int TutorialMoney = 1100;
/// From free money to the next offer of it.
constexpr float FreeMoneyReofferDelay = 3;

void Click(TapticTypes pulse) {
    if (VibrateSystem::Instance()) VibrateSystem::Instance()->TryToTaptic(pulse);
    if (SoundSystem::Instance()) SoundSystem::Instance()->TryToClick();
}

void PlayBuySound() {
    if (SoundSystem::Instance()) SoundSystem::Instance()->TryToBuy();
}

int PanelSizeRank(ShopPanelSizes size) { return -static_cast<int>(size); }

} // namespace

const ShopPanelSettings& ShopPanelSettings::Load() { return LoadSettings<ShopPanelSettings>("economy/shop_panels"); }

void ShopPanelSettings::Check(const JsonIn& in) const {
    for (const Vec2& size : Sizes) in.Require(size.x > 0 && size.y > 0, "Sizes", "must be above 0");
    in.Require(BetweenOffset >= 0, "BetweenOffset", "must be at least 0");
}

// x is the centre of the current column and v the side of the next small card, 1 above and -1
// below. Small cards must come in adjacent pairs, because x moves on only after the lower one.
// With StartOffset 67 and BetweenOffset 7, two cards 267 wide that are not Small have their
// centres at 67 + 133.5 = 200.5 and 200.5 + 133.5 + 7 + 133.5 = 474.5.
StripLayout LayOutStrip(const std::vector<ShopPanelSizes>& sizes, const ShopPanelSettings& settings) {
    StripLayout layout;
    if (sizes.empty()) return layout;
    float x = settings.StartOffset + settings.SizeOf(sizes.front()).x / 2;
    float v = 1;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const Vec2 size = settings.SizeOf(sizes[index]);
        const bool hasNext = index + 1 < sizes.size();
        const Vec2 next = hasNext ? settings.SizeOf(sizes[index + 1]) : Vec2{};
        if (sizes[index] != ShopPanelSizes::Small) {
            layout.Positions.push_back({x, 0});
            if (hasNext) x += size.x / 2 + settings.BetweenOffset + next.x / 2;
            continue;
        }
        layout.Positions.push_back({x, v * (size.y / 2 + settings.HeightOffsetBetweenSmall)});
        if (v > 0) {
            v = -1;
            continue;
        }
        // Between two small columns, half a card on each side makes one full width: cards 200 wide
        // with a gap of 7 move x by 207.
        if (hasNext) x += next.x + (sizes[index + 1] == ShopPanelSizes::Small ? settings.BetweenOffset : 0);
        v = 1;
    }
    layout.Width = x + settings.SizeOf(sizes.back()).x + settings.FinishOffset;
    return layout;
}

Shop& Shop::Build(Object& object, ShopUI& ui, Object& strip, Text& inDevelopment, const ShopGoodsList& list,
                  RewardedButtonPanel& freeMoney) {
    Shop& shop = object.Add<Shop>();
    shop._rewardedPanelMoney = freeMoney;
    shop._categoriesList = list.Categories;
    shop._ui = ui;
    shop._goods = GoodsSettings::Load().GoodsOf(list.Goods);
    shop._panelsContainer = strip;
    shop._inDevelopmentText = inDevelopment;
    shop._tutorialFinger = ui.TutorialFinger();
    shop._tutorialFingerExitButton = ui.TutorialFingerExit();
    return shop;
}

void Shop::Start() {
    if (!_categoriesList.empty()) ChangeCategory(_categoriesList.front().Category);
    Listen(ShopUpgradePanel::OnChooseTool, [this](ShopCategories) { UpdateGoodPanels(); });
    if (SaveSystem::Data().Tutorial.IsCompleted) OfferFreeMoney();
}

void Shop::OfferFreeMoney() {
    const auto ads = AdsSystem::Instance();
    // _rewardedPanelMoney is unset in a CurrencyShop, whose Build does not assign it, so that
    // shop's calls end here.
    if (!_rewardedPanelMoney || !ads) return;
    _rewardedPanelMoney->TryToActivate([this] { AddFreeMoney(); }, "", Format(" +{0}$", ads->RewardedSoftCurrency()));
}

void Shop::AddFreeMoney() {
    if (const auto ads = AdsSystem::Instance())
        SaveSystem::Resources().AddCurrency(ads->RewardedSoftCurrency(), ResourceTypes::SoftCurrency);
    // Closes a loop: the reward is paid, and after the delay OfferFreeMoney puts up the next offer
    // with this same callback.
    Invoke("DelayedReactivateRewardedMoneyPanel", FreeMoneyReofferDelay, [this] { OfferFreeMoney(); });
}

void Shop::OnEnable() {
    Listen(Tutorial::OnUpdateTutorialState, &Shop::OnUpdateTutorialState);
    Listen(SaveSystem::OnLoadSave, &Shop::OnLoadSave);
    Listen(Tutorial::OnFinishTutorial, [this] { OfferFreeMoney(); });
    // The first ad is seldom ready as the scene loads: coming up to a counter asks again.
    Listen(ShopStation::OnEnterShop, [this](ShopTypes) {
        if (SaveSystem::Data().Tutorial.IsCompleted) OfferFreeMoney();
    });
    // Each shop hears every buy click, so the handler must filter by its own cards. OnBuyClick is
    // virtual, which lets this one registration reach CurrencyShop's override.
    Listen(BuyButton::OnBuyButtonClick, &Shop::OnBuyClick);
    Listen(CurrencyShopEvents::OnOpenCurrencyShop, [this] { _isCurrencyShopOpen = true; });
    Listen(CurrencyShopEvents::OnExitCurrencyShop, [this] { _isCurrencyShopOpen = false; });
}

void Shop::OnLoadSave(SaveData& data) {
    UpdateGoodPanels();
    if (data.Tutorial.IsCompleted) OfferFreeMoney();
}

void Shop::ChangeCategory(ShopCategories category) {
    // Needs the old category, so it runs before _category is overwritten. The later steps depend
    // on each other in turn: goods, then cards, then the tutorial's changes to those cards.
    _ui->UpdateCategory(_category, category);
    _category = category;
    UpdateActiveGoods();
    SpawnGoodsPanels();
    SetupForTutorial();
}

void Shop::OnCategoryButtonClick(int buttonNum) {
    ChangeCategory(_categoriesList.at(buttonNum).Category);
    _ui->HighlightTab(buttonNum);
    Click(TapticTypes::Light);
}

void Shop::UpdateActiveGoods() {
    _activeGoods.clear();
    for (const GoodData& good : _goods)
        if (good.Category == _category) _activeGoods.push_back(good);
    const SaveData& data = SaveSystem::Data();
    // Cards are reordered only for scanners, after the tutorial and at least one purchase. The
    // stable sort keeps the settings' order among cards of equal size.
    if (data.Tutorial.IsCompleted && data.Analytics.PurchasesCount() >= 1 && _category == ShopCategories::Scanners)
        std::ranges::stable_sort(_activeGoods, {}, [](const GoodData& good) { return PanelSizeRank(good.PanelSize); });
}

void Shop::SpawnGoodsPanels() {
    _inDevelopmentText->Owner().SetActive(_activeGoods.empty());
    Object& strip = *_panelsContainer;
    // Counts down so that removing a child cannot shift the ones still to be visited.
    for (int child = strip.ChildCount() - 1; child >= 0; --child) strip.Child(child).Destroy();
    _activePanels.clear();
    Rect::Of(strip).SetSizeDelta({0, 0});
    if (_activeGoods.empty()) return;

    const ShopPanelSettings& settings = ShopPanelSettings::Load();
    std::vector<ShopPanelSizes> sizes;
    for (const GoodData& good : _activeGoods) sizes.push_back(good.PanelSize);
    const StripLayout layout = LayOutStrip(sizes, settings);
    for (std::size_t index = 0; index < _activeGoods.size(); ++index) {
        const GoodData& good = _activeGoods[index];
        ShopUpgradePanel& panel = ShopUpgradePanel::Build(strip, good.PanelSize, settings.SizeOf(good.PanelSize));
        Rect::Of(panel.Owner())
            .SetBox(box::Around({0, 0.5f}, layout.Positions[index], settings.SizeOf(good.PanelSize)));
        panel.Owner().SetName(good.Id);
        panel.Owner().SetActive(true);
        panel.Initialize(good);
        _activePanels.push_back(panel);
    }
    Rect::Of(strip).SetSizeDelta({layout.Width, Rect::Of(strip).SizeDelta().y});
}

void Shop::UpdateGoodPanels() {
    for (std::size_t index = 0; index < _activePanels.size() && index < _activeGoods.size(); ++index)
        _activePanels[index]->UpdateInfo(_activeGoods[index]);
}

int Shop::GetSortNumber(const GoodData& good) const {
    // GoodData compares by Id alone, so a copy of a good still finds its card; the result also
    // serves as the index into _activePanels.
    const auto found = std::ranges::find(_activeGoods, good);
    return found == _activeGoods.end() ? -1 : static_cast<int>(found - _activeGoods.begin());
}

void Shop::OnBuyClick(const GoodData& good, CurrencyData price, bool isUpgrade) {
    if (_isCurrencyShopOpen) return;
    // A card of another shop's strip, such as the sleep screen's.
    if (GetSortNumber(good) < 0) return;
    // Stored before Dispatch because SuccessfulBuy takes no argument and reads the good from here.
    _currentBuyedGood = good;
    Dispatch(good, price, isUpgrade);
}

void Shop::Dispatch(const GoodData& good, CurrencyData price, bool isUpgrade) {
    // Upgrades are tested first: a model first sold in the store or rented for ads is still
    // upgraded with game currency or a coupon.
    if (isUpgrade || good.Price.Type == PriceType::GameCurrency)
        OnBuyClickGameCurrency(price, isUpgrade);
    else if (good.Price.IsIAP())
        OnBuyClickIAP(good);
    else
        OnBuyClickRewarded(good);
}

void Shop::OnBuyClickIAP(const GoodData& good) {
    const auto store = IAP::Instance();
    if (!store) return;
    // The store may answer after another click has been handled.
    store->MakePurchase(good.Price.IAPName, good.Price.IAPPrice, [this, good] {
        _currentBuyedGood = good;
        SuccessfulBuy();
    });
}

void Shop::OnBuyClickRewarded(const GoodData& good) {
    const auto ads = AdsSystem::Instance();
    if (!ads) return;
    ads->TryToShowRewarded(RewardedPlacementTypes::WeaponRent, *this, [this, good] { OnSuccessfulRentRewarded(good); });
}

// Each ad is counted and saved, even when more are needed, so progress is kept. Once enough are
// watched, the rent starts and the model is marked open; with RentLength 3 on day 5 it is recorded
// from 5 to 8. This path skips SuccessfulBuy, so OnBuy is not raised.
void Shop::OnSuccessfulRentRewarded(const GoodData& good) {
    SaveData& data = SaveSystem::Data();
    const auto weapon = static_cast<WeaponTypes>(good.Good.ModelNumber);
    log::Info("Успешный РВ на аренду в магазине");
    data.WeaponRent.OnWatchRentRewarded(weapon);
    log::Info("У оружия просмотрено {0} из {1} РВ", data.WeaponRent.GetWatchedRewardeds(weapon), good.Price.Rewarded);
    if (data.WeaponRent.IsWeaponReadyToBeRented(weapon, good.Price.Rewarded)) {
        const int today = data.Day.Number;
        log::Info("Начинаем аренду оружия {0} с {1} по {2} день", EnumName(weapon), today, today + good.RentLength);
        data.WeaponRent.StartRentRewardWeapon(weapon, today, today + good.RentLength);
        const WeaponSettingsSO& settings = WeaponsListSO::Load().Get(weapon);
        data.Weapons.TryToAddWeaponCoefficient(settings.DamageToBaseCoefficient, settings.HordeCoefficient);
        data.Shop.Weapons.SetIsOpenForModel(good.Good.ModelNumber, true);
    }
    UpdateGoodPanels();
    SaveSystem::Instance()->Save(false, false);
    OnUpdateRentRewarded.Raise();
}

void Shop::OnBuyClickGameCurrency(CurrencyData price, bool isUpgrade) {
    ShopData& shop = SaveSystem::Data().Shop;
    PlayerResourceData& wallet = SaveSystem::Resources();
    // A coupon covers upgrades only and is used before money, even if the wallet has enough.
    // Without one, a wallet of 100 facing a price of 500 raises OnNotEnoughCurrency and nothing is
    // changed.
    const bool hasCoupon = isUpgrade && shop.HasFreeUpgradeCoupon();
    if (!wallet.IsEnoughCurrency(price) && !hasCoupon) {
        OnNotEnoughCurrency.Raise(price.CurrencyType);
        return;
    }
    if (hasCoupon) {
        shop.SpendCoupon();
    } else {
        wallet.TryToRemoveCurrency(price);
        _lastBuyedPrice = price;
    }
    SuccessfulBuy();
    // Comes after the card refresh in SuccessfulBuy, so that the refresh cannot undo the locks.
    CheckLockPanelsForTutorial();
}

void Shop::SuccessfulBuy() {
    // A copy, because listeners of the events below could start another purchase and overwrite
    // _currentBuyedGood.
    const GoodData good = _currentBuyedGood;
    ShopData& shop = SaveSystem::Data().Shop;
    if (good.IsUpgradable()) {
        const ShopCategoryData& models = *shop.GetData(good.Category);
        // Read before the save changes, as opening the model would make it look owned. A rented or
        // OpenFromStart model counts as owned, so buying it takes the upgrade branch.
        const bool isNew = !models.GetIsOpenForModel(good.Good.ModelNumber) && !good.OpenFromStart;
        // The card may be missing, for example when the store answers after the category was
        // changed; the save is still updated and only the card call is skipped.
        const int card = GetSortNumber(good);
        if (isNew) {
            shop.OpenGood(good.Category, good.Good.ModelNumber);
            if (card >= 0) _activePanels[card]->OnChooseButtonClick();
            OnBuy.Raise(good, _lastBuyedPrice);
            if (good.Category == ShopCategories::Weapons)
                IAP::BuyWeapon(static_cast<WeaponTypes>(good.Good.ModelNumber));
        } else {
            shop.UpgradeGood(good.Category, good.Good.ModelNumber);
            if (card >= 0) _activePanels[card]->OnUpgrade();
            OnUpgrade.Raise(good, _lastBuyedPrice);
        }
    } else if (good.IsConsumable()) {
        shop.AddConsumable(good.Category, good.Good.ModelNumber, good.Good.Amount);
        OnBuy.Raise(good, _lastBuyedPrice);
    } else if (good.Good.Type == GoodTypes::GameCurrency) {
        SaveSystem::Resources().AddCurrency(good.Good.Amount, ResourceTypes::SoftCurrency);
        ++SaveSystem::Data().IAP.MoneyIAPAmount;
        OnBuy.Raise(good, _lastBuyedPrice);
    }
    PlayBuySound();
    UpdateGoodPanels();
}

void Shop::SetupForTutorial() {
    if (!Tutorial::IsUnderWay()) return;
    if (_tutorialFinger && !_activePanels.empty()) {
        _tutorialFinger->SetActive(true);
        // On the first card, so that it stays on its buy button wherever the shop's layout puts the card.
        _tutorialFinger->SetParent(_activePanels.front()->Owner(), Keep::LocalPose);
        Rect::Of(*_tutorialFinger).SetAnchoredPosition({20, -200});
    }
    for (std::size_t index = 1; index < _activePanels.size(); ++index) _activePanels[index]->Owner().SetActive(false);
    PlayerResourceData& wallet = SaveSystem::Resources();
    // Tops up to the amount and never lowers it: a wallet of 300 gains 800, one of 1500 is left
    // alone.
    if (wallet.Money() < TutorialMoney) wallet.Add(ResourceTypes::SoftCurrency, TutorialMoney - wallet.Money());
}

void Shop::OnUpdateTutorialState(const TutorialStateSetting& step) {
    if (step.State != TutorialStates::ExitShop) return;
    if (_tutorialFinger) _tutorialFinger->SetActive(false);
    if (_tutorialFingerExitButton) _tutorialFingerExitButton->SetActive(true);
}

// During the tutorial, locks the first card's buy button and then the other cards, so that a
// second purchase cannot follow the first.
void Shop::CheckLockPanelsForTutorial() {
    if (!Tutorial::IsUnderWay() || _activePanels.empty()) return;
    _activePanels.front()->Buy().Lock();
    for (std::size_t index = 1; index < _activePanels.size(); ++index) _activePanels[index]->LockForTutorial();
}

// The currency shop

CurrencyShop& CurrencyShop::Build(Object& object, ShopUI& ui, Object& strip, Text& inDevelopment,
                                  const ShopGoodsList& list, std::vector<CurrencyShopGoodsPresetData> presets) {
    // _goods and the tutorial fingers stay unset: the cards come from the presets, and the
    // tutorial hooks are overridden to do nothing.
    CurrencyShop& shop = object.Add<CurrencyShop>();
    shop._categoriesList = list.Categories;
    shop._ui = ui;
    shop._panelsContainer = strip;
    shop._inDevelopmentText = inDevelopment;
    shop._presets = std::move(presets);
    return shop;
}

void CurrencyShop::Start() {
    Shop::Start();
    // The base Start selects the first listed category; the overlay then begins on money packs,
    // with its cards built but hidden until Open.
    ChangeCategory(ShopCategories::Money);
    _isOpen = false;
    ShowCards(false);
}

void CurrencyShop::UpdateActiveGoods() {
    _activeGoods.clear();
    if (_presets.empty()) return;
    const int bought = SaveSystem::Data().IAP.MoneyIAPAmount;
    // Clamped so that the last preset stays in use: with 3 presets, 5 bought packs give index 2.
    const auto& preset = _presets.at(Clamp(bought, 0, static_cast<int>(_presets.size()) - 1));
    _activeGoods = GoodsSettings::Load().GoodsOf(preset.Goods);
}

void CurrencyShop::OnBuyClick(const GoodData& good, CurrencyData price, bool isUpgrade) {
    // The base check cannot be reused: Open's event sets _isCurrencyShopOpen in this object as
    // well, so Shop::OnBuyClick would refuse each click while the overlay is open.
    if (!_isOpen || GetSortNumber(good) < 0) return;
    _currentBuyedGood = good;
    Dispatch(good, price, isUpgrade);
}

void CurrencyShop::SuccessfulBuy() {
    // Must run first, since it raises the pack count that picks the new preset and still works on
    // the old cards.
    Shop::SuccessfulBuy();
    UpdateActiveGoods();
    SpawnGoodsPanels();
}

void CurrencyShop::ShowCards(bool isShown) {
    for (const Handle<ShopUpgradePanel>& panel : _activePanels) panel->Owner().SetActive(isShown);
}

void CurrencyShop::Open() {
    // Raised only on the change from closed to open, whereas Close raises its event on each call.
    if (!_isOpen) CurrencyShopEvents::OnOpenCurrencyShop.Raise();
    _isOpen = true;
    ShowCards(true);
}

void CurrencyShop::Close() {
    _isOpen = false;
    ShowCards(false);
    CurrencyShopEvents::OnExitCurrencyShop.Raise();
}

} // namespace sequora
