#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "npc/health/health_status_data.h"
#include "npc/queue/bribe_data.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct PredefinedQueueSO;

/// settings/npc/bribes.json.
struct BribeGeneratorSO {
    /// Added up place by place, so that the back of the line is likelier to pay.
    float BribeChance = 0.05f;
    /// Truncated, and then multiplied.
    engine::Vec2 BribeRandomSize{1, 5};
    int BribeMultiplier = 100;
    /// What the first authored bribe of a new game always is.
    int FirstBribeValue = 1500;
    ENGINE_FIELDS(BribeChance, BribeRandomSize, BribeMultiplier, FirstBribeValue)

    static const BribeGeneratorSO& Load();
    void Check(const engine::JsonIn& in) const;

    int RandomAmount() const;
};

/// At most one person of a generated queue offers money, and never a healthy one, who has nothing to hide.
class BribeGenerator {
public:
    explicit BribeGenerator(const BribeGeneratorSO& settings) : _settings(settings) {}

    std::vector<BribeData> GenerateBribes(const std::vector<HealthStatusData>& statuses) const;
    /// Until the player has taken a first bribe, an authored one is always the same sum.
    std::vector<BribeData> GeneratePredefinedBribes(const PredefinedQueueSO& queue, bool isFreeBribeCollected) const;

private:
    const BribeGeneratorSO& _settings;
};

} // namespace sequora
