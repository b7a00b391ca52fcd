/*
 * Checks the routines that delay calls, switch particles, move, turn, scale and report values over
 * time. The tests start them on the fixture's runner and step whole frames, often disturbing the
 * target on the way to show when a routine reads its start and whether it corrects its end.
 * Starting a routine already runs its first step, so 29 further frames make 30, half of a
 * one-second routine.
 */
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/delayed_switches.h"
#include "foundation/routines/movement.h"
#include "foundation/routines/playback.h"
#include "foundation/routines/rotation.h"
#include "foundation/routines/scale.h"
#include "foundation/routines/timed_routine_test.h"
#include "foundation/routines/values.h"

namespace sequora {
namespace {

using namespace engine;
using namespace VLQLibrary;
using testing::ElementsAre;

TEST_F(TimedRoutineTest, ADelayedCallRunsLaterOrSaysThatItWasStopped) {
    int calls = 0;
    // Even a delay of 0 waits for the next frame, which is why the count is still 0 below.
    RoutineHandle finished = Start(DelayedCall([&] { ++calls; }, 0));
    RoutineHandle stopped = Start(DelayedCall([&] { ++calls; }, 1));
    RoutineHandle named = Start(BehaviourDelayExtensions::DoAfterSeconds([&] { ++calls; }, 1, "Offers"));
    EXPECT_EQ(calls, 0);
    RunFrames();
    // This call has already run, so stopping its routine logs nothing; the other two are cut short
    // and do log.
    finished.Stop();
    stopped.Stop();
    named.Stop();
    RunFor(2);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(_log, ElementsAre("action cant start", "Offers action cant start"));
}

TEST_F(TimedRoutineTest, ADelayedSwitchActsOnWhatTheObjectCarriesOnceTheWaitIsOver) {
    Object& gone = Object::Create("Gone");
    gone.Add<ParticleSystem>();
    Start(PlayParticleDelay(_target, 0.5f));
    Start(ChangeParticlesDelay(_target, false, 1));
    // This object is destroyed before the wait is over, so its two routines must end without
    // touching it.
    Start(ChangeParticlesDelay(gone, true, 0.5f));
    Start(Deactivate(gone, 0.5f));
    // The particle system is added after the routines have started, so they can find it only by
    // looking it up once the wait is over. It does not play by itself, so any emission comes from
    // the routine.
    const ParticleSystem& sparks = _target.Add<ParticleSystem>(ParticleLook{.IsLooping = true, .PlaysOnEnable = false});
    gone.Destroy();

    // The checks at 0.4, 0.6 and 1.1 s lie on either side of the switches at 0.5 and 1 s.
    RunFor(0.4f);
    EXPECT_FALSE(sparks.IsEmitting());
    RunFor(0.2f);
    EXPECT_TRUE(sparks.IsEmitting());
    RunFor(0.5f);
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_TRUE(sparks.IsAlive()) << "what was emitted lives out its life";
}

TEST_F(TimedRoutineTest, AMoveStartsFromWhereTheDelayLeftItAndEndsExactly) {
    const Vec3 goal{0.1f, 0.7f, 20};
    const RoutineHandle move = Start(LinearMovementWithDelay(_target, goal, 1, 0.5f));
    // Moved during the delay of 0.5 s, so the path runs from z = 10 to 20. After 1 s half of the
    // move is done, which gives 15.
    _target.SetPosition({0, 0, 10});
    RunFor(1);
    EXPECT_NEAR(_target.Position().z, 15, 0.3f);

    while (move.IsRunning()) {
        // The position is overwritten before each frame. A move that added a step to the current
        // position would end off its goal, so it has to set positions outright.
        _target.SetPosition({5, 5, 5});
        RunFrames();
    }
    EXPECT_EQ(_target.Position(), goal);
}

TEST_F(TimedRoutineTest, GameTimeRoutinesStandStillInAPause) {
    Time::SetScale(0);
    RunFrames();
    Start(SmoothMovement(_target, {0, 0, 1}, 1));
    RunFor(2);
    EXPECT_EQ(_target.Position().z, 0);

    Time::SetScale(1);
    RunFor(0.25f);
    // At a quarter of the way one smooth step gives 3 * 0.0625 - 2 * 0.0156 = 0.156, and a second
    // one applied to that gives 0.066.
    EXPECT_NEAR(_target.Position().z, 0.066f, 0.005f) << "the smooth step is applied twice";
}

TEST_F(TimedRoutineTest, EveryRoutineEndsWhenItsTargetIsDestroyedAndOnlyTheLocalMoveWarns) {
    Object& other = Object::Create("Other");
    const Vec3 goal{1, 2, 3};
    // With 9 s each, none of these can finish within the test, so only the loss of the target can
    // end them. Those with a delay of 0.5 s are still waiting when it happens, the others are in
    // motion.
    const std::vector<RoutineHandle> routines{Start(DOMove(_target, goal, 9)),
                                              Start(DOLocalMove(_target, goal, 9)),
                                              Start(SmoothMovementUpdated(_target, other, 9)),
                                              Start(ParabolaMovementTransform(_target, {}, goal, 1, 9)),
                                              Start(RotateEulerDelay(_target, goal, 9, 0.5f)),
                                              Start(RotateAroundY(_target, 90, 9)),
                                              Start(RotateAroundAxisForAWhile(_target, 9, 2, goal)),
                                              Start(Rotate(_target, 9)),
                                              Start(RotateAroundObject(_target, other, 9)),
                                              Start(PopScaleFromZero(_target, 9)),
                                              Start(PopScaleDelay(_target, 9, 0.5f, true)),
                                              Start(SmoothMovementRelativeToScreenResolution(_target, 9, 0.5f, 1))};
    RunFrames(5);
    _target.Destroy();
    RunFor(1);
    EXPECT_EQ(std::ranges::count_if(routines, &RoutineHandle::IsRunning), 0);
    EXPECT_THAT(_log, ElementsAre("Ошибка корутины DOLocalMove: потеряна ссылка на Target"));
}

TEST_F(TimedRoutineTest, AThrowPeaksHalfwayAndLandsOnItsTarget) {
    Start(ParabolaMovementTransform(_target, {0, 1, 0}, {4, 1, 0}, 2, 1));
    RunFrames(29);
    // Halfway in x is 2, and the peak is the starting height 1 plus the throw's height 2.
    EXPECT_THAT(_target.Position(), IsNear(Vec3(2, 3, 0), 0.01f));
    RunFor(1);
    EXPECT_EQ(_target.Position(), Vec3(4, 1, 0));
}

TEST_F(TimedRoutineTest, AChaseFollowsAMovingGoal) {
    Object& leader = Object::Create("Leader");
    Start(LinearMovementUpdated(_target, leader, {0, 1, 0}, 1));
    RunFor(0.5f);
    leader.SetPosition({6, 0, 0});
    RunFor(1);
    // The goal is read anew as the leader moves: its last position plus the offset of 1 upward.
    EXPECT_EQ(_target.Position(), Vec3(6, 1, 0));
}

TEST_F(TimedRoutineTest, ATurnGoesTheShortWayUnlessItGoesByNumbers) {
    const auto yawHalfway = [&](float from, Routine turn) {
        // The routine was created as an argument, before this line ran. The expected angles hold
        // only because it reads its starting angle in its first step.
        _target.SetEuler({0, from, 0});
        RoutineHandle handle = Start(std::move(turn));
        RunFrames(29);
        handle.Stop();
        return _target.Euler().y;
    };
    // The short way from 350 to 30 is 40 degrees, so half of it ends at 370, which is 10.
    EXPECT_NEAR(yawHalfway(350, DORotate(_target, {0, 30, 0}, 1)), 10, 0.1f);
    EXPECT_NEAR(yawHalfway(0, DOLocalRotate(_target, {0, 180, 0}, 1)), 90, 0.1f);
    // By plain numbers the way from 350 to 30 is -320, and half of it ends at 350 - 160 = 190.
    EXPECT_NEAR(yawHalfway(350, rotateByTime(_target, {0, 30, 0}, 1, 0.1f)), 190, 0.1f);
}

TEST_F(TimedRoutineTest, SpinsComeToRestWhereTheyPromise) {
    // Each spin below starts from the pose that the one before it left, so their order matters.
    _target.SetPose({0, 0, -2}, FromEuler({0, 40, 0}));
    Start(RotateAroundAxisForAWhile(_target, 0.7f, 2, axis::Up));
    RunFor(1);
    EXPECT_NEAR(_target.Euler().y, 40, 0.01f);

    Start(Rotate(_target, 1));
    RunFrames(29);
    // Halfway through its full turn the object is upside down.
    EXPECT_THAT(_target.Up(), IsNear(-axis::Up, 0.01f));
    RunFor(1);
    EXPECT_THAT(_target.Up(), IsNear(axis::Up, 0.01f));

    Start(RotateAroundY(_target, 90, 2));
    RunFor(3);
    EXPECT_NEAR(_target.Euler().y, 130, 0.01f);

    Start(RotateAroundObject(_target, Object::Create("Center"), 1));
    RunFor(2);
    // Half a circle around the centre takes z from -2 to 2.
    EXPECT_THAT(_target.Position(), IsNear(Vec3(0, 0, 2), 0.01f));
}

TEST_F(TimedRoutineTest, APopSwellsByATenthHalfwayThrough) {
    struct Case {
        float Before;
        Routine Pop;
        float Peak;
        float After;
    };
    // The peak is a tenth above the size the pop works with: 2 gives 2.2. With the flag set the
    // pop settles at 1 whatever the size before, and PopScaleFromZero takes 1 if it finds a size
    // of 0.
    Case cases[] = {{2, PopScale(_target, 0.4f, false), 2.2f, 2},
                    {2, PopScale(_target, 0.4f, true), 1.1f, 1},
                    {2, PopScaleToZero(_target, 0.4f), 2.2f, 0},
                    {2, PopScaleFromZero(_target, 0.4f), 2.2f, 2},
                    {0, PopScaleFromZero(_target, 0.4f), 1.1f, 1}};
    for (Case& each : cases) {
        _target.SetLocalScale(Vec3(each.Before));
        Start(std::move(each.Pop));
        // A pop of 0.4 s takes 24 frames: the first step and these 11 reach the middle, and the
        // next 16 go past the end.
        RunFrames(11);
        EXPECT_NEAR(_target.LocalScale().x, each.Peak, 0.001f);
        RunFrames(16);
        EXPECT_EQ(_target.LocalScale(), Vec3(each.After));
    }
}

TEST_F(TimedRoutineTest, AFloatRisesToExactlyItsEndEvenInNoTime) {
    for (const float duration : {1.0f, 0.0f}) {
        std::vector<float> values;
        Start(Float(0.3f, 10.1f, duration, [&](float value) { values.push_back(value); }));
        // The first value is reported at the start; with a duration of 0 it is already the last
        // one.
        ASSERT_EQ(values.size(), 1u);
        RunFor(2);
        EXPECT_TRUE(std::ranges::is_sorted(values));
        EXPECT_EQ(values.back(), 10.1f);
    }
}

TEST_F(TimedRoutineTest, SlowMotionDipsToItsLimitAndAlwaysEndsAtFullSpeed) {
    const RoutineHandle slowMotion = Start(SlowMotion(1, 0.2f));
    RunFor(1);
    // The tolerance spans 0.188 to 0.202, so the scale may end up slightly below the limit of 0.2.
    EXPECT_NEAR(Time::Scale(), 0.195f, 0.007f);
    EXPECT_TRUE(RunUntil([&] { return !slowMotion.IsRunning(); }, 2));
    EXPECT_EQ(Time::Scale(), 1);

    // A limit of zero or below, or a start during a pause, ends the routine at once and sets the
    // scale to 1, even from 0.
    for (const auto& [scale, limit] : {std::pair(1.0f, 0.0f), {1, -1}, {0, 0.2f}}) {
        Time::SetScale(scale);
        EXPECT_FALSE(Start(SlowMotion(1, limit)).IsRunning());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

} // namespace
} // namespace sequora
