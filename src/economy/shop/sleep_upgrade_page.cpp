/*
 * Fills the upgrade cards from the save data and turns their buy clicks into purchases. TryToOpen
 * makes the first fill, which records the offered goods in _availableGoodsList; a click is
 * honoured only for a good on that list. A purchase takes the money, raises the saved level and
 * then refills the cards, in that order, because the cards read level and price back from the save
 * data. When nothing affordable remains, the page closes itself after a short delay through Exit,
 * the same way out that the close button uses.
 */
#include "economy/shop/sleep_upgrade_page.h"

#include "economy/shop/buy_button.h"
#include "economy/shop/shop_prices.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "ui/tutorial/tutorial.h"

#include <fmt/format.h>

using namespace engine;

namespace sequora {
namespace {

constexpr int MaxLevel = GlobalConstants::NewToolsMaxUpgradeLevel;
constexpr float PageFadeTime = GlobalConstants::AnimationDuration02;
/// From the last affordable purchase to the page's close.
constexpr float CloseDelay = GlobalConstants::AnimationDuration05;

// May be null for a category without saved data, so both callers test the result before using it.
ShopCategoryData* ModelsOf(const GoodData& good) { return SaveSystem::Data().Shop.GetData(good.Category); }

// Rent applies to weapons alone, whose model number doubles as their WeaponTypes value; other
// categories stop at the first test and are never cast.
bool IsRented(const GoodData& good) {
    return good.Category == ShopCategories::Weapons &&
           SaveSystem::Data().WeaponRent.IsRented(static_cast<WeaponTypes>(good.Good.ModelNumber));
}

} // namespace

// A card

void SleepUpgradePanel::Initialize(const GoodData& good) {
    _goodData = good;
    _name->SetText(good.GetName());
    _icon->SetSprite(good.Icon);
    const ShopCategoryData* models = ModelsOf(good);
    const int model = good.Good.ModelNumber;
    const bool isOwned = models && (models->GetIsOpenForModel(model) || good.OpenFromStart);
    const int level = models ? models->GetModelLevel(model) : 0;
    // The bar needs ownership, so a rented weapon can get an upgrade price below and still show no
    // bar.
    const bool hasBar = good.IsUpgradable() && isOwned;
    _upgradePanel->SetActive(hasBar);
    if (hasBar) {
        _levelPrefix = Localize("Upgrade_Level") + " ";
        // The cast matters: integer division would leave the bar empty at every level below
        // MaxLevel.
        _upgradeFiller->SetFill(static_cast<float>(level) / MaxLevel);
        _upgradeCounter->SetText(Format("{0}{1}/{2}", _levelPrefix, level, MaxLevel));
    }
    BuyButton& button = *_buyButton;
    if (good.IsUpgradable() && (isOwned || IsRented(good))) {
        if (level >= MaxLevel) {
            _upgradePanel->SetActive(false);
            _upgradeArrow->SetActive(false);
            button.Owner().SetActive(false);
            button.Initialize(good, _actualPrice, true, 0);
        } else {
            // The price is looked up by the current level, not the next one, and CanBeUpgraded
            // looks it up the same way.
            _actualPrice = CardPrice(good.Upgrade.GetPriceForLevel(level));
            _upgradeArrow->SetActive(true);
            button.Owner().SetActive(true);
            button.Initialize(good, _actualPrice, true, 0);
        }
    } else if (good.IsUpgradable()) {
        const CurrencyData& listed = good.Price.CurrencyPrice;
        // CardPrice is applied to soft currency alone; a price in another currency is shown as
        // listed.
        _actualPrice = listed.CurrencyType == ResourceTypes::SoftCurrency ? CardPrice(listed) : listed;
        _upgradeArrow->SetActive(true);
        button.Owner().SetActive(true);
        button.Initialize(good, _actualPrice, false, 0);
    }
    const bool hasParameters = good.IsUpgradable();
    _upgradeParametersPanel->SetActive(hasParameters);
    const auto& parameters = good.Upgrade.Parameters;
    for (std::size_t line = 0; line < _parametersText.size(); ++line) {
        // A good with two parameters leaves the third line hidden, and parameters beyond the last
        // text line are not shown.
        const bool isOn = hasParameters && line < parameters.size();
        _parametersText[line]->Owner().SetActive(isOn);
        if (isOn)
            _parametersText[line]->SetText(Format("{0}: {1}", Localize(parameters[line].Name),
                                                  fmt::format("{:.2f}", parameters[line].ValueAt(level))));
    }
}

void SleepUpgradePanel::Block() {
    _buyButton->Lock();
    _upgradeArrow->SetActive(false);
}

// Turns the arrow on whatever the level, so call it only for a good that still has a next level.
// FillUpgradeWindow does so after CanBeUpgraded has said yes.
void SleepUpgradePanel::Unblock() {
    _buyButton->Unlock();
    _upgradeArrow->SetActive(true);
}

// The page

void SleepUpgradePage::OnEnable() {
    Listen(BuyButton::OnBuyButtonClick, &SleepUpgradePage::OnBuyButtonClick);
    // Money can change from outside the page too, so any resource change redraws the open cards.
    // Passing false keeps the list of offered goods as it was.
    Listen(PlayerResourceData::OnChangeResource, [this](ResourceTypes, float) {
        if (_isOpen) FillUpgradeWindow(false);
    });
    Listen(_exitUpgradeButton->OnClick, &SleepUpgradePage::Exit);
}

bool SleepUpgradePage::CanBeUpgraded(const GoodData& good) {
    const ShopCategoryData* models = ModelsOf(good);
    if (!models) return false;
    const int model = good.Good.ModelNumber;
    if (!models->GetIsOpenForModel(model) || models->IsModelOnMax(model)) return false;
    // Once the model numbered IAPModelNumber is open in a category, that category's model 0 is no
    // longer offered.
    if (model == 0 && models->GetIsOpenForModel(GlobalConstants::IAPModelNumber)) return false;
    return SaveSystem::Resources().IsEnoughCurrency(good.Upgrade.GetPriceForLevel(models->GetModelLevel(model)));
}

bool SleepUpgradePage::HaveSomethingToUpgrade() const {
    const SaveData& data = SaveSystem::Data();
    if (!data.Tutorial.IsCompleted || data.Resources.Money() <= 0) return false;
    return std::ranges::any_of(_goods, &SleepUpgradePage::CanBeUpgraded);
}

bool SleepUpgradePage::TryToOpen() {
    if (!HaveSomethingToUpgrade()) return false;
    _isOpen = true;
    FillUpgradeWindow(true);
    // Stops a fade that is still running, which would otherwise pull the same group towards
    // another opacity.
    tween::Kill(*_upgradePanelGroup);
    _upgradePanelGroup->SetTakesInput(true);
    tween::Fade(*_upgradePanelGroup, 1, PageFadeTime).OnRealTime();
    return true;
}

// Packs the cards in the order of _goods. If A, B and C were offered and the money left after
// buying A covers only B, then A and C keep their cards but are blocked, and B stays open for
// purchase.
void SleepUpgradePage::FillUpgradeWindow(bool firstTime) {
    std::size_t card = 0;
    for (const GoodData& good : _goods) {
        // Goods beyond the last card are skipped, and on the first fill they do not enter the
        // offered list either.
        if (card >= _upgradePanels.size()) break;
        // Read before the push below, so it tells whether an earlier fill offered the good.
        const bool wasOffered = Contains(_availableGoodsList, good);
        if (CanBeUpgraded(good)) {
            if (firstTime) _availableGoodsList.push_back(good);
            SleepUpgradePanel& panel = *_upgradePanels[card++];
            panel.Owner().SetActive(true);
            panel.Initialize(good);
            if (!firstTime && wasOffered) panel.Unblock();
        } else if (!firstTime && wasOffered) {
            SleepUpgradePanel& panel = *_upgradePanels[card++];
            panel.Owner().SetActive(true);
            panel.Initialize(good);
            // Must follow Initialize, which can switch the arrow back on.
            panel.Block();
        }
    }
    for (; card < _upgradePanels.size(); ++card) _upgradePanels[card]->Owner().SetActive(false);
}

void SleepUpgradePage::OnBuyButtonClick(const GoodData& good, CurrencyData price, bool) {
    // The event is shared by all buy buttons, so clicks on goods that this page did not offer are
    // dropped here. So are clicks during the closing delay.
    if (!_isOpen || _isExiting || !Contains(_availableGoodsList, good)) return;
    // A failed payment closes the page and leaves the level as it was.
    if (!SaveSystem::Resources().TryToRemoveCurrency(price)) {
        Exit();
        return;
    }
    SaveSystem::Data().Shop.UpgradeGood(good.Category, good.Good.ModelNumber);
    if (SoundSystem::Instance()) SoundSystem::Instance()->TryToBuy();
    if (VibrateSystem::Instance()) VibrateSystem::Instance()->TryToTaptic(TapticTypes::Light);
    // Every card shows the price of its new level, even the one that is about to close.
    FillUpgradeWindow(false);
    if (!HaveSomethingToUpgrade()) {
        _isExiting = true;
        Invoke("Exit", CloseDelay, [this] { Exit(); });
    }
    OnUpgrade.Raise(good, price);
}

void SleepUpgradePage::Exit() {
    // The close button, a failed payment and the delayed call can all arrive here; the first one
    // wins, so _exit runs once per opening.
    if (!_isOpen) return;
    _isOpen = false;
    // Drops the pending automatic close when the player leaves during the delay.
    CancelInvoke("Exit");
    tween::Kill(*_upgradePanelGroup);
    _upgradePanelGroup->SetTakesInput(false);
    tween::Fade(*_upgradePanelGroup, 0, PageFadeTime).OnRealTime();
    if (_exit) _exit();
}

} // namespace sequora
