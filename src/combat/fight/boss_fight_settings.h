#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "foundation/money/currency_data.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// Who comes on a fight day.
enum class FightOpponentTypes { Horde, Giant };

/// A box in the space of the arena's gate, whose +Z points into the arena.
struct FightVolume {
    engine::Vec3 Center{0};
    engine::Vec3 Size{1};
    ENGINE_FIELDS(Center, Size)

    bool Overlaps(const FightVolume& other) const;
};

/// settings/combat/fight.json: when the checkpoint is attacked, by whom, and what the chest holds. Days are the
/// stored numbers, from 0.
struct BossFightSettingsSO {
    int FirstBossFightDay = 5;
    int DaysBetweenNextFight = 3;
    /// How many boss names and horde names the strings hold.
    int BossNamesSize = 7;
    CurrencyData BossFightReward = CurrencyData::Soft(2500);
    /// The reward's growth with each fight's number.
    float BossFightRewardCoef = 0.5f;
    /// Taken in turn by the fight's number.
    std::vector<FightOpponentTypes> Opponents{FightOpponentTypes::Giant, FightOpponentTypes::Horde};

    float AlarmVolume = 0.4f;
    /// Seconds for the alarm to swell, and to die away.
    float AlarmFadeDuration = 2;
    /// The chest's flight to the player: its arc, its seconds, and how far ahead of the player it lands.
    float ChestFlyHeight = 3;
    float ChestFlyDuration = 1.2f;
    float ChestFlyOffsetFromPlayer = 2;
    /// Money in each pickup that the chest throws out.
    int RewardPerObject = 500;
    /// How far the player reaches to use a chest or pick something up, in metres.
    float Reach = 3;
    /// The open chest: seconds of real time from the lid to the first throw, seconds between throws, the throw's
    /// impulse, a pickup's mass, and the scatter across and along the chest, in metres.
    float DelayToOpenSignal = 0.6f;
    float DelayBetweenSpawn = 0.15f;
    float ForceAppliedToSpawn = 1.2f;
    float LootMass = 0.5f;
    engine::Vec2 SpawnRandomOffsetRange{0.25f, 0.15f};

    /// In the gate's space: the gate's own trigger, the one inside that starts the fight, and the one outside that
    /// ends it.
    FightVolume GateTrigger{{0, 1.5f, 0}, {3.2f, 3, 4}};
    FightVolume StartTrigger{{0, 1.5f, 4}, {6, 3, 1.2f}};
    FightVolume FinishTrigger{{0, 1.5f, -2.6f}, {4, 3, 0.8f}};

    ENGINE_FIELDS(FirstBossFightDay, DaysBetweenNextFight, BossNamesSize, BossFightReward, BossFightRewardCoef,
                  Opponents, AlarmVolume, AlarmFadeDuration, ChestFlyHeight, ChestFlyDuration, ChestFlyOffsetFromPlayer,
                  RewardPerObject, Reach, DelayToOpenSignal, DelayBetweenSpawn, ForceAppliedToSpawn, LootMass,
                  SpawnRandomOffsetRange, GateTrigger, StartTrigger, FinishTrigger)

    static const BossFightSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
    /// The farthest that thrown loot flies from the chest, on level ground.
    float LootThrowDistance() const;

    int GetDaysToBossFight(int dayNumber) const;
    bool IsBossFightRightNow(int dayNumber) const { return GetDaysToBossFight(dayNumber) == 0; }
    /// 0 before the first fight; then (day - 1) / DaysBetweenNextFight, which is not a count of the fights.
    int GetBossOrderedNumber(int dayNumber) const;
    FightOpponentTypes GetOpponent(int orderedNumber) const;
    std::string GetBossName(int number) const;
    std::string GetHordeName(int number) const;
    CurrencyData GetBossFightReward(int orderedNumber) const;
};

} // namespace sequora
