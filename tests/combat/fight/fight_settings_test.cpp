/*
 * Checks the numbers behind the fights: that the shipped settings load and allow a win, that
 * harmful values are refused with a telling message, and that the formulas for schedule, reward,
 * horde and boss keep to their limits. Rejection changes one field in the text of a shipped file
 * and loads the copy, so that a refusal can be traced to that field. The formula tests fill
 * settings objects in code instead, so their expected results do not hang on the shipped files.
 */
#include "combat/boss/boss_settings.h"
#include "combat/fight/boss_fight_settings.h"
#include "combat/horde/horde_settings.h"
#include "combat/weapons_list.h"
#include "engine/core/fault.h"
#include "engine/storage/settings.h"
#include "support/world_test.h"

#include <fstream>

using namespace engine;
using namespace sequora;
using testing::HasSubstr;

namespace {

class FightSettings : public WorldTest {
protected:
    /// The shipped file, with one field replaced.
    template <class T> std::string Rejection(std::string_view name, std::string_view field, std::string_view value) {
        // The result is the message of the FatalError, or an empty string if the changed file
        // loads, in which case the caller's search for a message fails.
        const auto source = World::Current().Options().SettingsFolder / (std::string(name) + ".json");
        std::ifstream in(source);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first place in the text with this name, its quotes and a colon directly after it is
        // taken, however deeply it is nested.
        const std::string key = "\"" + std::string(field) + "\":";
        const std::size_t at = text.find(key);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_NE(at, std::string::npos) << field;
        std::size_t end = at + key.size();
        // Finds where the old value ends: at the first comma or closing bracket outside any
        // bracket the value itself opened. In {"Size": [6, 3]}, the comma after 6 is at depth 1
        // and is passed over. Brackets inside quoted strings are counted as well, so the replaced
        // value should not hold a string with unpaired ones.
        int depth = 0;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') {
                // A closing bracket at depth 0 belongs to the enclosing object, which means that
                // the field was its last one and has no comma after it.
                if (depth == 0) break;
                --depth;
            }
            if (c == ',' && depth == 0) break;
        }
        text.replace(at + key.size(), end - at - key.size(), " " + std::string(value));
        const auto file = DataFolder() / "changed.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read back.
        std::ofstream(file) << text;
        try {
            ReadAuthoredFile<T>(file);
        } catch (const FatalError& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(FightSettings, TheShippedFilesHoldAWinnableFight) {
    const auto& fight = BossFightSettingsSO::Load();
    const auto& horde = HordeSpawnerSettingsSO::Load();
    const auto& giant = GiantBossSettingsSO::Load();
    EXPECT_GE(horde.GetSpawnSize(0), 1);
    EXPECT_LE(giant.GetDamage(10), 1);
    // Loot thrown farther than the reach would land where the player could not get it.
    EXPECT_LT(fight.LootThrowDistance(), fight.Reach);
}

// One row of the expected calendar: DaysToFight is 0 on the day of a fight, and Ordered is the
// number of the fight on that day.
struct Schedule {
    int Day;
    int DaysToFight;
    int Ordered;
};

TEST_F(FightSettings, FightsComeEveryFewDaysAndTheirNumberIsTheDayLessOneOverTheGap) {
    BossFightSettingsSO settings;
    // With a gap of three days, day 8 gives (8 - 1) / 3 = 2 and day 7 gives 6 / 3 = 2, already the
    // number of the next day's fight. Day 4 is the exception: the division would give 1, but
    // before the first fight on day 5 the number stays 0.
    const Schedule table[] = {{0, 5, 0}, {4, 1, 0}, {5, 0, 1}, {6, 2, 1}, {7, 1, 2}, {8, 0, 2}, {11, 0, 3}, {14, 0, 4}};
    for (const Schedule& row : table) {
        SCOPED_TRACE(row.Day);
        EXPECT_EQ(settings.GetDaysToBossFight(row.Day), row.DaysToFight);
        EXPECT_EQ(settings.IsBossFightRightNow(row.Day), row.DaysToFight == 0);
        EXPECT_EQ(settings.GetBossOrderedNumber(row.Day), row.Ordered);
    }
    // The remainder below a whole pickup's worth is the player's loss.
    settings.BossFightReward = CurrencyData::Soft(1000);
    settings.BossFightRewardCoef = 0.25f;
    // A quarter of the base is added for each step of the fight's number: 1000 * (1 + 0.25 * 3) =
    // 1750.
    EXPECT_EQ(settings.GetBossFightReward(3).Amount, 1750);
    EXPECT_EQ(settings.GetOpponent(1), FightOpponentTypes::Horde);
    EXPECT_EQ(settings.GetOpponent(2), FightOpponentTypes::Giant);
}

TEST_F(FightSettings, WhatWouldMakeAFightUnwinnableIsRefusedAsTheSettingsLoad) {
    using Case = std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>;
    const Case horde[] = {
        {"MaxSpawnSize", "0", "MaxSpawnSize: must be at least 1", ""},
        {"MaxFinalWaveSize", "0", "MaxFinalWaveSize: must be at least 1", ""},
        {"MaxHealth", "0.5", "MaxHealth: must be at least 1", ""},
    };
    for (const auto& [field, value, message, unused] : horde) {
        SCOPED_TRACE(field);
        EXPECT_THAT(Rejection<HordeSpawnerSettingsSO>("combat/horde", field, value), HasSubstr(message));
    }
    // Day 4 is one day before the first fight in the schedule above.
    EXPECT_THAT(Rejection<BossFightSettingsSO>("combat/fight", "FirstBossFightDay", "4"),
                HasSubstr("after the day on which the pistol arrives"));
    EXPECT_THAT(Rejection<BossFightSettingsSO>("combat/fight", "StartTrigger",
                                               R"({"Center": [0, 1.5, 1], "Size": [6, 3, 1.2]})"),
                HasSubstr("clear of the gate's own trigger"));
    EXPECT_THAT(Rejection<BossFightSettingsSO>("combat/fight", "ForceAppliedToSpawn", "4"), HasSubstr("within reach"));
    EXPECT_THAT(Rejection<BossFightSettingsSO>("combat/fight", "ChestFlyOffsetFromPlayer", "5"),
                HasSubstr("within reach"));
    // An attack clip without its blow would leave the giant frozen in the middle of it.
    EXPECT_THAT(Rejection<GiantBossSettingsSO>("combat/giant", "Clip", R"("giant/idle")"),
                HasSubstr("needs the clip giant/idle to raise OnGrowl"));
    // The giant's attacks are numbered from 1 to 4, so 5 has no zone to strike in.
    EXPECT_THAT(Rejection<GiantBossSettingsSO>("combat/giant", "AttackAnimationsKeys", "[1, 5]"),
                HasSubstr("must give every attack number a zone"));
    EXPECT_THAT(Rejection<GiantBossSettingsSO>("combat/giant", "Damage", "30"), HasSubstr("0..1"));
    // The stand's card has a mark for each ad of a rent; a sixth would be asked for and never shown.
    EXPECT_THAT(Rejection<WeaponsListSO>("combat/weapons", "Rewarded", "6"),
                HasSubstr("the marks on the stand's card"));
}

TEST_F(FightSettings, TheHordeGrowsWithItsLevelWithinItsLimitsAndTheFloorWins) {
    HordeSpawnerSettingsSO horde;
    horde.MaxSpawnSize = 200;
    horde.MaxFinalWaveSize = 50;
    // From 50 at level 0 to 80 at level 3, the size is still below the limit of 200 set above.
    EXPECT_EQ(horde.GetSpawnSize(0), 50);
    EXPECT_EQ(horde.GetSpawnSize(3), 80);
    EXPECT_EQ(horde.GetFinalSize(3), 16);
    // Set in code, this value gets past the check at loading, which would refuse it; the formula
    // must hold its floor by itself.
    horde.MaxHealth = 0;
    EXPECT_EQ(horde.GetHealth(5), 1) << "the floor of 1 wins over a lower limit";
    EXPECT_FLOAT_EQ(horde.GetSpawnInterval(2), horde.SpawnInterval.y);

    HordeZombieSettingsSO zombie;
    zombie.AgentSettings = {{.Distance = 100}, {.Distance = 400}, {.Distance = 1600}};
    // Addresses are compared to show which entry was chosen. 225 is past the first entry's 100 but
    // within the second's 400; 2500 is past them all and falls back to the last.
    EXPECT_EQ(&zombie.GetAgentSettings(225), &zombie.AgentSettings[1]);
    EXPECT_EQ(&zombie.GetAgentSettings(2500), &zombie.AgentSettings[2]);
    // The draw reaches the top of its range now and then; it must never give a state past the last.
    zombie.DeathState = {2, 4};
    bool seen[6] = {};
    for (int draw = 0; draw < 2000; ++draw) {
        const int state = zombie.GetDeathState();
        // The bounds are asserted before the state is used as an index, so a bad draw ends the
        // test before it can write outside seen.
        ASSERT_GE(state, 2);
        ASSERT_LE(state, 4);
        seen[state] = true;
    }
    EXPECT_TRUE(seen[2] && seen[3] && seen[4]);
}

TEST_F(FightSettings, ABossIsScaledByTheStrongestWeaponButNeverBelowHalfTheStoredFloor) {
    BossSettingsSO boss{.StartHealth = 500, .ExtraHealthPerLevel = 100, .MaxHealth = 5000};
    // (500 + 2 * 100) * 1.5 = 1050. With a weapon factor of 0.1 the same sum comes to 70, and half
    // the stored 300 lifts it to 150.
    EXPECT_EQ(boss.GetHealth(2, 1.5f, 300), 1050);
    EXPECT_EQ(boss.GetHealth(2, 0.1f, 300), 150);
    boss.MaxHealth = 100;
    EXPECT_EQ(boss.GetHealth(0, 1, 300), 150) << "the floor wins over the limit";

    GiantBossSettingsSO giant;
    giant.IdleDuration = {4, 6};
    giant.IdleDurationPerLevelCoefficient = 0.1f;
    giant.MinIdleDuration = 1;
    for (int draw = 0; draw < 50; ++draw) {
        // Each level takes a tenth off the idle time: at level 5 the range from 4 to 6 is halved
        // to 2 to 3. At level 12 the factor would be negative, so the minimum of 1 takes over.
        EXPECT_THAT(giant.GetRandomIdleDuration(0), testing::AllOf(testing::Ge(4), testing::Le(6)));
        EXPECT_THAT(giant.GetRandomIdleDuration(5), testing::AllOf(testing::Ge(2), testing::Le(3)));
        EXPECT_FLOAT_EQ(giant.GetRandomIdleDuration(12), 1);
    }
}

} // namespace
