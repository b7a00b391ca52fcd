/*
 * Changes currency amounts and item counts in two maps and tells listeners through static events.
 * The currency calls that raise an event all end in AddCurrency, which writes through the silent
 * Add first and then announces the new total. Item changes announce the whole map, except for the
 * partial removal, which is silent.
 */
#include "foundation/money/player_resource_data.h"

#include "engine/core/lists.h"

namespace sequora {

int PlayerResourceData::AmountOf(ResourceTypes kind) const { return engine::ValueOrDefault(Resources, kind); }

void PlayerResourceData::AddCurrency(int value, ResourceTypes kind) {
    Add(kind, value);
    OnChangeResource.Raise(kind, static_cast<float>(AmountOf(kind)));
}

void PlayerResourceData::RemoveCurrency(ResourceTypes kind, int value) { AddCurrency(-value, kind); }

// Having exactly the price is enough: with 5 held, a price of 5 leaves 0, while a price of 6
// raises no event.
bool PlayerResourceData::TryToRemoveCurrency(int value, ResourceTypes kind) {
    if (!IsEnoughCurrency(value, kind)) return false;
    RemoveCurrency(kind, value);
    return true;
}

void PlayerResourceData::Add(ResourceTypes kind, int amount) { Resources[kind] += amount; }

void PlayerResourceData::Spend(ResourceTypes kind, int amount) { Resources[kind] -= amount; }

void PlayerResourceData::RemoveCollectableAmount(const std::string& key, int amount) {
    // Looking the key up with find keeps an unknown key from being created. Taking 5 from a count
    // of 2 stores 0, and the entry stays in the map.
    if (const auto entry = Collectables.find(key); entry != Collectables.end())
        entry->second = std::max(entry->second - amount, 0);
}

void PlayerResourceData::AddCollectable(const std::string& key) {
    ++Collectables[key];
    OnChangeCollectables.Raise(Collectables);
}

void PlayerResourceData::RemoveCollectable(const std::string& key) {
    Collectables.erase(key);
    OnChangeCollectables.Raise(Collectables);
}

void PlayerResourceData::ClearCollectables() {
    Collectables.clear();
    OnChangeCollectables.Raise(Collectables);
}

} // namespace sequora
