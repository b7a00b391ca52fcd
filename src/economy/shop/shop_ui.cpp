/*
 * Runs the shop window around the Shop that holds the goods: tabs, wallet, upgrade arrows and the
 * tutorial's limits. Clicks on tabs go to the Shop by position, while wallet and arrows are read
 * afresh from the save whenever resources change. The money overlay builds on the same window but
 * lasts between visits, so it is shown and hidden by fading its group. It opens either from its
 * own counter or when some purchase falls short, and remembers which for its exit event.
 */
#include "economy/shop/shop_ui.h"

#include "economy/shop/shop.h"
#include "economy/shop/shop_station.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/offers/offer_managers.h"
#include "ui/counters/resource_panel.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_energy_generator.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/lab/laboratory.h"
#include "zones/sequora/sequora_upgrade_zone.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float ClosedCategoryAlpha = 0.25f;
constexpr float OverlayFadeTime = GlobalConstants::AnimationDuration02;

// Relies on the enum's order: Scanners, Thermometers and Stethoscopes come first, and Weapons, at
// 3, is already outside. A category put before Stethoscopes would count as a tool.
bool IsTool(ShopCategories category) { return category <= ShopCategories::Stethoscopes; }

} // namespace

void ShopUI::OnEnable() {
    MiniGameUI::OnEnable();
    // Each listener keeps its own copy of the index, as the loop variable is gone by the time of a
    // click.
    for (std::size_t index = 0; index < _categoriesButtons.size(); ++index)
        Listen(_categoriesButtons[index].Button->OnClick,
               [this, position = static_cast<int>(index)] { _shop->OnCategoryButtonClick(position); });
    Listen(Tutorial::OnUpdateTutorialState, &ShopUI::OnUpdateTutorialState);
    if (_extraMoneyButton)
        Listen(_extraMoneyButton->OnClick, [] {
            if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Click);
            if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
            MoneyResourcePanel::OnExtraMoneyButtonClicked.Raise();
        });
    // The wallet follows a change of either currency at once. The arrows wait a moment, and are
    // looked at again only for soft currency.
    Listen(PlayerResourceData::OnChangeResource, [this](ResourceTypes kind, float) {
        UpdateWallet();
        if (kind != ResourceTypes::SoftCurrency) return;
        Invoke("UpdateUpgradeArrows", GlobalConstants::AnimationDuration02, [this] { UpdateUpgradeArrows(); });
    });
}

void ShopUI::OnDisable() {
    MiniGameUI::OnDisable();
    // Stops the outline fades that Initialize, UpdateCategory and HighlightTab may have left
    // running.
    for (const ShopCategoryButton& button : _categoriesButtons) tween::Kill(*button.Outline);
}

void ShopUI::Start() { Initialize(); }

void ShopUI::UpdateWallet() {
    const PlayerResourceData& wallet = SaveSystem::Resources();
    _softWallet->SetText(Format("{0}", wallet.Money()));
    _hardWallet->SetText(Format("{0}", wallet.HardCurrency()));
}

void ShopUI::Initialize() {
    _header->SetText(Localize(_headerCode));
    _inDevelopmentText->SetText(Localize("Shop_InDevelopment"));
    for (std::size_t index = 0; index < _categoriesButtons.size(); ++index) {
        const ShopCategoryButton& button = _categoriesButtons[index];
        const bool isOpen = IsOpenCategory(button.Category);
        button.Button->SetInteractable(isOpen);
        button.PanelGroup->SetAlpha(isOpen ? 1 : ClosedCategoryAlpha);
        // Buttons and categories are parallel lists. at() throws if there are more buttons than
        // categories.
        button.Text->SetText(Localize(_categoriesList.at(index).LocalizationCode));
    }
    UpdateWallet();
    // Comes after the tabs are set up, and may then hide them all.
    SetupForTutorial();
    UpdateUpgradeArrows();
    // The first tab starts as the chosen one, so its outline is lit without a click.
    if (!_categoriesButtons.empty()) tween::Fade(*_categoriesButtons.front().Outline, 1, AnimationTime);
}

// Thermometers, stethoscopes and weapons wait for the save to open them, weapons by the default
// pistol. The other categories are open from the start.
bool ShopUI::IsOpenCategory(ShopCategories category) const {
    const SaveData& data = SaveSystem::Data();
    switch (category) {
    case ShopCategories::Thermometers: return data.Tools.IsOpen(ToolTypes::Thermometer);
    case ShopCategories::Stethoscopes: return data.Tools.IsOpen(ToolTypes::Stethoscope);
    case ShopCategories::Weapons: return data.Weapons.IsOpen(WeaponTypes::Pistol_Default);
    default: return true;
    }
}

// A category not in the list gives position 0, the same as the first one. If it is listed twice,
// the last place wins.
int ShopUI::PositionOf(ShopCategories category) const {
    int position = 0;
    for (std::size_t index = 0; index < _categoriesList.size(); ++index)
        if (_categoriesList[index].Category == category) position = static_cast<int>(index);
    return position;
}

void ShopUI::UpdateCategory(ShopCategories oldCategory, ShopCategories newCategory) {
    // Set before the early return, so that the description is filled even when the category has
    // not changed.
    _categoryDescription->SetText(Localize(Format("Shop_Category_{0}_Desc", newCategory)));
    if (oldCategory == newCategory || _categoriesButtons.empty()) return;
    const auto outlineAt = [this](int position) -> Image& {
        // A position past the last button means the last button: with two buttons, position 3
        // lights the outline at 1.
        return *_categoriesButtons.at(std::min<std::size_t>(position, _categoriesButtons.size() - 1)).Outline;
    };
    tween::Fade(outlineAt(PositionOf(oldCategory)), 0, AnimationTime);
    tween::Fade(outlineAt(PositionOf(newCategory)), 1, AnimationTime);
}

// Sets every outline, whatever was lit before, so it needs no old position. A position that
// matches no tab fades them all out.
void ShopUI::HighlightTab(int position) {
    for (std::size_t index = 0; index < _categoriesButtons.size(); ++index) {
        Image& outline = *_categoriesButtons[index].Outline;
        // An earlier fade has to stop first, or the two would pull the same outline to different
        // values.
        tween::Kill(outline);
        tween::Fade(outline, static_cast<int>(index) == position ? 1 : 0, AnimationTime);
    }
}

// True when the player owns the model, it is below its highest level and the wallet covers the
// next upgrade. Consumables and money have no model record and give false.
bool ShopUI::CanBeUpgraded(const GoodData& good) {
    SaveData& data = SaveSystem::Data();
    const ShopCategoryData* models = data.Shop.GetData(good.Category);
    if (!models) return false;
    const int model = good.Good.ModelNumber;
    if (!models->GetIsOpenForModel(model) || models->IsModelOnMax(model)) return false;
    // Once the model with the IAP number is open, the basic one no longer calls for an upgrade.
    if (model == 0 && models->GetIsOpenForModel(GlobalConstants::IAPModelNumber)) return false;
    // The price is looked up by the level the model has now. The check for the highest level above
    // keeps a finished model from getting here.
    return data.Resources.IsEnoughCurrency(good.Upgrade.GetPriceForLevel(models->GetModelLevel(model)));
}

void ShopUI::UpdateUpgradeArrows() {
    const bool isCompleted = SaveSystem::Data().Tutorial.IsCompleted;
    for (const ShopCategoryButton& button : _categoriesButtons) {
        if (!button.UpgradeArrow) continue;
        // An arrow needs a tool tab, a completed tutorial and at least one good that can be
        // upgraded. A tab with no goods listed shows none.
        const bool isShown =
            IsTool(button.Category) && isCompleted && std::ranges::any_of(button.UpgradedGoods, &ShopUI::CanBeUpgraded);
        button.UpgradeArrow->SetActive(isShown);
    }
}

void ShopUI::SetupForTutorial() {
    if (!Tutorial::IsUnderWay()) return;
    for (const ShopCategoryButton& button : _categoriesButtons) button.Container->SetActive(false);
    // OnUpdateTutorialState brings this button back at the ExitShop step; it leaves the tabs and
    // the extra-money button hidden.
    if (_exitButton) _exitButton->Owner().SetActive(false);
    if (_extraMoneyButton) _extraMoneyButton->Owner().SetActive(false);
}

void ShopUI::OnUpdateTutorialState(const TutorialStateSetting& step) {
    if (step.State == TutorialStates::ExitShop && _exitButton) _exitButton->Owner().SetActive(true);
}

// The money overlay

void CurrencyShopUI::OnEnable() {
    // The base class connects the tabs and the wallet, which the overlay needs as well.
    ShopUI::OnEnable();
    Listen(Shop::OnNotEnoughCurrency, &CurrencyShopUI::OnNotEnoughCurrency);
    // The base's buildings and the laboratory send the player here too when the wallet falls short.
    Listen(CampResourceHouse::OnNotEnoughCurrency, &CurrencyShopUI::OnNotEnoughCurrency);
    Listen(CampLivingHouse::OnNotEnoughCurrency, &CurrencyShopUI::OnNotEnoughCurrency);
    Listen(CampEnergyGenerator::OnNotEnoughCurrency, &CurrencyShopUI::OnNotEnoughCurrency);
    Listen(SequoraUpgradeZone::OnNotEnoughCurrency, &CurrencyShopUI::OnNotEnoughCurrency);
    Listen(Laboratory::OnNotEnoughCurrency, &CurrencyShopUI::OnNotEnoughCurrency);
    // The extra-money button pressed inside a shop asks for the packs rather than an offer.
    Listen(SpecialOffers::OnCallToOpenCurrencyShop, &CurrencyShopUI::OnNotEnoughCurrency);
    Listen(CurrencyShopStation::OnEnterCurrencyShop, &CurrencyShopUI::OnEnterCurrencyShop);
}

void CurrencyShopUI::Start() { Initialize(); }

// Goes by the shop's state and not by the panel's alpha, so a fade still running doesn't matter.
bool CurrencyShopUI::IsShown() const { return _currencyShop->IsOpen(); }

void CurrencyShopUI::Show(ResourceTypes type) {
    // Ends a fade-out left by Hide, which would otherwise work against the fade-in when the
    // overlay is reopened quickly.
    tween::Kill(*_panelGroup);
    _panelGroup->SetTakesInput(true);
    // Real time lets the fade run even while game time stands still.
    tween::Fade(*_panelGroup, 1, OverlayFadeTime).OnRealTime();
    UpdateWallet();
    _currencyShop->Open();
    // The resource's enum value serves as the tab's position, so the order of the overlay's tabs
    // must match ResourceTypes.
    _currencyShop->OnCategoryButtonClick(static_cast<int>(type));
}

void CurrencyShopUI::Hide() {
    tween::Kill(*_panelGroup);
    // Input stops at once, so that no press lands on a pack while the panel fades.
    _panelGroup->SetTakesInput(false);
    tween::Fade(*_panelGroup, 0, OverlayFadeTime).OnRealTime();
    _currencyShop->Close();
}

void CurrencyShopUI::OnEnterCurrencyShop() {
    // False marks a visit from the money counter, true an opening on a shortfall or from the
    // extra-money button. OnExitButtonClicked passes it on to the listeners.
    _isOpenThroughShop = false;
    Show(ResourceTypes::SoftCurrency);
}

void CurrencyShopUI::OnNotEnoughCurrency(ResourceTypes type) {
    _isOpenThroughShop = true;
    Show(type);
}

void CurrencyShopUI::OnExitButtonClicked() {
    if (_exitButton) tween::PunchScale(_exitButton->Owner(), {.Strength = Vec3(0.05f), .Duration = 0.2f});
    if (const auto vibration = VibrateSystem::Instance()) vibration->TryToTaptic(TapticTypes::Click);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    // Raised before Hide, so listeners run while the overlay is still open. The money counter ends
    // its visit on this event.
    OnExitCurrencyShopButtonClicked.Raise(_isOpenThroughShop);
    Hide();
}

} // namespace sequora
