/*
 * Looks up bag items by key and draws random ones by kind. Check sets the ground for both: with
 * unique keys a lookup has one answer, and with an item of each kind neither the fallback nor a
 * draw meets an empty list.
 */
#include "npc/baggage/baggage_items_list.h"

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>
#include <set>

namespace sequora {

const BaggageItemsList& BaggageItemsList::Load() { return engine::LoadSettings<BaggageItemsList>("npc/baggage_items"); }

void BaggageItemsList::Check(const engine::JsonIn& in) const {
    for (const BaggageTypes kind : {BaggageTypes::Default, BaggageTypes::Contraband})
        in.Require(std::ranges::count(Items, kind, &BaggageCollectableSO::BaggageType) >= 1, "Items",
                   "must hold at least one ordinary and one contraband item");
    std::set<std::string> keys;
    // The insert reports false for a key already in the set, so one pass finds both empty and
    // repeated keys.
    for (const BaggageCollectableSO& item : Items) {
        in.Require(!item.Key.empty() && keys.insert(item.Key).second, "Items", "must each have a key of their own");
        in.Require(!item.Model.empty(), "Items", "must each have a model");
        in.Require(item.ConfiscateReward.Amount >= 0 && item.ConfiscateDefaultDetectedReward.Amount >= 0 &&
                       item.ConfiscateRewardNotDetected.Amount >= 0,
                   "Items", "must not have negative amounts: whether one pays or costs is the item's kind");
    }
    in.Require(NotConfiscateContrabandPenalty.Amount >= 0, "NotConfiscateContrabandPenalty", "must not be negative");
}

const BaggageCollectableSO& BaggageItemsList::GetItemByKey(const std::string& key) const {
    const auto found = std::ranges::find(Items, key, &BaggageCollectableSO::Key);
    return found == Items.end() ? Items.front() : *found;
}

// Tells a real match from the fallback, which GetItemByKey's result alone can't show.
bool BaggageItemsList::HasItem(const std::string& key) const {
    return std::ranges::find(Items, key, &BaggageCollectableSO::Key) != Items.end();
}

// Splits the items of the wanted kind into those outside the memory and all of them, then draws
// evenly from the first group if it has any. With seven ordinary items of which six were just
// drawn, the seventh is certain.
const BaggageCollectableSO& BaggageItemPicker::GetRandomItem(BaggageTypes kind) {
    const auto isRecent = [this](const BaggageCollectableSO& item) {
        return std::ranges::find(_lastUsedItems, item.Key) != _lastUsedItems.end();
    };
    // Pointers into the list's own items, so the list must not change during the draw; the result
    // refers to the same entry.
    std::vector<const BaggageCollectableSO*> fresh;
    std::vector<const BaggageCollectableSO*> all;
    for (const BaggageCollectableSO& item : _list.Items) {
        if (item.BaggageType != kind) continue;
        all.push_back(&item);
        if (!isRecent(item)) fresh.push_back(&item);
    }
    // A kind with no more items than the memory holds repeats itself.
    const std::vector<const BaggageCollectableSO*>& pool = fresh.empty() ? all : fresh;
    const BaggageCollectableSO& pick = *pool[engine::Random().Range(0, static_cast<int>(pool.size()))];
    // One memory serves both kinds, so drawing contraband also pushes ordinary items out of it.
    _lastUsedItems.push_back(pick.Key);
    while (_lastUsedItems.size() > Memory) _lastUsedItems.pop_front();
    return pick;
}

} // namespace sequora
