#pragma once

#include "engine/core/curve.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_agent.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/combat/horde.json: how many come, how fast, how tough, and how their bodies go.
struct HordeSpawnerSettingsSO {
    /// The people of the horde, taken in turn.
    std::vector<std::string> ZombieTemplates{"horde_zombie_1", "horde_zombie_2", "horde_zombie_3", "horde_zombie_4"};
    /// The effects of settings/effects/ that a death throws up, without and with blood.
    std::string ZombieDeathFxTemplate_OFF = "dust";
    std::string ZombieDeathFxTemplate_ON = "blood";
    /// A factor of the interval over the share of the main waves that has come.
    engine::Curve SpawnIntervalCurve{{{0, 1}, {1, 1}}};
    /// Seconds between two zombies with the weakest weapons (x) and the strongest (y).
    engine::Vec2 SpawnInterval{1.5f, 0.5f};
    float UpdateNavAgentInterval = 1;
    int MaxSimultaneousZombies = 20;
    int DefaultZombiesToSpawn = 50;
    int ExtraZombiesToSpawnPerFightNumber = 10;
    int MaxSpawnSize = 100;
    int FinalWaveSize = 10;
    int ExtraFinalSizePerFightNumber = 2;
    int MaxFinalWaveSize = 20;
    float Health = 10;
    float ExtraHealthPerFightNumber = 1;
    float MaxHealth = 30;
    /// A body lies this long, then sinks so deep over so many seconds.
    float HideBodyDelay = 3;
    float HideBodyOffsetY = 0.6f;
    float HideBodyDuration = 1.5f;
    float DespawnFxDelay = 1.5f;
    ENGINE_FIELDS(ZombieTemplates, ZombieDeathFxTemplate_OFF, ZombieDeathFxTemplate_ON, SpawnIntervalCurve,
                  SpawnInterval, UpdateNavAgentInterval, MaxSimultaneousZombies, DefaultZombiesToSpawn,
                  ExtraZombiesToSpawnPerFightNumber, MaxSpawnSize, FinalWaveSize, ExtraFinalSizePerFightNumber,
                  MaxFinalWaveSize, Health, ExtraHealthPerFightNumber, MaxHealth, HideBodyDelay, HideBodyOffsetY,
                  HideBodyDuration, DespawnFxDelay)

    static const HordeSpawnerSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    int GetSpawnSize(int level) const;
    int GetFinalSize(int level) const;
    float GetHealth(int level) const;
    float GetSpawnInterval(float coefficient) const;
    const std::string& GetDeathFXTemplate(bool isBloodMode) const {
        return isBloodMode ? ZombieDeathFxTemplate_ON : ZombieDeathFxTemplate_OFF;
    }
};

/// How a zombie picks its way round the others at one distance from the player.
struct HordeZombieMovementOptimizationData {
    /// Compared with the squared horizontal distance.
    float Distance = 0;
    engine::AvoidanceQuality Avoidance = engine::AvoidanceQuality::Good;
    engine::Vec2 PriorityRange{40, 60};
    ENGINE_FIELDS(Distance, Avoidance, PriorityRange)
};

/// settings/combat/horde_zombie.json: the chase, the push of a hit, and which states the body plays.
struct HordeZombieSettingsSO {
    float MoveSpeed = 2.4f;
    float RotationSpeed = 540;
    float UpdateTargetCooldown = 0.2f;
    float UpdateAttackCooldown = 0.2f;
    float MovePrecision = 1;
    /// Compared with the squared distance to the player: 2 is about 1.41 m.
    float DistanceToAttack = 2;
    /// Metres and seconds of the shove that a hit gives.
    engine::Vec2 MoveAwayDistanceRandomOffset{0.3f, 0.6f};
    engine::Vec2 MoveAwayDistanceRandomDuration{0.15f, 0.25f};
    std::vector<HordeZombieMovementOptimizationData> AgentSettings;
    /// The states of the horde's controller: the run, the first and last death, the attack.
    int MoveState = 0;
    engine::Vec2 DeathState{2, 4};
    int AttackState = 1;
    /// How many runs the controller offers.
    int GaitCount = 3;
    ENGINE_FIELDS(MoveSpeed, RotationSpeed, UpdateTargetCooldown, UpdateAttackCooldown, MovePrecision, DistanceToAttack,
                  MoveAwayDistanceRandomOffset, MoveAwayDistanceRandomDuration, AgentSettings, MoveState, DeathState,
                  AttackState, GaitCount)

    static const HordeZombieSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// The first row past the distance, else the last.
    const HordeZombieMovementOptimizationData& GetAgentSettings(float distance) const;
    float GetRandomOffset() const;
    float GetRandomDuration() const;
    /// Each death state about equally likely, and never one past the last.
    int GetDeathState() const;
};

} // namespace sequora
