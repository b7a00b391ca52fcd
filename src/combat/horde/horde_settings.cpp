/*
 * Loads and checks the horde's two settings structs and turns their numbers into values for one
 * fight or one zombie. Wave sizes and health change linearly with the fight's level, between a
 * floor of 1 and a configured maximum. The other getters interpolate, look up a row by distance or
 * draw at random. The checks uphold what the getters rely on, such as rows that exist and are
 * sorted.
 */
#include "combat/horde/horde_settings.h"

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>
#include <cmath>

namespace sequora {
namespace {

/// Within the limits, and never below the floor, even where the limit is lower.
template <class T> T ClampFloorFirst(T value, T low, T high) { return std::max(low, std::min(value, high)); }

} // namespace

const HordeSpawnerSettingsSO& HordeSpawnerSettingsSO::Load() {
    return engine::LoadSettings<HordeSpawnerSettingsSO>("combat/horde");
}

void HordeSpawnerSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(!ZombieTemplates.empty(), "ZombieTemplates", "must not be empty");
    in.Require(MaxSpawnSize >= 1, "MaxSpawnSize", "must be at least 1");
    in.Require(MaxFinalWaveSize >= 1, "MaxFinalWaveSize", "must be at least 1");
    in.Require(MaxHealth >= 1, "MaxHealth", "must be at least 1");
    in.Require(MaxSimultaneousZombies >= 1, "MaxSimultaneousZombies", "must be at least 1");
    in.Require(UpdateNavAgentInterval > 0, "UpdateNavAgentInterval", "must be above 0");
    in.Require(SpawnInterval.x >= 0 && SpawnInterval.y >= 0, "SpawnInterval", "must not be negative");
    // One condition covers three fields, so a failure in any of them is reported under the first
    // one's name.
    in.Require(HideBodyDuration >= 0 && HideBodyDelay >= 0 && DespawnFxDelay >= 0, "HideBodyDuration",
               "and the other delays must not be negative");
}

int HordeSpawnerSettingsSO::GetSpawnSize(int level) const {
    // With the defaults, level 3 gives 50 + 3 * 10 = 80, and from level 5 on the maximum of 100
    // holds.
    return ClampFloorFirst(DefaultZombiesToSpawn + level * ExtraZombiesToSpawnPerFightNumber, 1, MaxSpawnSize);
}

int HordeSpawnerSettingsSO::GetFinalSize(int level) const {
    return ClampFloorFirst(FinalWaveSize + level * ExtraFinalSizePerFightNumber, 1, MaxFinalWaveSize);
}

float HordeSpawnerSettingsSO::GetHealth(int level) const {
    return ClampFloorFirst(Health + ExtraHealthPerFightNumber * static_cast<float>(level), 1.0f, MaxHealth);
}

float HordeSpawnerSettingsSO::GetSpawnInterval(float coefficient) const {
    // Clamped so that the result stays between the two ends of SpawnInterval. With the defaults, a
    // coefficient of 0.5 gives 1.5 + 0.5 * (0.5 - 1.5) = 1 second.
    const float share = std::clamp(coefficient, 0.0f, 1.0f);
    return SpawnInterval.x + share * (SpawnInterval.y - SpawnInterval.x);
}

const HordeZombieSettingsSO& HordeZombieSettingsSO::Load() {
    return engine::LoadSettings<HordeZombieSettingsSO>("combat/horde_zombie");
}

void HordeZombieSettingsSO::Check(const engine::JsonIn& in) const {
    // GetAgentSettings falls back on the last row, which an empty table would not have.
    in.Require(!AgentSettings.empty(), "AgentSettings", "must hold at least one row");
    // GetAgentSettings stops at the first row past the distance, and that is the closest one only
    // if the rows ascend.
    in.Require(std::ranges::is_sorted(AgentSettings, {}, &HordeZombieMovementOptimizationData::Distance),
               "AgentSettings", "must be ordered by growing Distance");
    in.Require(DeathState.x <= DeathState.y, "DeathState", "must not run backwards");
    in.Require(MoveSpeed > 0 && UpdateAttackCooldown > 0 && UpdateTargetCooldown > 0, "MoveSpeed",
               "and the cooldowns must be above 0");
    in.Require(DistanceToAttack > 0, "DistanceToAttack", "must be above 0");
    in.Require(GaitCount >= 1, "GaitCount", "must be at least 1");
}

const HordeZombieMovementOptimizationData& HordeZombieSettingsSO::GetAgentSettings(float distance) const {
    // The comparison is strict, so a distance equal to a row's own goes to the next row. With rows
    // at 25 and 100, a distance of 25 gives the second row, and so does 400, through the fallback.
    const auto row = std::ranges::find_if(AgentSettings, [&](const auto& data) { return data.Distance > distance; });
    return row != AgentSettings.end() ? *row : AgentSettings.back();
}

float HordeZombieSettingsSO::GetRandomOffset() const { return engine::Random().Range(MoveAwayDistanceRandomOffset); }

float HordeZombieSettingsSO::GetRandomDuration() const {
    return engine::Random().Range(MoveAwayDistanceRandomDuration);
}

int HordeZombieSettingsSO::GetDeathState() const {
    // The draw may land on the very top of its range, one past the last state.
    const int drawn = static_cast<int>(engine::Random().Range(DeathState.x, DeathState.y + 1));
    // Cutting off the fraction gives each state an equal stretch of the draw: for 2 to 4 the range
    // is 2 to 5, so 2.7 gives 2 and 4.9 gives 4, while a draw of exactly 5 is brought back to 4.
    return std::clamp(drawn, static_cast<int>(DeathState.x), static_cast<int>(DeathState.y));
}

} // namespace sequora
