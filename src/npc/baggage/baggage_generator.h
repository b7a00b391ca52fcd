#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "npc/baggage/baggage_items_list.h"
#include "npc/baggage/npc_baggage_save_data.h"
#include "npc/health/health_status_data.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct PredefinedQueueSO;

/// settings/npc/baggage.json: who carries a bag, and what is in it.
struct BaggageGeneratorSO {
    /// The first day on which anyone carries a bag.
    int MinDayToAddBaggage = 4;
    /// Share of the queue that may carry one.
    float MaxPartOfQueueWithBaggage = 0.5f;
    /// Per place, added up over the places that have none yet.
    float ChanceToSpawnBaggage = 1;
    /// Items in a bag, both ends included.
    engine::Vec2 BaggageItemsAmountRange{2, 8};
    float ChanceToAddContraband = 0.8f;
    /// Contraband allowed in one bag, as a share of the queue's size.
    float MaxPartOfBaggageAsContraband = 0.75f;
    ENGINE_FIELDS(MinDayToAddBaggage, MaxPartOfQueueWithBaggage, ChanceToSpawnBaggage, BaggageItemsAmountRange,
                  ChanceToAddContraband, MaxPartOfBaggageAsContraband)

    static const BaggageGeneratorSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// The most items that any bag may hold.
    int MaxItems() const { return static_cast<int>(BaggageItemsAmountRange.y) + 1; }
};

/// Packs the bags of a day's queue, place by place. Someone infected with fingerprints always carries one: the
/// fingerprints are on one of its items, and the body shows nothing.
class BaggageGenerator {
public:
    BaggageGenerator(const BaggageGeneratorSO& settings, const BaggageItemsList& items)
        : _settings(settings), _picker(items) {}

    /// May clear the symptoms of a record whose infection moves onto a bag.
    std::vector<NPCBaggageSaveData> GenerateBaggage(int dayNumber, std::vector<HealthStatusData>& statuses);
    /// Only the places that the day's script gives a bag carry one.
    static std::vector<NPCBaggageSaveData> GeneratePredefinedBaggage(const PredefinedQueueSO& queue, int places);

private:
    NPCBaggageSaveData Pack(int queueSize, bool hasFingerprints);

    const BaggageGeneratorSO& _settings;
    BaggageItemPicker _picker;
};

} // namespace sequora
