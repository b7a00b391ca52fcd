#pragma once

#include "foundation/money/currency_data.h"
#include "player/stations/mini_game.h"
#include "zones/camp/camp_types.h"

#include <vector>

namespace engine {
class AudioSource;
class JsonIn;
} // namespace engine

namespace sequora {

class CampHouseResourceUI;
class CampZone;
struct CampZoneSaveData;
struct SaveData;

/// One store's supply, price and room: settings/zones/camp_store_KIND.json.
struct CampHouseResourceSettingsSO {
    CampResourceTypes Type = CampResourceTypes::Aid;
    /// Of one unit.
    CurrencyData ResourcePrice;
    /// Units held at level 0.
    int StartSize = 6;
    int ExtraSizePerLevel = 3;
    int MaxLevel = 3;
    /// Shelves standing at level 0; each level puts up one more.
    int StartShelfAmount = 2;
    /// The step from level i at index i.
    std::vector<CurrencyData> UpgradePrices;
    ENGINE_FIELDS(Type, ResourcePrice, StartSize, ExtraSizePerLevel, MaxLevel, StartShelfAmount, UpgradePrices)

    static const CampHouseResourceSettingsSO& Load(CampResourceTypes type);
    void Check(const engine::JsonIn& in) const;

    int StockSize(int level) const { return StartSize + level * ExtraSizePerLevel; }
};

/// A camp store of aid, food or water. The player buys a unit, fills it, or buys a level for more room while the
/// generator has energy to spare; the camp's night takes from it. Its shelves show its level, its crates the units
/// held, and a marker over it warns when it will not last the coming night.
class CampResourceHouse final : public MiniGame {
public:
    static inline engine::Event<CampResourceTypes> OnEnterResourceHouse;
    /// One or more units were bought.
    static inline engine::Event<> OnBuyCampResource;
    /// A level was bought.
    static inline engine::Event<> OnUpgradeCampResource;
    static inline engine::Event<ResourceTypes> OnNotEnoughCurrency;

    /// On an object at the store's anchor, the middle of its floor with the open front towards +Z.
    static CampResourceHouse& Build(engine::Object& object, const CampHouseResourceSettingsSO& settings);

    CampResourceHouse() : MiniGame(MiniGames::CampResource) {}

    CampResourceTypes ResourceType() const { return _settings->Type; }
    const CampHouseResourceSettingsSO& Settings() const { return *_settings; }
    int StockSize() const;

    /// After a load or a purchase: shelves, units and the warning.
    void UpdateData(CampZone& zone, CampZoneSaveData& camp);
    bool IsWarningShown() const;

    bool TryToEnterMiniGame() override;
    std::string GetCursorText() const override;

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    void OnBuyItemClicked(CurrencyData price);
    void OnBuyAllClicked(CurrencyData price);
    void OnUpgradeClicked(CurrencyData price);
    /// Pays, and on success adds that many units.
    void Buy(CurrencyData price, int units);
    void AfterPurchase(SaveData& data, int unitsBefore);

    const CampHouseResourceSettingsSO* _settings = nullptr;
    std::vector<engine::Handle<engine::Object>> _shelfes;
    std::vector<engine::Handle<engine::Object>> _resources;
    engine::Handle<engine::Object> _attentionObject;
    engine::Handle<engine::AudioSource> _audio;

    engine::Handle<CampZone> _zone;
    std::vector<engine::Subscription> _panelSubscriptions;
};

} // namespace sequora
