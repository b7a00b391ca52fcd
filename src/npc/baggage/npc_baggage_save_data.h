#pragma once

#include "engine/core/fields.h"

#include <string>
#include <vector>

namespace sequora {

struct BaggageItemSaveData {
    /// The item's collectable key.
    std::string Key;
    /// It bears fingerprints that show under ultraviolet light.
    bool HasVirus = false;
    ENGINE_FIELDS(Key, HasVirus)

    bool operator==(const BaggageItemSaveData&) const = default;
};

/// An NPC's bag.
struct NPCBaggageSaveData {
    /// In the order in which they leave the bag.
    std::vector<BaggageItemSaveData> Items;
    bool HasBaggage = false;
    ENGINE_FIELDS(Items, HasBaggage)

    NPCBaggageSaveData() = default;
    /// With no items there is no bag.
    explicit NPCBaggageSaveData(std::vector<BaggageItemSaveData> items)
        : Items(std::move(items)), HasBaggage(!Items.empty()) {}

    void AddItem(BaggageItemSaveData item) {
        Items.push_back(std::move(item));
        HasBaggage = true;
    }
    /// A bag that was emptied by confiscation is still carried.
    void UpdateBaggage(std::vector<BaggageItemSaveData> items) { Items = std::move(items); }
};

} // namespace sequora
