/*
 * Checks how routines, named calls and tweens follow the frame, the game clock and the real clock,
 * and what ends them. A test starts its work, runs a set number of frames or seconds, and compares
 * counters, letters or positions with values worked out by hand. A second is 60 frames here, which
 * the expected numbers rely on.
 */
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "support/world_test.h"

namespace engine {
namespace {

Routine Count(int* count, Wait wait) {
    while (true) {
        ++*count;
        co_await wait;
    }
}

using Routines = WorldTest;

TEST_F(Routines, TheFirstStepRunsAtOnceAndEveryWaitTakesAFrame) {
    int frames = 0, seconds = 0, realSeconds = 0;
    Behaviour& owner = Make<Behaviour>();
    owner.StartRoutine(Count(&frames, Seconds(0)));
    owner.StartRoutine(Count(&seconds, Seconds(1)));
    owner.StartRoutine(Count(&realSeconds, RealSeconds(1)));
    EXPECT_EQ(frames, 1);
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);
    // The count comes before the wait, so it starts at 1; 60 frames in each of two seconds make
    // 121, as a wait of 0 goes on under a stopped clock. Seconds(1) ends once, RealSeconds(1)
    // twice.
    EXPECT_EQ(frames, 121);
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(realSeconds, 3);
}

TEST_F(Routines, DeactivationEndsThemForGoodButNotCallsByName) {
    int count = 0, calls = 0;
    Behaviour& owner = Make<Behaviour>();
    const RoutineHandle routine = owner.StartRoutine(Count(&count, NextFrame()));
    owner.Invoke("Kept", 0.1f, [&] { calls += 1; });
    owner.Invoke("Cancelled", 0.1f, [&] { calls += 10; });
    owner.CancelInvoke("Cancelled");
    // Disabling the behaviour leaves its routine running, so count goes from 1 to 2. Deactivating
    // the object below ends it, and a routine started meanwhile does not even take its first step.
    owner.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(count, 2);

    owner.Owner().SetActive(false);
    owner.StartRoutine(Count(&count, NextFrame()));
    RunFor(0.2f);
    owner.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(calls, 1);
}

Routine Step(std::string* diary, char name) {
    *diary += name;
    co_await NextFrame();
}

Routine StopHalfway(Behaviour* owner, std::string* diary) {
    co_await Step(diary, 'a');
    co_await Step(diary, 'b');
    // The running step carries on to its next wait, so c is written; the nested step after it
    // never begins, so d is not.
    owner->StopAllRoutines();
    *diary += 'c';
    co_await Step(diary, 'd');
}

TEST_F(Routines, TheyNestAndMayStopThemselves) {
    std::string diary;
    Behaviour& owner = Make<Behaviour>();
    owner.StartRoutine(StopHalfway(&owner, &diary));
    EXPECT_EQ(diary, "a");
    RunFrames();
    EXPECT_EQ(diary, "ab");
    RunFrames(5);
    EXPECT_EQ(diary, "abc");
}

using Tweens = WorldTest;

TEST_F(Tweens, TheyOutliveDeactivationAndEndQuietlyWithTheirTarget) {
    Object& owner = Object::Create("owner");
    Object& hidden = Object::Create("hidden");
    Object& doomed = Object::Create("doomed");
    std::string done;
    tween::Move(hidden, {0.1f, 0, 7}, 0.5f).OnComplete(owner, [&] { done += "hidden"; });
    tween::Move(doomed, {1, 0, 0}, 0.5f).OnComplete(owner, [&] { done += "doomed"; });
    // The callback belongs to the object passed with it, not to the one that is tweened: with
    // doomed gone, nothing is called.
    tween::Scale(hidden, 2, 0.5f).OnComplete(doomed, [&] { done += "orphan"; });
    hidden.SetActive(false);
    doomed.Destroy();
    RunFor(1);
    EXPECT_EQ(hidden.Position(), Vec3(0.1f, 0, 7));
    EXPECT_EQ(done, "hidden");
}

TEST_F(Tweens, KillingStopsInPlaceAndCompletingUndoesAPunch) {
    Object& moved = Object::Create("moved");
    Object& punched = Object::Create("punched");
    tween::Move(moved, {10, 0, 0}, 1).SetEase(Ease::Linear).OnRealTime();
    tween::PunchScale(punched, {Vec3(0.5f), 1});
    RunFrames();
    Time::SetScale(0);
    // With the frame before, this makes 30 of 60, so the linear real-time move stands at 5 of 10.
    // The punch follows the game clock and is frozen one frame in.
    RunFrames(29);
    EXPECT_GT(punched.LocalScale().x, 1.2f);
    tween::Kill(moved);
    tween::Complete(punched);
    RunFor(1);
    EXPECT_NEAR(moved.Position().x, 5, 1e-3f);
    EXPECT_EQ(punched.LocalScale(), Vec3(1));
}

TEST_F(Tweens, ASequenceReadsEachStartValueWhenItsTurnComes) {
    Object& object = Object::Create("object");
    std::vector<float> seen;
    const Tween sequence = tween::Sequence(object)
                               .Append(tween::Move(object, {2, 0, 0}, 1))
                               .Join(tween::Scale(object, 3, 0.5f))
                               .AppendCallback(object, [&] { seen.push_back(object.Position().x); })
                               .AppendInterval(1)
                               .Append(tween::Move(object, {4, 0, 0}, 1).SetEase(Ease::Linear))
                               .SetLoops(2);
    RunFor(2.5f);
    // A loop is 1 s of move, 1 s of pause and 1 s of move, so 2.5 s is halfway from 2 to 4. Both
    // loops take 6 s, and 6.5 have passed by the last checks.
    EXPECT_NEAR(object.Position().x, 3, 1e-3f);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    RunFor(4);
    EXPECT_THAT(seen, testing::ElementsAre(2, 2));
    EXPECT_EQ(object.Position().x, 4);
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
} // namespace engine
