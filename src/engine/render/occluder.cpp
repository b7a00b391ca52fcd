#include "engine/render/occluder.h"

namespace engine {
namespace {

/// Whether the segment from `from` to `to` passes through the box round the origin with these half sizes.
bool Crosses(Vec3 from, Vec3 to, Vec3 half) {
    const Vec3 along = to - from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-9f) {
            if (std::abs(from[axis]) > half[axis]) return false;
            continue;
        }
        float near = (-half[axis] - from[axis]) / along[axis];
        float far = (half[axis] - from[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

} // namespace

bool Occluder::Hides(Vec3 eye, const BoundingBox& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Mat4 toBox = glm::inverse(Owner().Matrix() * glm::translate(Mat4(1), Center));
    const Vec3 half = glm::abs(Size) * 0.5f;
    const Vec3 from = toBox * Vec4(eye, 1);
    // From inside, or from its very face, it hides nothing.
    if (glm::all(glm::lessThanEqual(glm::abs(from), half))) return false;
    for (int corner = 0; corner < 8; ++corner)
        if (!Crosses(from, toBox * Vec4(bounds.Corner(corner), 1), half)) return false;
    return true;
}

} // namespace engine
