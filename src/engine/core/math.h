#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed with +Y up and +Z forward. Angles are in degrees: positive yaw turns right,
/// positive pitch looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace axis

inline constexpr float Pi = 3.14159265358979f;

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Unlike std::clamp this accepts crossed bounds: the minimum is tested first.
template <class T> constexpr T Clamp(T value, T minimum, T maximum) {
    return value < minimum ? minimum : value > maximum ? maximum : value;
}

template <class T> constexpr T LerpUnclamped(const T& from, const T& to, float t) { return from + (to - from) * t; }
template <class T> constexpr T Lerp(const T& from, const T& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, in 0..1; 0 when they coincide.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// Halves go to the even neighbour.
int RoundToInt(float value);

template <int N> float SqrLength(const glm::vec<N, float>& vector) { return glm::dot(vector, vector); }
template <int N> float Length(const glm::vec<N, float>& vector) { return glm::length(vector); }
inline float SqrDistance(Vec3 a, Vec3 b) { return SqrLength(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// The zero vector stays zero.
template <int N> glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : glm::vec<N, float>(0);
}
/// The vector's shadow on the ground plane.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// 0..180; 0 if either vector is zero.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Rolls about Z, then pitches about X, then yaws about Y.
Quat FromEuler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The rotation whose +Z is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat from, Quat to);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
