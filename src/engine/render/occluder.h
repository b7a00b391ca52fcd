#pragma once

#include "engine/render/roster.h"
#include "engine/render/volumes.h"

namespace engine {

/// A box, in its object's space, that is solid to the eye all through: what stands wholly behind it is not drawn.
/// It must not be larger than what is drawn there, or a figure would vanish where it should show.
class Occluder final : public Rostered<Occluder> {
public:
    explicit Occluder(Vec3 size, Vec3 center = {}) : Size(size), Center(center) {}

    /// True if every sight line from `eye` to `bounds` passes through the box. Since both are convex, it is enough
    /// that the lines to the eight corners do.
    bool Hides(Vec3 eye, const BoundingBox& bounds) const;

    Vec3 Size;
    Vec3 Center;
};

} // namespace engine
