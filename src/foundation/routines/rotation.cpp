/*
 * Turns objects by animating Euler angles, by adding small turns step by step, or by aiming at a
 * target. Courses from ShortestWayTo wrap around the circle, while those from UntilWithin treat
 * each angle as a plain number. The spins and the orbit use Drive with a lambda. Routines that
 * read the object in their own body check its handle first, and check it again after the drive,
 * since the object can be destroyed between frames.
 */
#include "foundation/routines/rotation.h"

#include "engine/core/time.h"
#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Object;
using engine::Routine;
using engine::Time;
using engine::Vec3;

constexpr float FullTurn = 360;

const Property<Object, Vec3> WorldAngles{&Object::Euler, &Object::SetEuler};
const Property<Object, Vec3> LocalAngles{&Object::LocalEuler, &Object::SetLocalEuler};

// Each axis is blended by itself. Half way from 350 to 10 is the same heading as 0, where a plain
// blend would give 180.
Vec3 BlendShortestWay(const Vec3& from, const Vec3& to, float ratio) {
    using engine::LerpAngle;
    return {LerpAngle(from.x, to.x, ratio), LerpAngle(from.y, to.y, ratio), LerpAngle(from.z, to.z, ratio)};
}

Course<Vec3> ShortestWayTo(Vec3 angles, float time) { return {angles, {time, Ending::PastOne}, BlendShortestWay}; }

/// `axis` picks one of the local Euler angles.
Routine SpinLocally(ObjectHandle transform, int axis, float speed, float time) {
    if (!transform) co_return;
    // Fixed before the spin: from 30 at a speed of 90 the object ends at 120, even if two seconds
    // of turning had brought it to about 210.
    const float restingAngle = transform->LocalEuler()[axis] + speed;
    co_await Drive(transform, {time}, [&](Object& object, float) {
        // The angles are read afresh on each step, so changes that other code makes to the other
        // two axes survive.
        Vec3 angles = object.LocalEuler();
        // Scaling by the frame's time keeps the speed in degrees per second whatever the frame
        // rate.
        angles[axis] += speed * Time::Delta();
        object.SetLocalEuler(angles);
    });
    if (!transform) co_return;
    Vec3 angles = transform->LocalEuler();
    angles[axis] = restingAngle;
    transform->SetLocalEuler(angles);
}

} // namespace

Routine DORotate(ObjectHandle objectToRotate, Vec3 targetRotate, float time) {
    return Animate(objectToRotate, WorldAngles, ShortestWayTo(targetRotate, time));
}

Routine DOLocalRotate(ObjectHandle objectToRotate, Vec3 targetRotate, float time) {
    return Animate(objectToRotate, LocalAngles, ShortestWayTo(targetRotate, time));
}

Routine RotateEulerDelay(ObjectHandle objectToRotate, Vec3 targetRotate, float time, float delay) {
    return After(delay, DORotate(objectToRotate, targetRotate, time));
}

Routine RotateLocalEulerDelay(ObjectHandle objectToRotate, Vec3 targetRotate, float time, float delay) {
    return After(delay, DOLocalRotate(objectToRotate, targetRotate, time));
}

Routine rotateByTime(ObjectHandle objectToRotate, Vec3 targetRotate, float time, float accuracy) {
    // Without BlendShortestWay the angles can take the long way round, which allows a turn of more
    // than 180 degrees.
    return Animate(objectToRotate, WorldAngles, UntilWithin(accuracy, targetRotate, time));
}

Routine rotateLocalEulerByTime(ObjectHandle objectToRotate, Vec3 targetRotate, float time, float accuracy) {
    return Animate(objectToRotate, LocalAngles, UntilWithin(accuracy, targetRotate, time));
}

Routine RotateLocalEulerWithDelay(ObjectHandle objectToRotate, Vec3 targetRotate, float time, float delayTime,
                                  float accuracy) {
    return After(delayTime, rotateLocalEulerByTime(objectToRotate, targetRotate, time, accuracy));
}

Routine RotateAroundY(ObjectHandle transform, float speed, float time) {
    return SpinLocally(transform, 1, speed, time);
}

Routine RotateAroundZ(ObjectHandle transform, float speed, float time) {
    return SpinLocally(transform, 2, speed, time);
}

Routine RotateAroundAxisForAWhile(ObjectHandle objectToRotate, float time, float times, Vec3 rotation) {
    if (!objectToRotate) co_return;
    const Vec3 start = objectToRotate->Euler();
    co_await Drive(objectToRotate, {time}, [&](Object& object, float ratio) {
        // Computed from the start rather than from angles read back, so errors don't build up.
        // With `times` 2 and `rotation` (0, 1, 0), a quarter of the time gives 180 degrees of yaw.
        object.SetEuler(start + rotation * (times * FullTurn * ratio));
    });
    // Brings the object back exactly, even when `times` or a weight is not whole: 1.5 turns would
    // otherwise leave it half a turn off.
    if (objectToRotate) objectToRotate->SetEuler(start);
}

Routine Rotate(ObjectHandle obj, float duration) {
    if (!obj) co_return;
    // The angles are read once: past a quarter turn they read back with yaw and roll flipped.
    const Course<Vec3> somersault{obj->Euler() + Vec3(FullTurn, 0, 0), {duration}};
    // The course has no shortest-way blend, because 360 degrees more is the same heading and the
    // shortest way there would be no turn at all.
    co_await Animate(obj, WorldAngles, somersault);
}

Routine RotateAroundObject(ObjectHandle cameraTransform, ObjectHandle centerTransform, float time) {
    // The lambda remembers the last ratio, since each step adds a turn to the current pose instead
    // of computing the pose from a start. It captures the handle by value because this function
    // returns before the first step.
    const auto orbit = [centerTransform, lastRatio = 0.0f](Object& object, float ratio) mutable {
        if (!centerTransform) return;
        // The part of the course covered since the last step: from 0.25 to 0.4 it is 0.15, a turn
        // of 27 degrees. Clamping makes the parts add up to no more than 1, so an overshoot can't
        // carry the orbit past 180.
        const float share = engine::Clamp01(ratio) - std::exchange(lastRatio, engine::Clamp01(ratio));
        const engine::Quat turn = engine::AngleAxis(share * FullTurn / 2, engine::axis::Up);
        const Vec3 center = centerTransform->Position();
        // The offset from the centre and the object's own rotation get the same turn, so it keeps
        // its distance and the same side toward the centre.
        object.SetPose(center + turn * (object.Position() - center), turn * object.Rotation());
    };
    return Drive(cameraTransform, {time, Ending::PastOne}, orbit);
}

Routine LookAtUpdated(ObjectHandle looker, ObjectHandle target, Vec3 offset, float time) {
    return Drive(looker, {time}, [target, offset](Object& object, float) {
        // Once the target is gone the looker keeps the way it last faced.
        if (target) object.LookAt(target->Position() + offset);
    });
}

} // namespace sequora::VLQLibrary
