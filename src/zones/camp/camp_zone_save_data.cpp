/*
 * Answers questions about the camp's saved buildings and stock. The reads leave the maps
 * unchanged, while UseResource may add an entry. The generator's load is worked out afresh from
 * the current levels at each call.
 */
#include "zones/camp/camp_zone_save_data.h"

#include "engine/core/enum.h"
#include "engine/core/lists.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"

namespace sequora {
namespace {

// Houses 0 to 2, the keys LivingHouses starts with; a further house would add places but no load.
constexpr int LivingHouseCount = 3;

} // namespace

int CampZoneSaveData::GetExtraLivingSize() const {
    int size = 0;
    for (const auto& [number, house] : LivingHouses) size += house.Level;
    return size;
}

int CampZoneSaveData::GetLivingLevel(int number) const { return engine::ValueOrDefault(LivingHouses, number).Level; }

int CampZoneSaveData::GetResourceLevel(CampResourceTypes type) const {
    return engine::ValueOrDefault(Resources, type).Level;
}

int CampZoneSaveData::GetResource(CampResourceTypes type) const {
    return engine::ValueOrDefault(Resources, type).Amount;
}

void CampZoneSaveData::UseResource(CampResourceTypes type, int amount) {
    // A store without an entry gets an empty one and loses nothing, so its amount stays 0.
    const auto [store, isNew] = Resources.try_emplace(type);
    if (!isNew) store->second.Amount -= amount;
}

int CampZoneSaveData::GetGeneratorLoad(const SaveData& data) const {
    int load = data.Sequora.Size;
    for (const CampResourceTypes type : engine::EnumValues<CampResourceTypes>)
        load += GlobalConstants::ResourceDefaultGeneratorLoad + GetResourceLevel(type);
    // Houses at level 0 draw too: levels 1, 0 and 2 cost three base loads plus 3.
    for (int house = 0; house < LivingHouseCount; ++house)
        load += GlobalConstants::CampDefaultGeneratorLoad + GetLivingLevel(house);
    return load;
}

} // namespace sequora
