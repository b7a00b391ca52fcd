#pragma once

#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"
#include "npc/baggage/baggage_types.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One thing that a bag may hold: its model, what it is, and what taking it from its owner pays or costs.
struct BaggageCollectableSO {
    /// Names it in the bag's record and in the wallet's collection.
    std::string Key;
    /// The model on the table, under content/props/.
    std::string Model;
    /// Lies at the landing point's yaw plus TargetAngle, rather than at a random angle.
    bool NotUseRandomRotation = false;
    float TargetAngle = 45;
    BaggageTypes BaggageType = BaggageTypes::Default;
    /// Contraband: the reward. An ordinary item: what confiscating it costs.
    CurrencyData ConfiscateReward;
    /// An ordinary item whose fingerprints were found: the reward.
    CurrencyData ConfiscateDefaultDetectedReward;
    /// Any item whose fingerprints were not found yet.
    CurrencyData ConfiscateRewardNotDetected;
    /// The laboratory has a use for it.
    bool IsLabCollectable = false;
    ENGINE_FIELDS(Key, Model, NotUseRandomRotation, TargetAngle, BaggageType, ConfiscateReward,
                  ConfiscateDefaultDetectedReward, ConfiscateRewardNotDetected, IsLabCollectable)

    bool IsContraband() const { return BaggageType == BaggageTypes::Contraband; }
    /// The strings key of its name: "Baggage_" and the key.
    std::string NameKey() const { return "Baggage_" + Key; }
};

/// settings/npc/baggage_items.json: everything that bags hold, and the fine for contraband let through.
struct BaggageItemsList {
    std::vector<BaggageCollectableSO> Items;
    /// Per contraband item that came out of a bag and went back into it.
    CurrencyData NotConfiscateContrabandPenalty;
    ENGINE_FIELDS(Items, NotConfiscateContrabandPenalty)

    static const BaggageItemsList& Load();
    void Check(const engine::JsonIn& in) const;

    /// The key must be one of the list's; a key that the content has dropped gives the first item.
    const BaggageCollectableSO& GetItemByKey(const std::string& key) const;
    bool HasItem(const std::string& key) const;
};

/// Draws bag items of a kind, avoiding the last six drawn, so that two bags in a row rarely look alike. The memory
/// lasts as long as the program.
class BaggageItemPicker {
public:
    static constexpr std::size_t Memory = 6;

    explicit BaggageItemPicker(const BaggageItemsList& list) : _list(list) {}
    const BaggageCollectableSO& GetRandomItem(BaggageTypes kind);

private:
    const BaggageItemsList& _list;
    std::deque<std::string> _lastUsedItems;
};

} // namespace sequora
