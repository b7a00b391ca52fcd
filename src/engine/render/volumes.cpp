/*
 * Box and frustum arithmetic for culling and for framing a box in view. Boxes grow by Include from
 * an inverted, empty state, which Transformed and Frustum::Touches test for before they calculate.
 * Frustum::Of takes planes from a camera matrix, and Touches holds a box against them.
 */
#include "engine/render/volumes.h"

#include <algorithm>

namespace engine {

// Bits 0, 1 and 2 choose the maximum of x, y and z: index 5 gives Max.x, Min.y, Max.z.
Vec3 BoundingBox::Corner(int index) const {
    return {index & 1 ? Max.x : Min.x, index & 2 ? Max.y : Min.y, index & 4 ? Max.z : Min.z};
}

void BoundingBox::Include(Vec3 point) { Include({point, point}); }

void BoundingBox::Include(const BoundingBox& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

// Sums how far each half side reaches along the world's axes, which avoids moving eight corners. A
// box of half size 1 turned 45 degrees about z gets half sizes of about 1.41, 1.41 and 1.
BoundingBox BoundingBox::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 extent{0};
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - extent, center + extent};
}

bool BoundingBox::Overlaps(const BoundingBox& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

float DistanceToFit(const BoundingBox& box, Quat rotation, float fieldOfView, float aspect) {
    const float slope = std::tan(glm::radians(fieldOfView / 2));
    float distance = 0;
    for (int index = 0; index < 8; ++index) {
        const Vec3 corner = glm::inverse(rotation) * (box.Corner(index) - box.Center());
        // In the camera's space, z points away from it, so a nearer corner needs more distance.
        // For a cube of side 2, a field of 90 degrees and an aspect of 1, a near corner needs 1 /
        // 1 + 1 = 2.
        distance = std::max(distance, std::max(std::abs(corner.x) / aspect, std::abs(corner.y)) / slope - corner.z);
    }
    return distance;
}

Frustum Frustum::Of(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int index = 0; index < 6; ++index) {
        // A point is in view while -w <= x <= w, and likewise for y and z. Even planes are w +
        // axis and odd ones w - axis: index 3 is w - y, the top.
        const Vec4 plane = index % 2 == 0 ? rows[3] + rows[index / 2] : rows[3] - rows[index / 2];
        const float length = Length(Vec3(plane));
        frustum.Planes[index] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Touches(const BoundingBox& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center();
    const Vec3 extent = box.Max - center;
    return std::ranges::all_of(Planes, [&](const FrustumPlane& plane) {
        // Tests the corner farthest along the normal; if even that lies outside one plane, the
        // whole box does.
        return glm::dot(plane.Normal, center) + plane.Distance + glm::dot(glm::abs(plane.Normal), extent) >= 0;
    });
}

} // namespace engine
