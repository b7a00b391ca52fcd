#pragma once

#include "foundation/money/currency_data.h"
#include "player/stations/mini_game.h"

#include <vector>

namespace engine {
class AudioSource;
class Image;
class JsonIn;
class Text;
} // namespace engine

namespace sequora {

class CampZone;
struct SaveData;

/// The generator's sizes and prices: settings/zones/camp_generator.json.
struct EnergyGeneratorSettingsSO {
    /// Units at level 0.
    int StartSize = 0;
    /// Units at the top level; each level adds one.
    int MaximumSize = 0;
    /// The step from level i at index i.
    std::vector<CurrencyData> UpgradePrices;
    ENGINE_FIELDS(StartSize, MaximumSize, UpgradePrices)

    static const EnergyGeneratorSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The camp's generator caps the base: every store and house level and every place of the Sequora pen draws a unit
/// on top of a fixed load, and those upgrades are offered only while a unit is spare. Its own levels add a unit
/// each. It hums, its fan turns, and a counter on it shows the load against its size.
class CampEnergyGenerator final : public MiniGame {
public:
    static inline engine::Event<> OnUpgradeEnergyGenerator;
    static inline engine::Event<ResourceTypes> OnNotEnoughCurrency;
    /// At every refresh of its panel at the top level.
    static inline engine::Event<> OnUpgradeGeneratorToMax;

    /// On an object at the generator's slab; `campZone` gives its icon.
    static CampEnergyGenerator& Build(engine::Object& object, CampZone& campZone);

    CampEnergyGenerator() : MiniGame(MiniGames::EnergyGenerator) {}

    /// Sets the saved size from the level, and redraws the counter.
    void UpdateData(SaveData& data);
    const engine::Text& Counter() const { return *_energyCounter; }

    bool TryToEnterMiniGame() override;

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    void OnUpgradeClicked(CurrencyData price);
    void RefreshPanel();

    engine::Handle<CampZone> _campZone;
    const EnergyGeneratorSettingsSO* _energyConfig = nullptr;
    engine::Handle<engine::Image> _energyIcon;
    engine::Handle<engine::Text> _energyCounter;
    engine::Handle<engine::Object> _model;
    engine::Handle<engine::AudioSource> _audio;
    engine::Subscription _upgradeSubscription;
};

} // namespace sequora
