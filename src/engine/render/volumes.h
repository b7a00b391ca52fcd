#pragma once

#include "engine/core/math.h"

#include <array>
#include <limits>

namespace engine {

/// A box along the axes. It starts empty.
struct BoundingBox {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    /// `index` is 0..7.
    Vec3 Corner(int index) const;
    void Include(Vec3 point);
    void Include(const BoundingBox& other);
    BoundingBox Padded(float margin) const { return {Min - margin, Max + margin}; }
    BoundingBox Transformed(const Mat4& matrix) const;
    bool Overlaps(const BoundingBox& other) const;
    /// 0 inside.
    float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, Min, Max)); }
};

/// How far from the box's centre a camera turned by `rotation` must stand to see all of it.
float DistanceToFit(const BoundingBox& box, Quat rotation, float fieldOfView, float aspect);

/// Points with dot(Normal, point) + Distance > 0 are inside.
struct FrustumPlane {
    Vec3 Normal;
    float Distance = 0;
};

/// What a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near, far.
    std::array<FrustumPlane, 6> Planes;

    static Frustum Of(const Mat4& worldToClip);
    /// May answer true for a box just outside a corner.
    bool Touches(const BoundingBox& box) const;
};

} // namespace engine
