/*
 * Loads the numbers behind the queue and turns one random draw into a symptom count. The checks
 * keep the values fit for the generator, which divides by the two dividers and draws within the
 * ranges.
 */
#include "npc/queue/spawn_settings.h"

#include "engine/core/random.h"
#include "engine/storage/settings.h"

namespace sequora {

const SpawnSettingsSO& SpawnSettingsSO::Load() { return engine::LoadSettings<SpawnSettingsSO>("npc/spawn"); }

void SpawnSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(SizeRange.x >= 1 && SizeRange.x <= SizeRange.y && SizeRange.y <= 10, "SizeRange",
               "must lie within 1..10, the points of the queue");
    in.Require(SymptomsRange.x >= 1 && SymptomsRange.x <= SymptomsRange.y, "SymptomsRange",
               "must start at 1 or above and not run backwards");
    in.Require(MaxInfectedAmountDivider > 0, "MaxInfectedAmountDivider", "must be above 0");
    in.Require(MaxHealthyAmountDivider > 0, "MaxHealthyAmountDivider", "must be above 0");
}

// Walks the running sum of the odds. With 0.5, 0.3 and 0.2, a draw of 0.9 passes 0.5 and 0.8 and
// stops at index 2: 3 symptoms for someone turning infected, 3 - 2 = 1 otherwise.
int SpawnSettingsSO::GetSymptomsAmountForDanger(SuspiciousDirections direction) const {
    const float draw = engine::Random().Value();
    float sum = 0;
    for (int index = 0; index < std::ssize(Chances); ++index) {
        sum += Chances[index];
        if (draw < sum)
            return direction == SuspiciousDirections::Infected ? index + 1 : static_cast<int>(Chances.size()) - index;
    }
    // Reached when the draw is not below the whole sum, as can happen with odds that add up to
    // less than 1.
    return 1;
}

const NPCSpawnPositionSettingsSO& NPCSpawnPositionSettingsSO::Load() {
    return engine::LoadSettings<NPCSpawnPositionSettingsSO>("npc/queue");
}

void NPCSpawnPositionSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(SpawnPositionRandomOffset.x >= 0 && SpawnPositionRandomOffset.y >= 0, "SpawnPositionRandomOffset",
               "must not be negative");
    in.Require(CooldownAfterInspection >= 0, "CooldownAfterInspection", "must not be negative");
}

} // namespace sequora
