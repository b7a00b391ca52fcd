/*
 * Moves objects by writing their world or local position on each step. Fixed targets go through
 * Animate with a course that holds the goal, the timing and, for the soft variants, BlendSmoothly.
 * Moving targets go through Chase, which works the goal out afresh on each step, and the parabola
 * drives its own arc. The delayed variants wrap the plain ones in After, so the start position is
 * read when the delay is over.
 */
#include "foundation/routines/movement.h"

#include "engine/input/screen.h"
#include "foundation/routines/animate.h"
#include "foundation/routines/math_parabola.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Object;
using engine::Routine;
using engine::Vec3;

const Property<Object, Vec3> WorldPosition{&Object::Position, &Object::SetPosition};
const Property<Object, Vec3> LocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};

// The curve is 3r² - 2r³, with the ratio first clamped to 0..1, so a ratio past 1 still gives
// exactly 1.
float SmoothStep(float ratio) { return glm::smoothstep(0.0f, 1.0f, ratio); }

// Smoothing twice makes both ends gentler and the middle faster: a ratio of 0.25 becomes about
// 0.156 and then about 0.066, while 0.5 stays 0.5.
Vec3 BlendSmoothly(const Vec3& from, const Vec3& to, float ratio) {
    return Blend(from, to, SmoothStep(SmoothStep(ratio)));
}

/// If the leader is destroyed, the follower goes on to where it last was.
Routine Chase(ObjectHandle follower, ObjectHandle leader, Vec3 offset, float time, decltype(Course<Vec3>::Path) path) {
    // Both handles are needed at the start; later the leader may go, and the last goal stands in
    // for it.
    if (!follower || !leader) co_return;
    const Vec3 start = follower->Position();
    // Until a step has seen the leader the goal is the start, so a leader lost before then leaves
    // the follower where it is.
    Vec3 goal = start;
    // Capturing by reference works because start, goal and the parameters live in this coroutine's
    // frame, which waits here until the drive ends.
    co_await Drive(follower, {time}, [&](Object& object, float ratio) {
        if (leader) goal = leader->Position() + offset;
        // Blends from the fixed start, not from the current position: starting at 0, half way to a
        // leader at 10 is 5, and if the leader jumps to 20, a ratio of 0.6 gives 12.
        object.SetPosition(path(start, goal, ratio));
    });
}

} // namespace

Routine DOMove(ObjectHandle objectToMove, Vec3 targetPos, float time) {
    return Animate(objectToMove, WorldPosition, {.Goal = targetPos, .Timing = {time}, .Settles = true});
}

Routine LinearMovementWithDelay(ObjectHandle objectToMove, Vec3 targetPos, float time, float delayTime) {
    return After(delayTime, DOMove(objectToMove, targetPos, time));
}

Routine DOLocalMove(ObjectHandle objectToMove, Vec3 targetPos, float time) {
    return WarnIfLost("DOLocalMove", objectToMove,
                      Animate(objectToMove, LocalPosition, {.Goal = targetPos, .Timing = {time}, .Settles = true}));
}

Routine LocalLinearMovement(ObjectHandle transform, Vec3 to, float time) {
    return Animate(transform, LocalPosition, {to, {time}});
}

Routine Throw(ObjectHandle objectToMove, Vec3 targetPos, float time) {
    return Animate(objectToMove, WorldPosition, {targetPos, {time}});
}

Routine LinearMovementUpdated(ObjectHandle transform, ObjectHandle to, Vec3 offset, float time) {
    return Chase(transform, to, offset, time, Blend<Vec3>);
}

Routine SmoothMovementRelativeToScreenResolution(ObjectHandle transform, float time, float delay, float screenPercent) {
    co_await engine::Seconds(delay);
    // The object may have been destroyed during the delay.
    if (!transform) co_return;
    const int height = engine::Screen::Height();
    const int middleRow = height / 2;
    // The goal begins as the current local position and has just its height replaced, so x and z
    // are held at these values during the move.
    Course<Vec3> course{transform->LocalPosition(), {time, Ending::PastOne}};
    // On a screen 1080 high, 0.75 gives 810 - 540 = 270 above the centre, and 0.5 gives 0.
    course.Goal.y = screenPercent * static_cast<float>(height) - static_cast<float>(middleRow);
    co_await Animate(transform, LocalPosition, course);
}

Routine SmoothMovement(ObjectHandle transform, Vec3 to, float time) {
    return Animate(transform, WorldPosition, {to, {time}, BlendSmoothly});
}

Routine SmoothMovementDelay(ObjectHandle transform, Vec3 to, float time, float delay) {
    return After(delay, SmoothMovement(transform, to, time));
}

Routine LocalSmoothMovement(ObjectHandle transform, Vec3 to, float time) {
    return Animate(transform, LocalPosition, {to, {time}, BlendSmoothly});
}

Routine LocalSmoothMovementWithDelay(float delayTime, ObjectHandle transform, Vec3 to, float time) {
    return After(delayTime, LocalSmoothMovement(transform, to, time));
}

Routine SmoothMovementUpdated(ObjectHandle transform, ObjectHandle to, float time) {
    return Chase(transform, to, Vec3(0), time, BlendSmoothly);
}

Routine ParabolaMovementTransform(ObjectHandle objectToMove, Vec3 startPos, Vec3 targetPos, float height, float time) {
    // The rise above the straight line is 4 * height * t * (1 - t): for a height of 2 it is 1.5 at
    // a quarter of the way and 2 at the middle.
    co_await Drive(objectToMove, {time}, [&](Object& object, float ratio) {
        object.SetPosition(MathParabola::Parabola(startPos, targetPos, height, ratio));
    });
    // The last step need not fall on a ratio of exactly 1, where the arc meets the target, so the
    // end is set outright if the object still exists.
    if (objectToMove) objectToMove->SetPosition(targetPos);
}

} // namespace sequora::VLQLibrary
