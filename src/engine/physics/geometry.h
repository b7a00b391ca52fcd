#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <variant>

/// The convex pieces that colliders are made of, in world space, and the tests between them. Rays, triggers and
/// the character motor all stand on these few functions.
namespace engine::geometry {

/// A box along the world's axes.
struct Extent {
    Vec3 Min;
    Vec3 Max;

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Extent Grown(Vec3 margin) const { return {Min - margin, Max + margin}; }
    Extent Joined(const Extent& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool Overlaps(const Extent& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.z <= other.Max.z && Max.z >= other.Min.z &&
               Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
    bool IsCrossedBy(Vec3 origin, Vec3 travel) const;
};

/// Everything within `Radius` of a line. With both ends alike it is a sphere, and without a radius a point.
struct Capsule {
    Vec3 From;
    Vec3 To;
    float Radius = 0;

    Capsule Moved(Vec3 offset) const { return {From + offset, To + offset, Radius}; }
};

struct Box {
    Vec3 Center;
    Quat Rotation;
    Vec3 HalfSize;
};

struct Triangle {
    std::array<Vec3, 3> Corners;

    Vec3 Normal() const;
};

using Convex = std::variant<Capsule, Box, Triangle>;

/// How something lies against a piece.
struct Gap {
    float Distance = 0; ///< Negative by the depth of an overlap.
    Vec3 Normal;        ///< The way out of the piece.
    Vec3 Point;         ///< On the piece's surface.
};

Vec3 Perpendicular(Vec3 direction);
/// How far, in degrees, a rotation turns about a unit axis.
float TwistAngle(Quat rotation, Vec3 axis);

Extent ExtentOf(const Convex& piece);
Gap GapBetween(const Capsule& capsule, const Convex& piece);
/// The piece's point nearest to `point`, which is `point` itself inside it.
Vec3 ClosestPoint(const Convex& piece, Vec3 point);
bool Overlap(const Convex& first, const Convex& second);

/// Moves the capsule along a unit direction until it touches the piece; the gap's Distance is how far it went.
/// A piece that it overlaps at the start is never hit, nor is the back of a triangle.
std::optional<Gap> Sweep(const Capsule& capsule, Vec3 direction, float length, const Convex& piece);

} // namespace engine::geometry
