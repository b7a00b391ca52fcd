/*
 * Samples random answers of the loaded attack settings many times and compares them with expected
 * shares and bounds. Armour is checked on settings built inside the test, so its expected numbers
 * do not depend on the game's content.
 */
#include "engine/core/enum.h"
#include "npc/npc_attack_settings.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using NPCAttackTest = SaveTest;

TEST_F(NPCAttackTest, TheInfectedTurnMostOftenOnTheWayToEliminationAndLeastOnTheWayToTheCamp) {
    const NPCAttackSettingsSO& settings = NPCAttackSettingsSO::Load();
    struct Case {
        ZoneTypes Decision;
        float Chance;
    };
    constexpr int Draws = 4000;
    for (const Case& c : {Case{ZoneTypes::Camp, 0.33f}, Case{ZoneTypes::Sequora, 0.5f},
                          Case{ZoneTypes::Elimination, 0.75f}, Case{ZoneTypes::Recheck, 0.33f}}) {
        int attacks = 0;
        for (int draw = 0; draw < Draws; ++draw) attacks += settings.IsRandomAttack(c.Decision) ? 1 : 0;
        // For 4000 draws the standard deviation of a share is at most about 0.008, so the 0.04
        // margin is about five of them.
        EXPECT_NEAR(static_cast<float>(attacks) / Draws, c.Chance, 0.04f) << engine::EnumName(c.Decision);
    }
}

TEST_F(NPCAttackTest, TheAttackComesQuickerWhileThePlayerHasNotYetBeenShownHowToFightBack) {
    const NPCAttackSettingsSO& settings = NPCAttackSettingsSO::Load();
    EXPECT_EQ(settings.GetRandomCooldown(), 0.8f);
    Data().UnderAttackTutorialCompleted = true;
    for (int draw = 0; draw < 200; ++draw) {
        const float cooldown = settings.GetRandomCooldown();
        EXPECT_GE(cooldown, 1.3f);
        EXPECT_LE(cooldown, 2.0f);
    }
}

TEST_F(NPCAttackTest, ArmourGrowsWithTheDayWithinItsBoundsAndNeverComesOnTheFirstDay) {
    NPCAttackSettingsSO settings{.ArmorChancePerDay = 1, .ArmorValuesRange = {10, 60}, .ArmorPerDayNumber = 2.5f};
    struct Case {
        int Day;
        int Armor;
    };
    // Day 1 gives 2.5, raised to the lower bound 10; day 5 gives 12.5, which comes out as 12; day
    // 30 gives 75, held at 60.
    for (const Case& c : {Case{0, 0}, Case{1, 10}, Case{5, 12}, Case{20, 50}, Case{30, 60}})
        EXPECT_EQ(settings.GetArmor(c.Day), c.Armor) << "day " << c.Day;
    settings.ArmorChancePerDay = 0;
    EXPECT_EQ(settings.GetArmor(30), 0);
}

} // namespace
} // namespace sequora
