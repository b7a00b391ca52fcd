/*
 * Checks three ways of managing objects over time and a countdown timer. ObjectPool keeps clones
 * in a queue per template and hands them out again after a reset, while RandomObjectPool picks
 * values by weight. SceneUpdateService calls registered objects each frame but applies additions
 * and removals only at the end of a late update. Timer is driven by Tick alone and reports through
 * events whose order the tests pin down.
 */
#include "studio_module/object_pool.h"
#include "studio_module/random_object_pool.h"
#include "studio_module/scene_update_service.h"
#include "studio_module/timer.h"
#include "support/recorder.h"
#include "support/world_test.h"

namespace sequora::studio {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Counts how often its clone was handed out again.
class Counter final : public Behaviour, public IResettable {
public:
    void ResetSettings() override { ++resets; }
    int resets = 0;
};

class StudioObjectPool : public WorldTest {
protected:
    ObjectPool& pool = Object::Create("ObjectPool").Add<ObjectPool>();
    // The counter sits on a child, so a reset that stopped at the clone's root would leave it
    // untouched.
    TemplateObject crate{"Crate", [](Object& object) -> Object& {
                             object.SetPosition({1, 2, 3});
                             object.AddChild("Lid").Add<Counter>();
                             return object;
                         }};

    StudioObjectPool() { pool.Initialize(); }
};

TEST_F(StudioObjectPool, HandsOutAClonePutsItBackAndHandsItOutAgainReset) {
    Object& clone = pool.GetFromPool(crate);
    EXPECT_EQ(clone.Name(), "Crate");
    EXPECT_TRUE(clone.IsActive());
    EXPECT_EQ(clone.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pool.IdCounter(), 0);
    // Each template gets an id, and its waiting clones are parked under a container named after
    // it: id 0, Container 0.
    Object* container = pool.Owner().Find("Container 0");
    ASSERT_NE(container, nullptr);

    pool.ReturnToPool(clone);
    EXPECT_FALSE(clone.IsActiveSelf());
    EXPECT_EQ(clone.Parent(), container);
    Object& again = pool.GetFromPool(crate);
    // The same address shows reuse, not a second clone.
    EXPECT_EQ(&again, &clone);
    EXPECT_EQ(again.Find("Lid")->Get<Counter>()->resets, 2) << "on making it, and on handing it out again";
}

TEST_F(StudioObjectPool, ReturnedClonesComeBackInTheOrderTheyWentIn) {
    Object& first = pool.GetFromPool(crate);
    Object& second = pool.GetFromPool(crate);
    pool.ReturnToPool(first);
    pool.ReturnToPool(second);
    // The second return of a clone that is already waiting has to be ignored; otherwise two
    // callers would be given one object.
    pool.ReturnToPool(second);
    EXPECT_EQ(&pool.GetFromPool(crate), &first);
    EXPECT_EQ(&pool.GetFromPool(crate), &second);
    EXPECT_NE(&pool.GetFromPool(crate), &second) << "returning twice did not queue it twice";
}

TEST_F(StudioObjectPool, AWaitingCloneDestroyedElsewhereIsNotHandedOut) {
    Object& doomed = pool.GetFromPool(crate);
    pool.ReturnToPool(doomed);
    doomed.Destroy();
    // Lets the destruction take effect. From here on doomed must not be touched, and the pool has
    // to skip its stale entry.
    RunFrames();
    Object& fresh = pool.GetFromPool(crate);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(fresh.Name(), "Crate");
}

TEST_F(StudioObjectPool, AStrangerReturnedBecomesATemplateOfItsOwnAndACloneServesItsTemplate) {
    Object& stranger = Object::Create("Stranger");
    // An object the pool did not make is registered as a new template, which takes id 0 and the
    // first container.
    pool.ReturnToPool(stranger);
    EXPECT_FALSE(stranger.IsActiveSelf());
    EXPECT_EQ(pool.IdCounter(), 0);
    EXPECT_NE(pool.Owner().Find("Container 0"), nullptr);

    Object& clone = pool.GetFromPool(crate);
    pool.ReturnToPool(clone);
    // The clone is waiting in the crate's queue, so asking with the clone itself looks there and
    // gets it back.
    EXPECT_EQ(pool.GetFromPool(clone), &clone) << "a clone stands for its template";
}

TEST_F(StudioObjectPool, ATypedRequestPlacesTheCloneOrLeavesItTakenWithoutTheType) {
    TemplateObject counted{"Counted", [](Object& object) -> Object& {
                               object.Add<Counter>();
                               object.SetPosition({4, 4, 4});
                               object.SetLocalScale(Vec3(3));
                               return object;
                           }};
    Counter* counter = pool.GetFromPool<Counter>(counted);
    ASSERT_NE(counter, nullptr);
    // The typed request places the clone at the origin with scale 1, overriding the template's 4,
    // 4, 4 and 3.
    EXPECT_EQ(counter->Owner().Position(), Vec3(0));
    EXPECT_EQ(counter->Owner().LocalScale(), Vec3(1));

    // Only the clone's root is searched for the type. The result is null, yet the crate has been
    // taken from the pool.
    EXPECT_EQ(pool.GetFromPool<Counter>(crate), nullptr) << "the counter is on the lid, not on the crate";
}

TEST_F(WorldTest, AWeightedPoolPicksByChance) {
    RandomObjectPool<std::string> empty;
    std::string picked = "x";
    EXPECT_FALSE(empty.TryTake(picked));
    // A failed take also clears the output, so the old "x" cannot pass for a pick.
    EXPECT_EQ(picked, "");
    EXPECT_EQ(empty.Test(10), "Test:\t0\t100%\t10\n");

    RandomObjectPool<std::string> pool;
    pool.AddItem("B", 1);
    pool.AddItem("A", 3);
    // Weights of zero and below are refused, so Z and N never enter and the total stays 3 + 1 = 4.
    pool.AddItem("Z", 0);
    pool.AddItem("N", -1);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Entries().front().first, "A");
    const auto dispersion = pool.GetTestDispersion(4000);
    ASSERT_EQ(dispersion.size(), 2u);
    // A's share is 3 / 4 of 4,000 draws, 3,000. The draws are random, so 150 either way is
    // allowed, over five standard deviations of about 27.
    EXPECT_NEAR(dispersion[0].second.count, 3000, 150);
    // The percent comes from the weights, not from the draws, and is therefore exact.
    EXPECT_FLOAT_EQ(dispersion[0].second.percent, 0.75f);
    EXPECT_THAT(pool.Test(1000), testing::StartsWith("Test:\t4\t100%\t1,000\nA\t3\t75.00\t"));

    RandomObjectPool<std::string> rare({{"never", 1.0f}});
    rare.RemoveItem("never");
    rare.AddItem("only", 1);
    EXPECT_EQ(rare.Test(0), "Test:\t1\t100%\t\nonly\t1\t100.00\t\n") << "a count of none prints nothing";

    // TryPop removes what it picks, so two pops empty the pool of two.
    for (int pops = 0; pops < 2; ++pops) EXPECT_TRUE(pool.TryPop(picked));
    EXPECT_EQ(pool.Count(), 0);

    RandomObjectPool<int> twice;
    twice.AddRange(std::vector<int>{7, 7, 8}, 1);
    // Three items went in and two are left: naming 7 twice does not take out both.
    twice.RemoveRange({7, 7});
    EXPECT_EQ(twice.Count(), 2);
}

// Counts each kind of call, so a test can tell how often, and whether, the service reached it. The
// service is expected to ask isActive before calling.
class Walker final : public IUpdatable {
public:
    bool IsActive() const override { return isActive; }
    void SetActive(bool active) override { isActive = active; }
    void OnPhysicsUpdate() override { ++physics; }
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lates; }
    bool isActive = true;
    int physics = 0, updates = 0, lates = 0;
};

TEST_F(WorldTest, TheUpdateServiceTakesChangesAtTheEndOfALateUpdate) {
    SceneUpdateService& service = Make<SceneUpdateService>();
    Walker walker, skipped, fleeting;
    skipped.isActive = false;
    service.AddUpdatableObject(walker);
    // Registering twice must not lead to two calls a frame.
    service.AddUpdatableObject(walker);
    service.AddUpdatableObject(skipped);
    service.AddUpdatableObject(fleeting);
    // Added and removed within one frame, so it must be gone before its first update.
    service.RemoveUpdatableObject(fleeting);
    RunFrames();
    EXPECT_EQ(walker.updates, 0) << "registered only at the end of the late update";
    EXPECT_EQ(service.UpdatableObjectCount(), 2);
    RunFrames();
    EXPECT_EQ(walker.updates, 1);
    EXPECT_EQ(walker.lates, 1);
    EXPECT_EQ(skipped.updates + skipped.lates, 0);
    service.RemoveUpdatableObject(walker);
    // The removal waits for the end of the first late update, which still calls walker: lates goes
    // from 1 to 2 and stays there in the second frame.
    RunFrames(2);
    EXPECT_EQ(walker.lates, 2) << "called last in the late update at whose end it goes";
    EXPECT_EQ(fleeting.updates, 0);
}

TEST(StudioTimer, CountsDownEndsBeforeItsLastTickAndRepeats) {
    Timer timer(2);
    Recorder<TimerState> ticks(timer.OnTick);
    std::string diary;
    // Notes how many ticks had been raised when the end came. The 4 found below means that OnEnd
    // fires before the fifth and last tick.
    const Subscription ended = timer.OnEnd.Subscribe([&] { diary += "end(" + std::to_string(ticks.Count()) + ") "; });
    timer.Start();
    for (int step = 0; step < 4; ++step) timer.Tick(0.5f);
    // Start raises a tick of its own, so four steps make five. That is why the loop below begins
    // at index 1: after step 1, 1.5 seconds are left and progress is 0.25.
    ASSERT_EQ(ticks.Count(), 5);
    EXPECT_EQ(diary, "end(4) ");
    for (int step = 1; step <= 4; ++step) {
        EXPECT_FLOAT_EQ(std::get<0>(ticks.Calls[step]).timeLeft, 2 - step * 0.5f);
        EXPECT_FLOAT_EQ(std::get<0>(ticks.Calls[step]).progress, step * 0.25f);
    }
    EXPECT_FALSE(timer.IsRunning());

    Timer repeating(2, true);
    Recorder<TimerState> repeats(repeating.OnTick);
    Recorder<> starts(repeating.OnStart);
    repeating.Start();
    // Overshoots the 2 seconds by 0.5. The timer restarts with its full time and drops the excess.
    // The restart raises a tick with delta 0, then the current tick follows with delta 2.5, time
    // left 2 and progress 0.
    repeating.Tick(2.5f);
    EXPECT_EQ(starts.Count(), 2);
    ASSERT_EQ(repeats.Count(), 3);
    EXPECT_FLOAT_EQ(std::get<0>(repeats.Calls[1]).deltaTime, 0);
    EXPECT_FLOAT_EQ(std::get<0>(repeats.Calls[2]).deltaTime, 2.5f);
    EXPECT_FLOAT_EQ(std::get<0>(repeats.Calls[2]).timeLeft, 2);
    EXPECT_FLOAT_EQ(std::get<0>(repeats.Calls[2]).progress, 0);
}

TEST(StudioTimer, PausesResumesAndIsEndedByTheNextTickAfterItsTimeIsTaken) {
    Timer timer(3);
    Recorder<> pauses(timer.OnPause);
    timer.Pause();
    EXPECT_EQ(pauses.Count(), 1) << "raised even when nothing changes";
    timer.Start();
    timer.Tick(1);
    timer.Pause();
    // A paused timer ignores the tick, so 3 - 1 = 2 seconds remain.
    timer.Tick(1);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 2);
    timer.Resume();
    EXPECT_TRUE(timer.IsRunning());
    // Taking 5 from 2 stops at 0 and does not end the timer; that is left to the next tick.
    timer.SubtractTime(5);
    EXPECT_EQ(timer.TimeLeft(), 0);
    EXPECT_TRUE(timer.IsRunning());
    Recorder<> ends(timer.OnEnd);
    // Even a tick of no length ends a timer whose time has run out.
    timer.Tick(0);
    EXPECT_EQ(ends.Count(), 1);
    timer.Resume();
    EXPECT_FALSE(timer.IsRunning()) << "an ended timer stays stopped";
}

} // namespace
} // namespace sequora::studio
