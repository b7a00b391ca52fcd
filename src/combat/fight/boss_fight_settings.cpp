/*
 * Loads the fight settings, checks them, and works out from them what a given day or fight brings.
 * A day number gives the days left and the fight's number, and that number leads to the opponent
 * and the reward. The checks on the divisors and on the list of opponents matter to the later
 * methods, which divide and index without testing again.
 */
#include "combat/fight/boss_fight_settings.h"

#include "economy/notices/new_day_events_settings.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>
#include <cmath>

namespace sequora {
namespace {

constexpr float Gravity = 9.81f;

} // namespace

// On each axis the distance between the centres is compared with half the summed sizes, and the
// boxes overlap only if all three gaps are negative. Centres 3 apart with sizes 2 and 4 give 3 - 3
// = 0: the faces touch, which does not count.
bool FightVolume::Overlaps(const FightVolume& other) const {
    const engine::Vec3 gap = glm::abs(Center - other.Center) - (Size + other.Size) * 0.5f;
    return gap.x < 0 && gap.y < 0 && gap.z < 0;
}

const BossFightSettingsSO& BossFightSettingsSO::Load() {
    return engine::LoadSettings<BossFightSettingsSO>("combat/fight");
}

void BossFightSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(DaysBetweenNextFight > 0, "DaysBetweenNextFight", "must be above 0");
    in.Require(BossNamesSize > 0, "BossNamesSize", "must be above 0");
    in.Require(!Opponents.empty(), "Opponents", "must not be empty");
    in.Require(BossFightReward.Amount >= 0 && BossFightRewardCoef >= 0, "BossFightReward",
               "must not be negative, nor shrink");
    in.Require(RewardPerObject > 0, "RewardPerObject", "must be above 0");
    in.Require(AlarmFadeDuration > 0 && ChestFlyDuration > 0, "AlarmFadeDuration",
               "and ChestFlyDuration must be above 0");
    // A fight can only be won with a weapon in hand.
    const auto& unlocks = UnlockDaysSettings::Load().Unlocks;
    const auto pistol = std::ranges::find(unlocks, DayEventToOpenTypes::Pistol, &DayEventData::Type);
    // The test for a missing pistol entry comes first, as the end iterator must not be read. The
    // day must be strictly later: a pistol on day 3 allows a first fight from day 4.
    in.Require(pistol != unlocks.end() && FirstBossFightDay > pistol->DayNumber, "FirstBossFightDay",
               "must come after the day on which the pistol arrives");
    // The chest lands before the player, and what it throws stays within reach.
    in.Require(ChestFlyOffsetFromPlayer > 0.5f && ChestFlyOffsetFromPlayer < Reach, "ChestFlyOffsetFromPlayer",
               "must put the chest within reach, clear of the player");
    in.Require(!GateTrigger.Overlaps(StartTrigger) && !GateTrigger.Overlaps(FinishTrigger), "StartTrigger",
               "and FinishTrigger must be clear of the gate's own trigger");
    in.Require(StartTrigger.Center.z > 0 && FinishTrigger.Center.z < 0, "StartTrigger",
               "must be inside the arena, and FinishTrigger outside");
    in.Require(LootMass > 0 && DelayBetweenSpawn >= 0 && DelayToOpenSignal >= 0, "LootMass",
               "must be above 0, and the delays not negative");
    // Takes the worst case, the longest throw added to the largest random offset of the spawn
    // point.
    in.Require(LootThrowDistance() + glm::length(SpawnRandomOffsetRange) < Reach, "ForceAppliedToSpawn",
               "must keep the thrown loot within reach of the chest");
}

float BossFightSettingsSO::LootThrowDistance() const {
    // Thrown at the best angle, with a tenth more than the authored impulse, as the chest may.
    const float speed = 1.1f * ForceAppliedToSpawn / LootMass;
    // The range of a throw at 45 degrees over level ground. An impulse of 4 on a mass of 1 gives a
    // speed of 4.4 and a distance of about 1.97.
    return speed * speed / Gravity;
}

// Gives 0 on a fight day. Otherwise the elapsed days are rounded up to whole intervals: with a
// first fight on day 10 and 5 days between, day 11 gives one step, to day 15, and so 4 days left.
int BossFightSettingsSO::GetDaysToBossFight(int dayNumber) const {
    if (FirstBossFightDay >= dayNumber) return FirstBossFightDay - dayNumber;
    const int since = dayNumber - FirstBossFightDay;
    const int steps = std::max(1, (since + DaysBetweenNextFight - 1) / DaysBetweenNextFight);
    return FirstBossFightDay + steps * DaysBetweenNextFight - dayNumber;
}

// Rises by one from each fight to the next: with a first fight on day 3 and 2 days between, days
// 3, 5 and 7 give 1, 2 and 3. Day 4 still gives 1, so a coming fight needs its own day passed in.
int BossFightSettingsSO::GetBossOrderedNumber(int dayNumber) const {
    return dayNumber < FirstBossFightDay ? 0 : (dayNumber - 1) / DaysBetweenNextFight;
}

FightOpponentTypes BossFightSettingsSO::GetOpponent(int orderedNumber) const {
    const int count = static_cast<int>(Opponents.size());
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 with 3 opponents gives 2.
    return Opponents[((orderedNumber % count) + count) % count];
}

std::string BossFightSettingsSO::GetBossName(int number) const {
    // Names repeat once they run out: with 4 names, number 5 takes name 1.
    return engine::Localize(engine::Format("Boss_Name_{0}", number % BossNamesSize));
}

std::string BossFightSettingsSO::GetHordeName(int number) const {
    return engine::Localize(engine::Format("Horde_Name_{0}", number % BossNamesSize));
}

CurrencyData BossFightSettingsSO::GetBossFightReward(int orderedNumber) const {
    CurrencyData reward = BossFightReward;
    // Grows linearly from the base amount, which fight 0 pays unchanged. A base of 100 and a
    // coefficient of 0.5 give fight 3 (1.5 + 1) * 100 = 250; any fraction is dropped.
    reward.Amount = static_cast<int>((BossFightRewardCoef * static_cast<float>(orderedNumber) + 1) *
                                     static_cast<float>(BossFightReward.Amount));
    return reward;
}

} // namespace sequora
