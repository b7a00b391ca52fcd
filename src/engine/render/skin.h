#pragma once

#include "engine/assets/model.h"
#include "engine/render/volumes.h"

#include <memory>
#include <optional>

namespace engine {

/// Ties skinned meshes to the scene objects that are their bones. All renderers of one figure share one.
class Skin {
public:
    static constexpr int MaxBones = 64;

    /// `model` must last as long as the world.
    Skin(const ModelData& model, const ModelNodes& nodes);

    /// For each bone, the three rows of the matrix from the bind pose to the world.
    const std::vector<Vec4>& Palette() const { return _palette; }
    /// Holds the whole posed figure.
    const BoundingBox& Bounds() const { return _bounds; }
    /// Brings both up to date with the bones.
    void Follow();

    /// From the bind pose to the world, as moved by the nearest bone at or above `object`, if there is one.
    std::optional<Mat4> MatrixAt(const Object& object) const;

private:
    struct Bone {
        Handle<Object> Joint;
        Mat4 InverseBind;
        BoundingBox Reach; ///< What the bone moves, in its own space.
        std::uint32_t PoseVersion = 0;
    };

    std::vector<Bone> _bones;
    std::vector<Vec4> _palette;
    BoundingBox _bounds;
};

using SkinRef = std::shared_ptr<Skin>;

} // namespace engine
