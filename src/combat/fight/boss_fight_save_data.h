#pragma once

#include "engine/core/fields.h"

#include <vector>

namespace sequora {

/// One fight that was won.
struct BossFightData {
    int Day = 0;
    /// Seconds from start to finish.
    int Playtime = 0;
    int Shots = 0;
    ENGINE_FIELDS(Day, Playtime, Shots)
};

struct BossFightSaveData {
    std::vector<BossFightData> DefeatedBossDays;
    /// The base values from which every boss is scaled.
    float LastBossHealth = 300;
    float LastBossArmor = 150;
    ENGINE_FIELDS(DefeatedBossDays, LastBossHealth, LastBossArmor)

    bool IsBossAlreadyDefeated(int dayNumber) const;
    void OnBossDefeated(int day, int playtime, int shots);
};

} // namespace sequora
