/*
 * Runs whole horde fights, and single zombies, on stepped frames and checks the events and states
 * they give. The fixture puts small, quick settings in place before a spawner is built; a test
 * then builds one, calls Setup, then StartFight, and kills from the front of the active list as
 * frames pass. Recorders are created ahead of the calls they listen to, since they count from then
 * on. The tests of one zombie need no spawner: they instantiate it, call Spawn with a place and a
 * health, and drive it directly.
 */
#include "combat/horde/horde_settings.h"
#include "combat/horde/horde_spawner.h"
#include "combat/horde/horde_zombie.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/storage/settings.h"
#include "player/controls/control_ui.h"
#include "player/player_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"

#include <algorithm>

using namespace engine;
using namespace sequora;

namespace {

class Horde : public SaveTest {
protected:
    /// A horde of 50 and 10 at level 0, that comes quickly.
    Horde() {
        // A copy is changed and handed back whole, so fields not set here keep their loaded
        // values.
        HordeSpawnerSettingsSO settings = HordeSpawnerSettingsSO::Load();
        settings.DefaultZombiesToSpawn = 50;
        settings.FinalWaveSize = 10;
        // The two upper limits lie above the sizes the tests reach, 62 and 12 at a coefficient of
        // 1.25, so neither size is clipped.
        settings.MaxSpawnSize = 100;
        settings.MaxFinalWaveSize = 20;
        settings.MaxSimultaneousZombies = 20;
        // Both ends are equal, which takes the chance out of the interval. With the flat curve
        // below, 19 further zombies at 0.05 s apart need about a second, well within the three
        // that the first test waits for the cap.
        settings.SpawnInterval = {0.05f, 0.05f};
        settings.SpawnIntervalCurve = {};
        settings.SpawnIntervalCurve.Keys = {{0, 1}, {1, 1}};
        // Delay and duration make 0.2 s, so the bodies are gone within the second that passes
        // between two hordes.
        settings.HideBodyDelay = 0.1f;
        settings.HideBodyDuration = 0.1f;
        OverrideSettings("combat/horde", settings);
    }

    // The points stand in a row at z = 20, 3 apart, so five of them run from x = 0 to 12. Zero is
    // allowed and gives a spawner with an empty list.
    HordeSpawner& MakeSpawner(int points) {
        std::vector<Handle<Object>> spawnPoints;
        for (int index = 0; index < points; ++index)
            spawnPoints.emplace_back(Object::Create("HordeSpawn" + std::to_string(index)));
        for (int index = 0; index < points; ++index)
            spawnPoints[index]->SetPosition({static_cast<float>(index) * 3, 0, 20});
        // The builder captures the local list by reference, so it must run inside this call and
        // not be kept for later.
        return *Handle<HordeSpawner>(
            Instantiate(Template<HordeSpawner>{"HordeSpawner", [&](Object& object) -> HordeSpawner& {
                                                   return HordeSpawner::Build(object, spawnPoints, {});
                                               }}));
    }

    /// Kills whoever is alive until the horde is beaten; the most that were alive at once.
    int KillTheHorde(HordeSpawner& spawner, const Recorder<>& defeated) {
        // The crowd is measured before the kill of the same frame, so the peak is not missed by
        // one.
        int most = 0;
        // The count is compared with its value on entry, not with zero, so the same recorder
        // serves a second horde.
        const int before = defeated.Count();
        // The frame limit keeps a horde that can't be beaten from hanging the run; the caller's
        // check of the defeat count then fails.
        for (int frame = 0; frame < 20000 && defeated.Count() == before; ++frame) {
            most = std::max(most, static_cast<int>(spawner.ActiveZombies().size()));
            // The list may be empty while the next zombie is still due, and front() needs an
            // element.
            if (frame % 4 == 0 && !spawner.ActiveZombies().empty()) spawner.ActiveZombies().front()->Kill(true);
            RunFrames();
        }
        return most;
    }
};

// The horde is followed from its first zombie to its defeat, then once more with the same spawner
// to show that Setup starts the counts afresh.
TEST_F(Horde, MainWavesKeepToTheCapThenTheFinalWaveComesAtOnceAndTheLastKillDefeatsTheHorde) {
    HordeSpawner& spawner = MakeSpawner(5);
    const Recorder<std::string_view> named(HordeSpawner::OnInitializeHorde);
    const Recorder<float, float> health(HordeSpawner::OnUpdateHordeHealth);
    const Recorder<> defeated(HordeSpawner::OnDefeatHorde);
    spawner.Setup(0, "The first wave", 1);
    EXPECT_EQ(spawner.TotalSpawnSize(), 60);
    ASSERT_EQ(named.Count(), 1);

    spawner.StartFight();
    EXPECT_EQ(spawner.ActiveZombies().size(), 1u) << "the first comes at once";
    // Let the main waves fill up to the cap before any is killed.
    RunFor(3);
    // Three seconds at 0.05 s would allow about 60 spawns; the cap holds the crowd at 20.
    EXPECT_EQ(spawner.ActiveZombies().size(), 20u);
    const int most = KillTheHorde(spawner, defeated);
    // The final wave of 10 may arrive while up to 20 of the main waves still stand, hence 30 at
    // the most.
    EXPECT_LE(most, 20 + 10) << "only the final wave passes the cap";
    EXPECT_EQ(defeated.Count(), 1);
    // One health report for each of the 60 deaths, with the share still left first: 59/60 after
    // the first kill, 0 after the last.
    ASSERT_EQ(health.Count(), 60);
    EXPECT_FLOAT_EQ(std::get<0>(health.Calls.front()), 1 - 1.0f / 60);
    EXPECT_FLOAT_EQ(std::get<0>(health.Calls.back()), 0);
    EXPECT_FALSE(spawner.IsSpawning());

    // The bodies sink and go back to the pool; a second horde in the same run comes in full again.
    RunFor(1);
    spawner.Setup(0, "The second wave", 1);
    spawner.StartFight();
    KillTheHorde(spawner, defeated);
    EXPECT_EQ(defeated.Count(), 2);
    // 60 and not 120: the kills of the first horde are not carried over.
    EXPECT_EQ(spawner.DefeatedZombies(), 60);
}

// Only the few nearest the player show their eyes and cast shadows; the final wave, the largest, comes after spawning
// ends and must be chosen from too, until the horde is beaten.
TEST_F(Horde, TheNearestFewShowInFullThroughTheFinalWave) {
    // Nearness is measured from the player, so this test has to build one, with the controls,
    // camera and start that its builder takes.
    Object& start = Object::Create("Start");
    ControlUI& controls = Instantiate(Template<ControlUI>{"ControlUI", ControlUI::Build});
    Object& view = Object::Create("MainCamera");
    Instantiate(Template<PlayerManager>{"Player", [&](Object& object) -> PlayerManager& {
                                            return PlayerManager::Build(object, controls, view, start);
                                        }});
    HordeSpawner& spawner = MakeSpawner(5);
    spawner.Setup(0, "Horde", 1);
    spawner.StartFight();
    // The kills make room under the cap of 20; without them the main waves would stall there and
    // the final wave would not come.
    for (int frame = 0; frame < 20000 && !spawner.IsFinalWaveSpawned(); ++frame) {
        if (frame % 4 == 0) spawner.ActiveZombies().front()->Kill(true);
        RunFrames();
    }
    ASSERT_TRUE(spawner.IsFinalWaveSpawned());

    const Vec3 player = PlayerManager::Instance()->Owner().Position();
    const auto distance = [&](const Handle<HordeZombie>& zombie) {
        // Squared distances order the zombies just as true ones do, so no root is needed.
        return SqrLength(Flat(zombie->Owner().Position() - player));
    };
    // A round starts with more than ten alive, so felling the ten shown leaves at least one to
    // choose from and the horde is not yet beaten.
    for (int round = 0; round < 3 && spawner.ActiveZombies().size() > 10; ++round) {
        // Those shown so far fall; the next nearest take their place.
        std::vector<Handle<HordeZombie>> shown;
        // The shown ones are gathered first because a kill changes the active list, which must not
        // happen while it is being walked.
        for (const Handle<HordeZombie>& zombie : spawner.ActiveZombies())
            if (zombie->IsNear()) shown.push_back(zombie);
        for (const Handle<HordeZombie>& zombie : shown) zombie->Kill(true);
        RunFor(1);
        // The starting values let the comparison below hold when one group is empty: with eight
        // left all are shown, and the nearest hidden stays at 1e9.
        float farthestShown = 0;
        float nearestHidden = 1e9f;
        int near = 0;
        for (const Handle<HordeZombie>& zombie : spawner.ActiveZombies()) {
            if (zombie->IsNear()) {
                ++near;
                farthestShown = std::max(farthestShown, distance(zombie));
            } else {
                nearestHidden = std::min(nearestHidden, distance(zombie));
            }
        }
        // With 18 left ten must show; with 8 left, all eight.
        EXPECT_EQ(near, std::min<int>(10, static_cast<int>(spawner.ActiveZombies().size()))) << "round " << round;
        EXPECT_LE(farthestShown, nearestHidden) << "round " << round;
    }
}

TEST_F(Horde, TheHordeCoefficientEnlargesBothWavesCutTowardZero) {
    Data().Weapons.HordeWeaponCoefficients = {1, 1.25f};
    HordeSpawner& spawner = MakeSpawner(2);
    spawner.Setup(0, "Horde", 1);
    // 50 × 1.25 = 62.5 and 10 × 1.25 = 12.5; both lose their fraction.
    EXPECT_EQ(spawner.DefaultSpawnSize(), 62);
    EXPECT_EQ(spawner.FinalWaveSpawnSize(), 12);
    // The total adds the sizes already cut, 62 + 12; cutting 60 × 1.25 once would give 75.
    EXPECT_EQ(spawner.TotalSpawnSize(), 74);
}

TEST_F(Horde, SpawnPointsNeverRepeatInARowAndOneOrNoneDoNotHangTheFight) {
    HordeSpawner& several = MakeSpawner(3);
    // Starting from null makes the first comparison also prove that a point was found at all.
    Object* last = nullptr;
    for (int draw = 0; draw < 200; ++draw) {
        Object* point = several.GetRandomSpawnPoint();
        ASSERT_NE(point, last);
        last = point;
    }
    HordeSpawner& single = MakeSpawner(1);
    Object* only = single.GetRandomSpawnPoint();
    ASSERT_NE(only, nullptr);
    // With a single point the rule against repeating has to give way, or the draw would never end.
    EXPECT_EQ(single.GetRandomSpawnPoint(), only);

    HordeSpawner& none = MakeSpawner(0);
    none.Setup(0, "Horde", 1);
    none.StartFight();
    RunFrames(3);
    // Without a point the fight gives up spawning and reports an error instead of searching on.
    EXPECT_FALSE(none.IsSpawning());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("no spawn point")));
}

// The argument is a squared distance, and the volume falls from 0.5 in a straight line to 0 at
// 200, whose root is about 14.1. At 900 the line would give 0.5 × (1 - 4.5) = -1.75, so it has to
// be held at 0.
TEST_F(Horde, AFarDeathIsSilentButNeverBelowSilence) {
    EXPECT_FLOAT_EQ(HordeSpawner::DeathVolume(0), 0.5f);
    EXPECT_FLOAT_EQ(HordeSpawner::DeathVolume(100), 0.25f);
    EXPECT_FLOAT_EQ(HordeSpawner::DeathVolume(200), 0);
    EXPECT_FLOAT_EQ(HordeSpawner::DeathVolume(900), 0) << "beyond 14.1 m";
}

TEST_F(Horde, AZombieDiesOnceAtAHitAsStrongAsItsHealthAndAHardShoveThrowsItTwiceAsFar) {
    HordeZombieSettingsSO settings = HordeZombieSettingsSO::Load();
    // Equal ends fix the random throw at 0.5 and its time at 0.1 s. The override comes before the
    // zombie is built, so that it is built under these values.
    settings.MoveAwayDistanceRandomOffset = {0.5f, 0.5f};
    settings.MoveAwayDistanceRandomDuration = {0.1f, 0.1f};
    OverrideSettings("combat/horde_zombie", settings);
    HordeZombie& zombie = Instantiate(Template<HordeZombie>{
        "HordeZombie", [](Object& object) -> HordeZombie& { return HordeZombie::Build(object, "horde_zombie_1"); }});
    zombie.Spawn({0, 0, 0}, 10);
    Collider& body = *zombie.Owner().Require("HitVolume").Get<Collider>();
    // The limit is inclusive: with 10 health, 9.9 is survived and 10 is not.
    EXPECT_FALSE(zombie.IsFatalHit(body, 9.9f));
    EXPECT_TRUE(zombie.IsFatalHit(body, 10));

    int deaths = 0;
    const Subscription counting = HordeZombie::OnDeath.Subscribe([&](HordeZombie&) { ++deaths; });
    zombie.Kill(true);
    zombie.Kill(true);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(zombie.IsImmutable());
    EXPECT_FALSE(body.IsEnabled());

    // An impulse of 17 counts as hard: the throw of 0.5 doubles to 1 along z, and the 0.5 upward
    // adds nothing. The 0.3 s that follow outlast the move.
    zombie.AddForceToRagdoll(body, {0, 0.5f, 1}, 17);
    RunFor(0.3f);
    EXPECT_THAT(zombie.Owner().Position(), IsNear(Vec3(0, 0, 1), 0.02f)) << "the upward part of a shove is dropped";
}

TEST_F(Horde, AZombieMoansNowAndThenButNotWhileTheFightIsPausedNorOnceDead) {
    HordeZombie& zombie = Instantiate(Template<HordeZombie>{
        "HordeZombie", [](Object& object) -> HordeZombie& { return HordeZombie::Build(object, "horde_zombie_1"); }});
    int moans = 0;
    // Sounds from elsewhere, and other clips of this zombie such as its death, are left out of the
    // count.
    const Subscription ear = Mixer::OnPlay.Subscribe([&](const AudioSource& source, const AudioClip& clip, float) {
        if (source.Owner().GetInParents<HordeZombie>() == &zombie && clip.Name() == "zombies/idle_1") ++moans;
    });
    zombie.Spawn({0, 0, 0}, 10);
    RunFor(45);
    EXPECT_GE(moans, 2);
    zombie.Pause();
    // Cleared after the pause begins, so that moans from the first stretch don't count against it.
    moans = 0;
    RunFor(45);
    EXPECT_EQ(moans, 0) << "paused";
    // The pause is lifted first, so that the silence that follows is due to death alone.
    zombie.Unpause();
    zombie.Kill(true);
    moans = 0;
    RunFor(45);
    EXPECT_EQ(moans, 0) << "dead";
}

// The walk mode that no fight uses yet: sent to a point, a zombie walks there over the mesh, stops, turns as the point
// faces, and says so; the chase, started again, takes it back to the player.
TEST_F(Horde, AZombieSentToAPointWalksThereTurnsAsItFacesAndSaysSo) {
    // A square floor of 30 by 30, made of two triangles that share the diagonal from corner 0 to
    // corner 2.
    const std::vector<Vec3> floor{{-15, 0, -15}, {-15, 0, 15}, {15, 0, 15}, {15, 0, -15}};
    const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 3};
    navigation::Load(BuildNavMesh(floor, triangles, {.ReachableFrom = {{0, 0, 0}}}));
    HordeZombie& zombie = Instantiate(Template<HordeZombie>{
        "HordeZombie", [](Object& object) -> HordeZombie& { return HordeZombie::Build(object, "horde_zombie_1"); }});
    zombie.Spawn({-8, 0, -8}, 10);
    RunFrames();
    Object& point = Object::Create("Gathering");
    point.SetPose({6, 0, 4}, FromEuler({0, 90, 0}));

    std::vector<std::pair<HordeZombie*, HordeNavigationTarget>> arrivals;
    const Subscription hearing = HordeZombie::OnReachDestinationEvent.Subscribe(
        [&](HordeZombie& arrived, HordeNavigationTarget type) { arrivals.emplace_back(&arrived, type); });
    zombie.OnStartMoving.Raise(HordeNavigationTarget::Player, point);
    EXPECT_TRUE(zombie.Agent().IsMoving());
    // The straight way from (-8, -8) to (6, 4) is about 18.4, so the limit of 15 s asks for a pace
    // of at least 1.23 a second.
    ASSERT_TRUE(RunUntil([&] { return !arrivals.empty(); }, 15));
    EXPECT_EQ(arrivals[0].first, &zombie);
    // The precision is held against a squared distance: a value of 0.25 would mean within 0.5 of
    // the point.
    EXPECT_LE(SqrDistance(zombie.Owner().Position(), point.Position()), HordeZombieSettingsSO::Load().MovePrecision);
    EXPECT_FALSE(zombie.Agent().IsMoving());
    RunFor(0.6f);
    EXPECT_NEAR(DeltaAngle(zombie.Owner().Euler().y, 90), 0, 1) << "turned as the point faces";
    RunFor(1);
    EXPECT_EQ(arrivals.size(), 1u) << "it arrives once";

    zombie.Agent().AttackPlayer();
    EXPECT_TRUE(zombie.Agent().IsAttackPlayer());
    EXPECT_TRUE(zombie.Agent().IsMoving());
}

} // namespace
