/*
 * Plays whole fights through their handler, from the alarm through the opponent's defeat and the
 * reward chest to the way out, and checks events, triggers and saved data on the way. The fixture
 * builds the arena round a standing player and sets day 5, which brings the horde; a test that
 * wants the giant changes the day to 8 before it starts the fight. The stages depend on each
 * other: frames must run before the start trigger notices the player, the chest comes only after
 * the defeat, and the finish trigger is reached by moving the arena and not the player.
 */
#include "combat/boss/boss.h"
#include "combat/fight/boss_fight_handler.h"
#include "combat/fight/boss_reward_chest.h"
#include "combat/horde/horde_spawner.h"
#include "combat/horde/horde_zombie.h"
#include "combat/weapons/gun.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "player/player_test.h"
#include "player/world/door.h"
#include "support/recorder.h"

using namespace engine;
using namespace sequora;

namespace {

/// How often an event that passes a scene object has been raised.
struct Count {
    // The handler captures this, so a Count must stay where it was built. It sees only what is
    // raised after its construction, so tests create it before the step they measure.
    explicit Count(Event<Object&>& event) : Subscription(event.Subscribe([this](Object&) { ++Calls; })) {}
    // Declared before the subscription, so it is set to zero before a call can arrive and is
    // destroyed after the subscription has ended.
    int Calls = 0;
    engine::Subscription Subscription;
};

/// The arena round the player: its gateway 4 m behind them, so that they stand in the start trigger once it is on.
class FightFlow : public PlayerTest {
protected:
    FightFlow() {
        Object& gate = Object::Create("Gate");
        _gate = Door::Build(gate, {}, {});
        _alarm = Object::Create("Alarm").Add<AudioSource>(AudioSetup{.Clip = "fight/alarm", .IsLooping = true});
        std::vector<Handle<Object>> points{Object::Create("HordeSpawn0"), Object::Create("HordeSpawn1")};
        points[0]->SetPosition({-3, 0, 12});
        points[1]->SetPosition({3, 0, 12});
        // The builder refers to the local points, so its template must not outlive this
        // constructor. The same holds for the handler's builder below and the local arena.
        _spawner = Instantiate(Template<HordeSpawner>{
            "Spawner", [&](Object& object) -> HordeSpawner& { return HordeSpawner::Build(object, points, {}); }});
        Object& chestPoint = Object::Create("HordeChest");
        chestPoint.SetPosition({0, 0, 8});
        Object& bossPoint = Object::Create("BossSpawn");
        bossPoint.SetPosition({0, 0, 12});
        Object& nearest = Object::Create("ChestNearest");
        nearest.SetPosition({0, 0, 1});
        Object& farthest = Object::Create("ChestFarthest");
        farthest.SetPosition({0, 0, 20});
        BossFightArena arena{.Spawner = _spawner,
                             .Gate = _gate,
                             .PointerPoint = gate,
                             .ExitPointerPoint = gate,
                             .FocusPoint = chestPoint,
                             .HordeChestPoint = chestPoint,
                             .BossSpawnPoint = bossPoint,
                             .ChestNearest = nearest,
                             .ChestFarthest = farthest,
                             .Alarm = *_alarm,
                             .BossTemplate = {"Giant", [](Object& object) -> Boss& { return GiantBoss(object); }}};
        _fight = Instantiate(Template<BossFightHandler>{"BossFightHandler", [&](Object& object) -> BossFightHandler& {
                                                            // The position is set before the handler is built.
                                                            // LeaveArena later moves this same object, and the
                                                            // triggers go along with it.
                                                            object.SetPosition({0, 0, -4});
                                                            return BossFightHandler::Build(object, arena);
                                                        }});
        Data().Day.Number = 5;
        Data().Weapons.Weapons = {WeaponTypes::Pistol_Default};
    }

    // Only declared here, because its body needs giant_boss.h, which is included further down.
    static Boss& GiantBoss(Object& object);

    BossFightHandler& Fight() const { return *_fight; }
    HordeSpawner& Spawner() const { return *_spawner; }
    AudioSource& Alarm() const { return *_alarm; }
    Door& Gate() const { return *_gate; }

    /// Kills the horde as fast as it comes.
    void DefeatHorde() {
        // The limit on frames ends the loop if the horde stops coming; the caller's check for the
        // chest then fails instead of the test hanging.
        for (int frame = 0; frame < 30000 && Spawner().DefeatedZombies() < Spawner().TotalSpawnSize(); ++frame) {
            // The loop walks over a copy, since a kill may change the spawner's own list. The
            // handles are tested because one may have become empty in the meantime.
            for (const auto& zombie : std::vector(Spawner().ActiveZombies()))
                if (zombie) zombie->Kill(true);
            RunFrames();
        }
    }

    /// The chest has landed; the player uses it and waits for the last of its loot.
    void OpenChest() {
        RunFor(2);
        // A failed ASSERT leaves only this helper and not the test that called it, so the test's
        // later expectations still run.
        ASSERT_TRUE(Fight().Chest());
        ASSERT_TRUE(Fight().Chest()->TryToEnterMiniGame());
        RunFor(4);
    }

    /// Walks out: the finish trigger comes to the player.
    void LeaveArena() {
        // Moving the handler from -4 to 2.6 carries its triggers 6.6 m forward while the player
        // stays put. The frames after it give the physics time to report the overlap.
        Fight().Owner().SetPosition({0, 0, 2.6f});
        RunFrames(3);
    }

private:
    Handle<Door> _gate;
    Handle<AudioSource> _alarm;
    Handle<HordeSpawner> _spawner;
    Handle<BossFightHandler> _fight;
};

} // namespace

#include "combat/boss/giant_boss.h"

namespace {

// Qualified, since inside the fixture's scope the plain name GiantBoss means this function and not
// the class.
Boss& FightFlow::GiantBoss(Object& object) { return sequora::GiantBoss::Build(object); }

TEST_F(FightFlow, AHordeDayRunsFromTheAlarmThroughTheChestToTheWayOutAndIsWonOnce) {
    const Count launched(BossFightHandler::OnLaunchBossFightMode);
    const Recorder<> started(BossFightHandler::OnStartBossFight);
    const Recorder<> exited(BossFightHandler::OnExitBossFightMode);
    ASSERT_TRUE(Fight().IsBossFightRightNow());
    EXPECT_TRUE(Fight().IsHordeBossFight());

    Fight().TryToStartBossFight();
    EXPECT_TRUE(Fight().IsBossFightActive());
    EXPECT_TRUE(Fight().IsAlarmActive());
    EXPECT_TRUE(Alarm().IsPlaying());
    // The block is off from the alarm until the player has left, when it is expected to be on
    // again.
    EXPECT_FALSE(Fight().ArenaBlock().IsEnabled());
    // A second sleep attempt changes nothing.
    Fight().TryToStartBossFight();
    EXPECT_EQ(launched.Calls, 1);

    RunFrames(3);
    EXPECT_EQ(started.Count(), 1) << "the player stands in the start trigger";
    EXPECT_FALSE(Fight().IsAlarmActive());
    EXPECT_FALSE(Fight().StartTrigger().IsEnabled());
    EXPECT_TRUE(Spawner().IsSpawning());
    // Two shots are raised after the fight has started, to be found again as Shots in the saved
    // record.
    Gun::OnShoot.Raise();
    Gun::OnShoot.Raise();

    // Both counters must subscribe before the horde falls, as the chest is announced while
    // DefeatHorde is still running.
    const Count chests(BossFightHandler::OnSpawnBossRewardChest);
    const Count wayOut(BossFightHandler::OnFinishBossFight);
    DefeatHorde();
    EXPECT_EQ(chests.Calls, 1);
    OpenChest();
    EXPECT_EQ(wayOut.Calls, 1) << "the pointer leads out once the chest is open";
    EXPECT_FALSE(Fight().IsBossFightActive());
    EXPECT_TRUE(Fight().FinishTrigger().IsEnabled());
    // Between the chest and the way out, the bed must not start the fight again.
    Fight().TryToStartBossFight();
    EXPECT_EQ(launched.Calls, 1);
    EXPECT_FALSE(Fight().IsBossFightActive());

    LeaveArena();
    EXPECT_EQ(exited.Count(), 1);
    EXPECT_TRUE(Fight().ArenaBlock().IsEnabled());
    // One win makes one record, although the start was attempted three times in all.
    ASSERT_EQ(Data().BossFight.DefeatedBossDays.size(), 1u);
    EXPECT_EQ(Data().BossFight.DefeatedBossDays[0].Day, 5);
    EXPECT_EQ(Data().BossFight.DefeatedBossDays[0].Shots, 2);
    EXPECT_FALSE(Fight().IsBossFightRightNow()) << "the bed lets the player sleep";
}

TEST_F(FightFlow, AnAlarmStartedWithSoundOnStopsForGoodAtTheStartEvenIfSoundWasSwitchedOffMeanwhile) {
    // At 40 m behind, the start trigger is out of the player's reach, so the alarm keeps ringing
    // until the test brings the arena back.
    Fight().Owner().SetPosition({0, 0, -40});
    Fight().TryToStartBossFight();
    ASSERT_TRUE(Alarm().IsPlaying());
    Data().Settings.Sound = false;
    Fight().Owner().SetPosition({0, 0, -4});
    RunFrames(3);
    EXPECT_FALSE(Fight().IsAlarmActive());
    // Switching sound on again tells a stopped alarm from a muted one: if the start had merely
    // left it silent, it could be heard playing here.
    Data().Settings.Sound = true;
    RunFor(3);
    EXPECT_FALSE(Alarm().IsPlaying());
}

TEST_F(FightFlow, WithSoundOffNoAlarmPlays) {
    Data().Settings.Sound = false;
    Fight().TryToStartBossFight();
    EXPECT_FALSE(Fight().IsAlarmActive());
    EXPECT_FALSE(Alarm().IsPlaying());
}

TEST_F(FightFlow, TheNightsNoticeNamesTheFightThatItCountsDownTo) {
    // Opponents by the fight's number: 0 the giant, 1 the horde, 2 the giant.
    const Recorder<NewDayEventTypes, int> notices(GlobalEventsManager::OnNewDayEvent);
    // Day 3 is two days before the fight of day 5, number 1 and so the horde; day 6 is two days
    // before that of day 8, number 2 and so the giant. The notice has to go by the coming fight's
    // number and not by the current day's.
    for (const int day : {3, 5, 6, 8}) DayManager::OnNewDay.Raise(day);
    using enum NewDayEventTypes;
    EXPECT_THAT(notices.Calls, testing::ElementsAre(std::tuple(DayToHorde, 2), std::tuple(TodayHorde, 0),
                                                    std::tuple(DayToZombieBoss, 2), std::tuple(TodayZombieBoss, 0)));
}

TEST_F(FightFlow, TheGiantsDayEndsWithItsBodyGoneAtTheNextDay) {
    Data().Day.Number = 8;
    ASSERT_FALSE(Fight().IsHordeBossFight());
    Fight().TryToStartBossFight();
    // Kept as a handle, because the last expectation asks whether the body still exists; a
    // reference could not tell.
    const Handle<Boss> boss = Fight().SpawnedBoss();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->IsImmutable()) << "until the player enters";
    RunFrames(3);
    EXPECT_FALSE(boss->IsImmutable());
    // Subscribed before the kill, since the chest is expected at once, without a frame in between.
    const Count chests(BossFightHandler::OnSpawnBossRewardChest);
    boss->Kill(true);
    EXPECT_EQ(chests.Calls, 1);
    OpenChest();
    LeaveArena();
    EXPECT_EQ(Data().BossFight.DefeatedBossDays.size(), 1u);
    // The body outlasts the victory and the walk out; the new day is what removes it. The frames
    // let the removal take effect before the handle is asked.
    DayManager::OnNewDay.Raise(9);
    RunFrames(2);
    EXPECT_FALSE(boss);
}

TEST_F(FightFlow, TheChestThrowsATrophyAndAPickupForEachWholeFiveHundredAndPaysAtTheNextDay) {
    Fight().TryToStartBossFight();
    RunFrames(3);
    DefeatHorde();
    OpenChest();
    const BossRewardChest& chest = *Fight().Chest();
    // The first fight's reward of 2500 and a half again for its number, 3750: seven bundles and a trophy.
    ASSERT_EQ(chest.RewardObjects().size(), 8u);
    EXPECT_NE(dynamic_cast<const BossLabCollectable*>(chest.RewardObjects()[0].Get()), nullptr);
    // By now the loot has been thrown, and a second use must leave the list at eight instead of
    // filling it again.
    Fight().Chest()->TryToEnterMiniGame();
    RunFor(2);
    EXPECT_EQ(chest.RewardObjects().size(), 8u) << "a second use throws nothing more";
    const int money = SaveSystem::Resources().Money();
    // Index 0 is the trophy, so 1 is the first money bundle, and collecting it pays its 500 at
    // once.
    chest.RewardObjects()[1]->Collect();
    EXPECT_EQ(SaveSystem::Resources().Money(), money + 500);
    DayManager::OnNewDay.Raise(6);
    // The six bundles left lying pay 3000 more, which makes 3500 with the one collected by hand.
    // The 250 by which 3750 exceeds seven whole bundles is not paid.
    EXPECT_EQ(SaveSystem::Resources().Money(), money + 3500);
    EXPECT_EQ(SaveSystem::Resources().GetCollectableAmount(BossLabCollectable::TrophyKey()), 1);
}

} // namespace
