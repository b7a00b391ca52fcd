/*
 * Shows one store's stock, purchase prices and next level, and passes clicks on as events.
 * Initialize must come first, since it sets the settings pointer that every refresh reads. Nothing
 * here takes money or changes the save: that is left to whoever listens to the buy events, and
 * UpdateData redraws from the save it is given.
 */
#include "zones/camp/camp_house_resource_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "foundation/save/save_data.h"
#include "zones/camp/camp_resource_house.h"

using namespace engine;

namespace sequora {

void CampHouseResourceUI::Initialize(const CampHouseResourceSettingsSO& settings, const SaveData& data,
                                     int consumeSpeed) {
    _settings = &settings;
    _consumeSpeed = consumeSpeed;
    CampUpgradeUI::Initialize(Format("Cursor_CampResource_{0}", settings.Type));
    SetLine(1, Format("{0}: {1} / {2}", Localize("CampHouseResourceUI_ConsumeSpeed"), consumeSpeed,
                      Localize("CampHouseResourceUI_Day")));
    UpdateData(data);
}

void CampHouseResourceUI::UpdateData(const SaveData& data) {
    UpdateResources(data);
    UpdateButtons(data);
}

void CampHouseResourceUI::UpdateResources(const SaveData& data) {
    const int amount = data.Camp.GetResource(_settings->Type);
    const int capacity = _settings->StockSize(data.Camp.GetResourceLevel(_settings->Type));
    // Full is tested first, so a full store shows the full colour even when its room is below the
    // nightly need. With room 10 and need 5, a stock of 10 is full, 3 is short, and 5 to 9 are
    // enough.
    const Color color = amount == capacity ? _maxEnoughColor : amount < _consumeSpeed ? _notEnoughColor : _enoughColor;
    SetLine(0, Format("{0}: <color={1}>{2}</color> / {3}", Localize("CampHouseResourceUI_Stock"), color.ToHex(), amount,
                      capacity));
}

void CampHouseResourceUI::UpdateButtons(const SaveData& data) {
    const CampResourceTypes type = _settings->Type;
    const int level = data.Camp.GetResourceLevel(type);
    const int amount = data.Camp.GetResource(type);
    const int capacity = _settings->StockSize(level);
    // The fill costs the unit price times the free room: at 20 a unit with 7 of 10 in stock, 20 *
    // 3 = 60. A full store gives 0, but then both buttons are off.
    _oneItemPrice = _settings->ResourcePrice;
    // A fill is always priced in the soft currency.
    _allItemPrice = CurrencyData::Soft(_oneItemPrice.Amount * (capacity - amount));
    const bool hasRoom = amount < capacity;
    _buyItemButton->SetInteractable(hasRoom);
    _buyAllButton->SetInteractable(hasRoom);
    _buyItemButtonPrice->SetText(PriceText(hasRoom ? std::optional(_oneItemPrice) : std::nullopt));
    _buyAllButtonPrice->SetText(PriceText(hasRoom ? std::optional(_allItemPrice) : std::nullopt));
    const bool isAtTop = ShowUpgrade({.Level = level,
                                      .MaxLevel = _settings->MaxLevel,
                                      .Prices = &_settings->UpgradePrices,
                                      .HasEnergy = data.Camp.IsEnoughGeneratorEnergy(data)});
    if (isAtTop) OnUpgradeCampResourceToMax.Raise(type);
}

void CampHouseResourceUI::OnEnable() {
    CampUpgradeUI::OnEnable();
    Listen(_buyItemButton->OnClick, &CampHouseResourceUI::OnBuyItemClick);
    Listen(_buyAllButton->OnClick, &CampHouseResourceUI::OnBuyAllClick);
}

void CampHouseResourceUI::OnDisable() {
    CampUpgradeUI::OnDisable();
    // Stops the tweens on the buttons, so that none runs on after the panel is disabled.
    tween::Kill(_buyItemButton->Owner());
    tween::Kill(_buyAllButton->Owner());
}

void CampHouseResourceUI::OnBuyItemClick() {
    OnBuyItemClicked.Raise(_oneItemPrice);
    Press(_buyItemButton->Owner());
}

void CampHouseResourceUI::OnBuyAllClick() {
    // Sends the price stored by the last UpdateButtons, so the panel must be refreshed after each
    // change of stock to keep it true.
    OnBuyAllClicked.Raise(_allItemPrice);
    Press(_buyAllButton->Owner());
}

} // namespace sequora
