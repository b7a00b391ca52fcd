/*
 * Fills one shop card from its copy of a GoodData and from the saved inventory, and works out the
 * price for its buy button. Initialize sets up a card for a good and UpdateInfo repeats part of
 * that work later; both store the good first, because the update methods read it from _goodData.
 * The inventory is read afresh on each update, so a change in the save shows only once an update
 * runs. Choosing a model writes it to the save and raises OnChooseTool, and an upgrade does the
 * same before it animates the figures.
 */
#include "economy/shop/shop_upgrade_panel.h"

#include "economy/shop/buy_button.h"
#include "economy/shop/shop_prices.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"

#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "ui/tutorial/tutorial.h"
#include <fmt/format.h>

using namespace engine;

namespace sequora {
namespace {

constexpr int MaxLevel = GlobalConstants::NewToolsMaxUpgradeLevel;

// Points into the save itself, so a write through it changes the saved inventory. Callers check
// for null, which stands for a category without model data.
ShopCategoryData* ModelsOf(const GoodData& good) { return SaveSystem::Data().Shop.GetData(good.Category); }

bool IsMoneyPack(const GoodData& good) { return good.Good.Type == GoodTypes::GameCurrency; }

bool HasStockLine(const GoodData& good) { return good.IsConsumable() && good.Good.Type != GoodTypes::None; }

// The number is first turned into text with two decimals, then wrapped in a colour tag that leaves
// the name outside: 1.5 in white reads `Name: <color=#FFFFFF>1.50</color>`.
std::string ParameterLine(const UpgradeParameterData& parameter, float value, std::string_view colour) {
    return Format("{0}: <color={1}>{2}</color>", Localize(parameter.Name), colour, fmt::format("{:.2f}", value));
}

} // namespace

void ShopUpgradePanel::OnEnable() { Listen(_choosenButton->OnClick, &ShopUpgradePanel::OnChooseButtonClick); }

// A good that is open from the start counts as owned whatever the save holds. Otherwise missing
// model data means not owned.
bool ShopUpgradePanel::IsOwned() const {
    const ShopCategoryData* models = ModelsOf(_goodData);
    return _goodData.OpenFromStart || (models && models->GetIsOpenForModel(_goodData.Good.ModelNumber));
}

// Only weapons are rented: a tool that shares a weapon's model number has nothing to do with its rent.
bool ShopUpgradePanel::IsRented() const {
    return _goodData.Category == ShopCategories::Weapons &&
           SaveSystem::Data().WeaponRent.IsRented(static_cast<WeaponTypes>(_goodData.Good.ModelNumber));
}

int ShopUpgradePanel::Level() const {
    const ShopCategoryData* models = ModelsOf(_goodData);
    return models ? models->GetModelLevel(_goodData.Good.ModelNumber) : 0;
}

// The order matters in two places. UpdateUpgradePanel comes before UpdateBuyButton, which hides
// the level bar again at the top level, and UpdateLock comes after UpdateBuyButton, so that it
// locks a button that is already set up.
void ShopUpgradePanel::Initialize(const GoodData& data) {
    _goodData = data;
    UpdateHeader();
    // The colour tables hold four entries and are indexed by rarity, so `at` rejects a rarity
    // outside 0 to 3 instead of reading past the end.
    _background->SetColor(_backgroundRarityColors.at(static_cast<std::size_t>(_goodData.Rarity)));
    UpdateUpgradePanel();
    UpdateOpenDescription();
    UpdateAmount();
    UpdateYouHaveAmount();
    UpdateBuyButton();
    UpdateLock();
    UpdateChoosenState();
    UpdateBadges();
    UpdateIAPState();
    UpdateParameters();
}

// The name, picture and rarity colours stay as Initialize left them, so `data` has to describe the
// same good. A card that changes to another good needs Initialize.
void ShopUpgradePanel::UpdateInfo(const GoodData& data) {
    _goodData = data;
    UpdateUpgradePanel();
    UpdateAmount();
    UpdateYouHaveAmount();
    UpdateBuyButton();
    UpdateChoosenState();
    UpdateIAPState();
    UpdateParameters();
}

void ShopUpgradePanel::UpdateHeader() {
    const bool isMoney = _goodData.Category == ShopCategories::Money;
    // This relies on the order of ShopCategories: categories from Sprays on, except Money, show a
    // description here. A new enum value placed before or after Sprays falls on that side of the
    // test.
    const bool hasDesc = _goodData.Category >= ShopCategories::Sprays && !isMoney;
    _name->Owner().SetActive(!isMoney);
    _desc->Owner().SetActive(hasDesc);
    _currencyName->Owner().SetActive(isMoney);
    if (isMoney) {
        _currencyName->SetText(_goodData.GetName());
    } else {
        _name->SetText(_goodData.GetName());
        _desc->SetText(hasDesc ? _goodData.GetDescription() : "");
    }
    _icon->SetSprite(_goodData.Icon);
    _iconRarityBg->SetColor(_rarityColors.at(static_cast<std::size_t>(_goodData.Rarity)));
}

void ShopUpgradePanel::UpdateUpgradePanel() {
    const bool isShown = _goodData.IsUpgradable() && IsOwned();
    _upgradePanel->SetActive(isShown);
    if (!isShown) return;
    _levelPrefix = Localize("Upgrade_Level") + " ";
    const int level = Level();
    // The cast keeps the division out of integers. With a maximum of 5, level 2 fills 0.4 of the
    // bar, while 2 / 5 in integers would leave it empty.
    _upgradeFiller->SetFill(static_cast<float>(level) / MaxLevel);
    _upgradeCounter->SetText(Format("{0}{1}/{2}", _levelPrefix, level, MaxLevel));
}

void ShopUpgradePanel::UpdateOpenDescription() {
    const bool isShown = _goodData.IsUpgradable() && !IsOwned();
    _openUpgradeDesc->Owner().SetActive(isShown);
    _openUpgradeDesc->SetText(isShown ? _goodData.GetDescription() : "");
}

void ShopUpgradePanel::UpdateAmount() {
    const bool isPack = IsMoneyPack(_goodData);
    _currencyAmount->Owner().SetActive(isPack);
    if (isPack) _currencyAmount->SetText(Format("{0}$", _goodData.Good.Amount));
}

void ShopUpgradePanel::UpdateYouHaveAmount() {
    const ShopConsumableData* stock = SaveSystem::Data().Shop.GetConsumableData(_goodData.Category);
    const int count = stock ? stock->GetCount(_goodData.Good.ModelNumber) : 0;
    const bool isShown = HasStockLine(_goodData) && count != 0;
    // With nothing to show, the text is emptied and its object left active, so the line keeps its
    // place in the card.
    _youHaveAmount->SetText(isShown ? Format("{0}: {1}", Localize("Shop_YouHaveAmount"), count) : "");
}

// Picks the price by the kind of good. An upgradable one asks for its next upgrade once owned or
// rented, and for its purchase before that; other goods have only a purchase price. The chosen
// price is kept in _actualPrice, so that ActualPrice() agrees with what the button was given.
void ShopUpgradePanel::UpdateBuyButton() {
    BuyButton& button = *_buyButton;
    const Price& price = _goodData.Price;
    if (_goodData.IsUpgradable()) {
        if (IsOwned() || IsRented()) {
            const int level = Level();
            // At the top level nothing is left to sell, so the bar and the button both go. The
            // return also keeps GetPriceForLevel from being asked about the maximum level.
            if (level >= MaxLevel) {
                _upgradePanel->SetActive(false);
                button.Owner().SetActive(false);
                return;
            }
            // The upgrade price is looked up by the current level, not the one being bought: a
            // model at level 2 asks for GetPriceForLevel(2).
            _actualPrice = CardPrice(_goodData.Upgrade.GetPriceForLevel(level));
            button.Owner().SetActive(true);
            button.Initialize(_goodData, _actualPrice, true, 0);
            return;
        }
        // Only a price in game currency goes through CardPrice; another type of price keeps its
        // listed amount.
        _actualPrice = price.Type == PriceType::GameCurrency ? CardPrice(price.CurrencyPrice) : price.CurrencyPrice;
        // The count of watched ads matters only for a rewarded price; for other prices the button
        // gets 0.
        const int watched = price.IsRewarded() ? SaveSystem::Data().WeaponRent.GetWatchedRewardeds(
                                                     static_cast<WeaponTypes>(_goodData.Good.ModelNumber))
                                               : 0;
        button.Owner().SetActive(true);
        button.Initialize(_goodData, _actualPrice, false, watched);
        return;
    }
    if (_goodData.IsConsumable()) {
        _actualPrice = price.Type == PriceType::GameCurrency ? CardPrice(price.CurrencyPrice) : price.CurrencyPrice;
    } else {
        _actualPrice = price.CurrencyPrice;
        // A store price replaces just the amount; the other fields still come from CurrencyPrice.
        if (price.IsIAP()) _actualPrice.Amount = price.IAPPrice;
    }
    button.Owner().SetActive(true);
    button.Initialize(_goodData, _actualPrice, false, 0);
}

void ShopUpgradePanel::UpdateLock() {
    // During the tutorial model 0 of a category stays open and higher model numbers are locked.
    const bool isLocked = Tutorial::IsUnderWay() && _goodData.Good.ModelNumber > 0;
    _lock->SetActive(isLocked);
    if (!isLocked) return;
    _buyButton->Lock();
    _lockText->SetText(Localize("Shop_ClosedForDevelopment"));
}

// Only the cover is shown and the buy button is left as it is. The cover blocks input, which is
// enough to keep clicks off the card.
void ShopUpgradePanel::LockForTutorial() {
    _lock->SetActive(true);
    _lockText->SetText("");
}

void ShopUpgradePanel::UpdateChoosenState() {
    // Both are hidden first, so an early return leaves neither and at most one is shown
    // afterwards. With model 2 in hand, card 2 gets the mark, an owned model 1 gets the button,
    // and an unowned model 3 gets nothing.
    _choosenMark->SetActive(false);
    _choosenButton->Owner().SetActive(false);
    const ShopCategoryData* models = ModelsOf(_goodData);
    if (!_goodData.CanBeChoosen || !models) return;
    _choosenText->SetText(Localize("Shop_Item_Choosen"));
    if (models->ChoosenModel == _goodData.Good.ModelNumber)
        _choosenMark->SetActive(true);
    else if (IsOwned())
        _choosenButton->Owner().SetActive(true);
}

void ShopUpgradePanel::UpdateBadges() {
    if (_goodData.IsRecommended) {
        // An upgradable good loses its recommendation once owned, while other goods keep theirs,
        // since they can be bought again or are not tracked as models.
        _recommendedPanel->SetActive(!_goodData.IsUpgradable() || !IsOwned());
        _recommendedText->SetText(Localize("Shop_Recommended"));
    } else {
        _recommendedPanel->SetActive(false);
    }
    _profitPanel->SetActive(_goodData.HasSaleProfit);
    if (_goodData.HasSaleProfit)
        _profitText->SetText(Format("{0}: {1}%", Localize("Shop_Profit"), _goodData.ProfitPercent));
}

void ShopUpgradePanel::UpdateIAPState() {
    _iapState->SetActive(_goodData.Price.IsIAP() && _goodData.Category != ShopCategories::Money);
}

void ShopUpgradePanel::UpdateParameters() {
    const bool isShown = _goodData.IsUpgradable();
    _upgradeParametersPanel->SetActive(isShown);
    if (!isShown) return;
    const auto& parameters = _goodData.Upgrade.Parameters;
    const int level = Level();
    for (std::size_t line = 0; line < _parametersText.size(); ++line) {
        const bool isOn = line < parameters.size();
        _parametersText[line]->Owner().SetActive(isOn);
        if (isOn)
            _parametersText[line]->SetText(ParameterLine(parameters[line], parameters[line].ValueAt(level), "#FFFFFF"));
    }
}

// Changes this card alone, so the card of the model chosen before needs its own update to drop its
// mark. Ownership is not checked here.
void ShopUpgradePanel::OnChooseButtonClick() {
    _choosenMark->SetActive(true);
    _choosenButton->Owner().SetActive(false);
    ShopCategoryData* models = ModelsOf(_goodData);
    if (!models) return;
    // The save is written before the event is raised, so listeners that read ChoosenModel find the
    // new model.
    models->ChoosenModel = _goodData.Good.ModelNumber;
    OnChooseTool.Raise(_goodData.Category);
}

// The new level must be in the save before this call, because the animation counts from the level
// below the saved one up to it.
void ShopUpgradePanel::OnUpgrade() {
    OnChooseButtonClick();
    // An animation still running from an earlier upgrade is stopped first, or two routines would
    // write to the same lines and arrow.
    _animation.Stop();
    _animation = StartRoutine(UpdateParametersAnimation());
}

Routine ShopUpgradePanel::UpdateParametersAnimation() {
    const auto& parameters = _goodData.Upgrade.Parameters;
    const std::size_t lines = std::min(parameters.size(), _parametersText.size());
    Object& arrow = *_parameterUpgradeArrow;
    arrow.SetActive(true);
    const auto placeArrow = [&](float y) {
        Vec3 position = arrow.LocalPosition();
        position.y = y;
        arrow.SetLocalPosition(position);
    };
    placeArrow(-_arrowHeightOffset);
    // Values are read at the nearest listed level, so that short data cannot reach past its end.
    const int level = Level();
    const std::string colour = _upgradeColor.WithAlpha(1).ToHex();
    // With the default 0.6 seconds and a figure going from 1.2 to 1.6, the line reads 1.40 at 0.3
    // seconds, when f is 0.5 and the arrow is at height 0 on its way from -10 to 10. A duration of
    // zero or less skips the loop, and with it the division.
    for (float timer = 0; _upgradeDuration > 0 && timer <= _upgradeDuration; timer += Time::Delta()) {
        const float f = Clamp01(timer / _upgradeDuration);
        for (std::size_t line = 0; line < lines; ++line) {
            const float from = parameters[line].ValueAt(level - 1);
            const float to = parameters[line].ValueAt(level);
            _parametersText[line]->SetText(ParameterLine(parameters[line], from + (to - from) * f, colour));
        }
        placeArrow(_arrowHeightOffset * (2 * f - 1));
        co_await NextFrame();
    }
    // Frames seldom land exactly on the end of the duration, so the final values are written once
    // more, now back in white.
    for (std::size_t line = 0; line < lines; ++line)
        _parametersText[line]->SetText(ParameterLine(parameters[line], parameters[line].ValueAt(level), "#FFFFFF"));
    arrow.SetActive(false);
}

} // namespace sequora
