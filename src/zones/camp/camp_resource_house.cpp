/*
 * Runs a camp store as a station: it opens the panel, takes payment for units or a level, and
 * keeps shelves, crates and the warning marker in step with the save. Stock and level are read
 * from the save data at each use, and the scene objects merely mirror them. A panel button raises
 * an event with its price, the handler pays and changes the save, and AfterPurchase then refreshes
 * the scene first and the panel second. UpdateData has to run before the marker or the panel can
 * reckon the night's need, since it supplies the camp zone.
 */
#include "zones/camp/camp_resource_house.h"

#include "engine/audio/audio_source.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "zones/camp/camp_house_resource_ui.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float SoundHolderLife = 1;
/// A unit that has just arrived drops onto its board.
constexpr float UnitDropTime = 0.35f;
// Added to the crate's local resting height, so the drop ends exactly where the model placed it.
constexpr float UnitDropHeight = 0.25f;

// The enumerator's name in lower case completes the path, so Food gives "zones/camp_store_food";
// renaming an enumerator therefore changes which settings are looked for. The cast to unsigned
// char matters because std::tolower is undefined for negative char values.
std::string SettingsName(CampResourceTypes type) {
    std::string name(EnumName(type));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return "zones/camp_store_" + name;
}

} // namespace

const CampHouseResourceSettingsSO& CampHouseResourceSettingsSO::Load(CampResourceTypes type) {
    return LoadSettings<CampHouseResourceSettingsSO>(SettingsName(type));
}

void CampHouseResourceSettingsSO::Check(const JsonIn& in) const {
    in.Require(StartSize > 0, "StartSize", "must hold at least one unit");
    // Zero is allowed: a level then puts up a shelf without adding room.
    in.Require(ExtraSizePerLevel >= 0, "ExtraSizePerLevel", "must not be negative");
    in.Require(MaxLevel >= 0, "MaxLevel", "must not be negative");
    // Prices are indexed by the level being left, so MaxLevel 3 needs indexes 0, 1 and 2. Extra
    // prices are accepted.
    in.Require(std::ssize(UpgradePrices) >= MaxLevel, "UpgradePrices", "must price every level up to MaxLevel");
    in.Require(ResourcePrice.Amount > 0, "ResourcePrice", "must cost something");
}

// With the default settings a store at level 2 holds 6 + 2 * 3 = 12 units.
int CampResourceHouse::StockSize() const {
    return _settings->StockSize(SaveSystem::Data().Camp.GetResourceLevel(_settings->Type));
}

void CampResourceHouse::UpdateData(CampZone& zone, CampZoneSaveData& camp) {
    // Kept first, because IsWarningShown at the end of this method asks the zone for the coming
    // night's need.
    _zone = zone;
    const int amount = camp.GetResource(_settings->Type);
    const int level = camp.GetResourceLevel(_settings->Type);
    // Level 1 with two starting shelves shows indexes 0 to 2. The loop is bounded by the shelves
    // the model has, so a higher level shows no more than those.
    for (int shelf = 0; shelf < std::ssize(_shelfes); ++shelf)
        _shelfes[shelf]->SetActive(shelf < level + _settings->StartShelfAmount);
    for (int unit = 0; unit < std::ssize(_resources); ++unit) _resources[unit]->SetActive(unit < amount);
    _attentionObject->SetActive(IsWarningShown());
}

void CampResourceHouse::OnEnable() {
    MiniGame::OnEnable();
    // Occupants come and go by day, and the marker follows what the coming night will need.
    Listen(Zone::OnUpdateCapacity, [this](int, int) {
        // The event can come before UpdateData has supplied a zone; the marker then keeps its
        // state.
        if (_zone) _attentionObject->SetActive(IsWarningShown());
    });
}

bool CampResourceHouse::IsWarningShown() const {
    // Water runs out as often as food does, and its store is never marked.
    if (_settings->Type == CampResourceTypes::Water || !_zone) return false;
    // Strictly less: four units for a need of four raise no warning, three do. The need for aid
    // counts the sick alone, so an empty aid store stays unmarked while nobody is ill.
    return SaveSystem::Data().Camp.GetResource(_settings->Type) < _zone->GetConsumeSpeed(_settings->Type);
}

// Nothing bars the visit, not even a full store or an empty purse; payment is tested at each
// purchase.
bool CampResourceHouse::TryToEnterMiniGame() {
    EnterMiniGameSetup();
    return true;
}

std::string CampResourceHouse::GetCursorText() const {
    return Localize(Format("Cursor_CampResource_{0}", _settings->Type));
}

void CampResourceHouse::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    CampHouseResourceUI& panel = UI<CampHouseResourceUI>();
    // Without a zone the need is passed as 0, so the panel can still open.
    panel.Initialize(*_settings, SaveSystem::Data(), _zone ? _zone->GetConsumeSpeed(_settings->Type) : 0);
    // Subscriptions left from an earlier visit go first, so that one click does not reach a
    // handler twice and pay twice.
    _panelSubscriptions.clear();
    _panelSubscriptions.push_back(
        panel.OnBuyItemClicked.Subscribe([this](CurrencyData price) { OnBuyItemClicked(price); }));
    _panelSubscriptions.push_back(
        panel.OnBuyAllClicked.Subscribe([this](CurrencyData price) { OnBuyAllClicked(price); }));
    _panelSubscriptions.push_back(
        panel.OnUpgradeClicked.Subscribe([this](CurrencyData price) { OnUpgradeClicked(price); }));
    OnEnterResourceHouse.Raise(_settings->Type);
}

void CampResourceHouse::OnBuyItemClicked(CurrencyData price) { Buy(price, 1); }

void CampResourceHouse::OnBuyAllClicked(CurrencyData price) {
    // The units that fill the store are counted at the click: room for 9 and a stock of 4 make
    // five. The price is taken as the panel sent it, so both must rest on the same stock.
    Buy(price, StockSize() - SaveSystem::Data().Camp.GetResource(_settings->Type));
}

void CampResourceHouse::Buy(CurrencyData price, int units) {
    SaveData& data = SaveSystem::Data();
    // Payment is the gate: when it fails, the stock stays as it was and only the shortage is
    // announced.
    if (!data.Resources.TryToRemoveCurrency(price)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    // Read before the units are added, so that AfterPurchase knows which crate is the first new
    // one.
    const int before = data.Camp.GetResource(_settings->Type);
    data.Camp.AddResource(_settings->Type, units);
    AfterPurchase(data, before);
    OnBuyCampResource.Raise();
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    if (_audio) _audio->PlayOneShot(AudioClip("camp/restock"));
}

void CampResourceHouse::OnUpgradeClicked(CurrencyData price) {
    SaveData& data = SaveSystem::Data();
    if (!data.Resources.TryToRemoveCurrency(price)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    // The index of the shelf that the new level adds, taken before the level rises: level 0 with
    // two starting shelves gives index 2, the third shelf.
    const int shelf = data.Camp.GetResourceLevel(_settings->Type) + _settings->StartShelfAmount;
    data.Camp.UpgradeResourceZone(_settings->Type);
    // The present stock is passed as the stock before, so the drop loop runs over nothing and only
    // the shelf moves.
    AfterPurchase(data, data.Camp.GetResource(_settings->Type));
    // AfterPurchase has already switched the shelf on; here it is flattened and grows to full
    // height. A model with too few shelves skips this.
    if (shelf < std::ssize(_shelfes)) {
        _shelfes[shelf]->SetLocalScale({1, 0.05f, 1});
        tween::Scale(*_shelfes[shelf], 1, UnitDropTime).SetEase(Ease::OutBack);
    }
    OnUpgradeCampResource.Raise();
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    if (_audio) _audio->PlayOneShot(AudioClip("camp/build"));
}

void CampResourceHouse::AfterPurchase(SaveData& data, int unitsBefore) {
    if (_zone) UpdateData(*_zone, data.Camp);
    // What has just come drops onto its boards.
    const int amount = data.Camp.GetResource(_settings->Type);
    // Going from 4 units to 6 drops crates 4 and 5, the second 0.04 s after the first. Units
    // beyond the model's crates are counted in the save but have nothing to drop.
    for (int unit = std::max(unitsBefore, 0); unit < std::min(amount, static_cast<int>(_resources.size())); ++unit) {
        Object& crate = *_resources[unit];
        // Finishes a drop still running on this crate; otherwise its height in mid-air would be
        // read as the resting place and it would stay raised.
        tween::Complete(crate);
        const Vec3 rest = crate.LocalPosition();
        crate.SetLocalPosition(rest + Vec3(0, UnitDropHeight, 0));
        tween::LocalMove(crate, rest, UnitDropTime).SetEase(Ease::OutBounce).SetDelay(0.04f * (unit - unitsBefore));
    }
    CampHouseResourceUI& panel = UI<CampHouseResourceUI>();
    panel.UpdateResources(data);
    panel.UpdateButtons(data);
}

void CampResourceHouse::OnExitButtonClicked() {
    // Dropped before the visit ends, so the closing panel can no longer reach the purchase
    // handlers.
    _panelSubscriptions.clear();
    FinishMiniGame(true, SoundHolderLife);
}

} // namespace sequora
