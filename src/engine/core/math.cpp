/*
 * Implements the interpolation, angle and rotation helpers on top of glm. Callers work in degrees
 * and glm in radians, so angles are converted where the two meet. Limited turns build on the angle
 * between rotations and on Slerp, angle blending on Repeat.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float current, float target, float maxStep) {
    // Returning the target once it is within reach prevents overshoot: from 9 towards 10 by 3
    // gives 10, not 12.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to exactly `length`, which is outside the range and
    // becomes 0. The NaN from a zero length does too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

float Angle(Vec3 from, Vec3 to) {
    // Adding 0 turns a dot product of -0 into +0; atan2 would otherwise give 180 for a zero
    // vector.
    return glm::degrees(std::atan2(Length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float angle, Vec3 axis) { return glm::angleAxis(glm::radians(angle), Normalized(axis)); }

Quat FromEuler(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, axis::Up) * glm::angleAxis(radians.x, axis::Right) *
           glm::angleAxis(radians.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(basis[2].x, basis[2].z);
    Vec3 radians{std::atan2(-basis[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(basis[2].x, basis[2].z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: report it as yaw.
        radians.y = std::atan2(-basis[0].z, basis[0].x);
    }
    // Rounding noise just below zero would otherwise read back as 359.9999.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    const Vec3 angles = glm::degrees(radians);
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = Normalized(glm::cross(up, forward));
    // Forward is parallel to `up`, so another axis stands in. The 0.9 test picks one that is not
    // parallel to forward as well.
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? axis::Right : axis::Forward;
    const Vec3 top = Normalized(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3(glm::cross(top, forward), top, forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
// rounding from leaving the domain of acos.
float Angle(Quat from, Quat to) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f))); }

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // With a limit of zero or more, equal rotations return here before the division by their zero
    // angle.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
