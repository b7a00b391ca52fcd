/*
 * Decides which places of a queue offer a bribe and how much. Both generators return one entry per
 * person in the order of their input, so an index stands for the same place in both lists.
 * Generated queues draw against a chance that rises along the line, while authored queues follow
 * their own flags.
 */
#include "npc/queue/bribe_generator.h"

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "npc/queue/predefined_days.h"

namespace sequora {

const BribeGeneratorSO& BribeGeneratorSO::Load() { return engine::LoadSettings<BribeGeneratorSO>("npc/bribes"); }

void BribeGeneratorSO::Check(const engine::JsonIn& in) const {
    in.Require(BribeRandomSize.x >= 1 && BribeRandomSize.x <= BribeRandomSize.y, "BribeRandomSize",
               "must start at 1 or above and not run backwards");
    in.Require(BribeMultiplier > 0, "BribeMultiplier", "must be above 0");
}

// The 1 added to the upper end makes up for the truncation, so that the top value can come up too.
// With the defaults, a draw of 3.7 becomes 3 and yields 300.
int BribeGeneratorSO::RandomAmount() const {
    return BribeMultiplier * static_cast<int>(engine::Random().Range(BribeRandomSize.x, BribeRandomSize.y + 1));
}

std::vector<BribeData> BribeGenerator::GenerateBribes(const std::vector<HealthStatusData>& statuses) const {
    std::vector<BribeData> bribes;
    float chance = 0;
    bool isOffered = false;
    for (const HealthStatusData& health : statuses) {
        // Grows for healthy people too, so the chance depends on the place alone. At 0.05 per
        // place, the first has 0.05 and the tenth 0.5.
        chance += _settings.BribeChance;
        BribeData bribe;
        if (!health.IsHealthy() && !isOffered && chance > engine::Random().Value()) {
            bribe = {.HasBribe = true, .Amount = _settings.RandomAmount()};
            isOffered = true;
        }
        // Added even without an offer, to keep the indices in line with the statuses.
        bribes.push_back(bribe);
    }
    return bribes;
}

std::vector<BribeData> BribeGenerator::GeneratePredefinedBribes(const PredefinedQueueSO& queue,
                                                                bool isFreeBribeCollected) const {
    std::vector<BribeData> bribes;
    for (const PredefinedNPCData& npc : queue.NPC) {
        if (!npc.HasPredefinedBribe)
            bribes.emplace_back();
        else
            bribes.push_back({.HasBribe = true,
                              .Amount = isFreeBribeCollected ? _settings.RandomAmount() : _settings.FirstBribeValue});
    }
    return bribes;
}

} // namespace sequora
