/*
 * Starts the tweens that move, turn and scale an Object, all built on Animate. The value a tween
 * starts from is read when it begins to play, after any delay, while the goal is fixed at the
 * call. Turn serves both rotations and Kick the three punches, told by member pointers which pose
 * to read and write.
 */
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

Tween Turn(Object& object, Quat (Object::*get)() const, void (Object::*set)(Quat), Vec3 euler, float duration) {
    return Animate(object, duration, [&object, get, set, to = FromEuler(euler)]() -> Writer {
        return [&object, set, to, from = (object.*get)()](float progress) {
            (object.*set)(glm::normalize(glm::slerp(from, to, progress)));
        };
    });
}

/// The share of a punch's strength that is applied at a progress of 0..1.
float Swing(const Punch& punch, float progress) {
    // The default 10 per second over 0.3 seconds gives 3 swings, with peaks 0, 1, -2/3 and 0 at
    // full elasticity. The last peak is 0, so the punch ends at rest.
    const int swings = std::max(2, static_cast<int>(punch.Vibrato * punch.Duration));
    const auto peak = [&](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0f;
        const float fading = 1 - static_cast<float>(swing - 1) / swings;
        return swing % 2 == 1 ? fading : -fading * Clamp01(punch.Elasticity);
    };
    // Early swings are the quickest: the nth takes n shares of the time.
    float shares = progress * (swings * (swings + 1) / 2);
    // With 3 swings there are 1 + 2 + 3 = 6 shares. Progress 0.5 is 3 shares: one goes to the
    // first swing, and the other two fill the second, landing on its peak of -2/3.
    int swing = 1;
    for (; swing < swings && shares > swing; ++swing) shares -= swing;
    return Lerp(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, shares / swing));
}

Tween Kick(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Punch punch) {
    const auto begin = [&object, get, set, punch]() -> Writer {
        return [&object, set, punch, rest = (object.*get)()](float progress) {
            (object.*set)(rest + punch.Strength * Swing(punch, progress));
        };
    };
    // Swing eases each swing by itself, so the default ease must not bend the time as well.
    return Animate(object, punch.Duration, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Move(Object& object, Vec3 position, float duration) {
    return Property(object, &Object::Position, &Object::SetPosition, position, duration);
}

Tween LocalMove(Object& object, Vec3 position, float duration) {
    return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, position, duration);
}

Tween LocalMoveAxis(Object& object, int axis, float position, float duration) {
    const auto get = [axis](const Object& moved) { return moved.LocalPosition()[axis]; };
    // Reads the position afresh on every write, so other tweens may move the other axes meanwhile.
    const auto set = [axis](Object& moved, float value) {
        Vec3 local = moved.LocalPosition();
        local[axis] = value;
        moved.SetLocalPosition(local);
    };
    return Property(object, get, set, position, duration);
}

Tween Jump(Object& object, Vec3 position, float height, int jumps, float duration) {
    const auto begin = [=, &object]() -> Writer {
        return [=, &object, from = object.Position()](float progress) {
            // With 2 jumps, progress 0.25 gives arc 0.5 and the full height, and progress 0.5 is
            // back on the straight line.
            const float arc = Repeat(progress * std::max(jumps, 1), 1);
            object.SetPosition(LerpUnclamped(from, position, progress) + axis::Up * (4 * height * arc * (1 - arc)));
        };
    };
    return Animate(object, duration, begin).SetEase(Ease::Linear);
}

Tween Rotate(Object& object, Vec3 euler, float duration) {
    return Turn(object, &Object::Rotation, &Object::SetRotation, euler, duration);
}

Tween LocalRotate(Object& object, Vec3 euler, float duration) {
    return Turn(object, &Object::LocalRotation, &Object::SetLocalRotation, euler, duration);
}

Tween LocalSpin(Object& object, Vec3 angles, float duration) {
    return Animate(object, duration, [&object, angles]() -> Writer {
        return [&object, angles, from = object.LocalRotation()](float progress) {
            // The angles are scaled before they become a quaternion, which cannot count whole
            // turns: halfway through 720 it is given 360.
            object.SetLocalRotation(from * FromEuler(angles * progress));
        };
    });
}

Tween Scale(Object& object, Vec3 scale, float duration) {
    return Property(object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

Tween PunchScale(Object& object, Punch punch) {
    return Kick(object, &Object::LocalScale, &Object::SetLocalScale, punch);
}

Tween PunchPosition(Object& object, Punch punch) {
    return Kick(object, &Object::LocalPosition, &Object::SetLocalPosition, punch);
}

Tween PunchRotation(Object& object, Punch punch) {
    return Kick(object, &Object::LocalEuler, &Object::SetLocalEuler, punch);
}

} // namespace engine::tween
