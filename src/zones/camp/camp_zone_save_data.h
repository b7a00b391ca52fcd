#pragma once

#include "zones/camp/camp_types.h"
#include "zones/zone_save_data.h"

#include <map>

namespace sequora {

struct SaveData;

struct CampLivingHouseSaveData {
    int Level = 0;
    ENGINE_FIELDS(Level)
};

struct CampResourceSaveData {
    int Level = 0;
    int Amount = 0;
    ENGINE_FIELDS(Level, Amount)
};

/// The camp's buildings and what its stores hold. A building that has no entry reads as level 0 and empty.
struct CampZoneSaveData : ZoneSaveData {
    /// By house number.
    std::map<int, CampLivingHouseSaveData> LivingHouses{{0, {}}, {1, {}}, {2, {}}};
    std::map<CampResourceTypes, CampResourceSaveData> Resources{
        {CampResourceTypes::Aid, {}}, {CampResourceTypes::Food, {}}, {CampResourceTypes::Water, {}}};
    int EnergyGeneratorLevel = 0;
    /// The load that the generator can carry; it sets this at every load.
    int EnergyGeneratorSize = 0;
    ENGINE_FIELDS(Size, LivingHouses, Resources, EnergyGeneratorLevel, EnergyGeneratorSize)

    /// The places that upgrades have added to all the houses.
    int GetExtraLivingSize() const;
    int GetLivingLevel(int number) const;
    int GetResourceLevel(CampResourceTypes type) const;
    int GetResource(CampResourceTypes type) const;

    /// The caller keeps the amount within the store's bounds.
    void AddResource(CampResourceTypes type, int amount) { Resources[type].Amount += amount; }
    void UseResource(CampResourceTypes type, int amount);
    void UpgradeResourceZone(CampResourceTypes type) { ++Resources[type].Level; }
    void UpgradeLivingZone(int number) { ++LivingHouses[number].Level; }
    void UpgradeGenerator() { ++EnergyGeneratorLevel; }

    /// What the stores, the houses and the Sequora zone draw.
    int GetGeneratorLoad(const SaveData& data) const;
    /// There is a spare unit, which any upgrade needs.
    bool IsEnoughGeneratorEnergy(const SaveData& data) const { return GetGeneratorLoad(data) < EnergyGeneratorSize; }
};

} // namespace sequora
