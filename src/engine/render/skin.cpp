/*
 * Turns the poses of scene objects into bone matrices and a bounding box for skinned meshes. The
 * constructor pairs each bone with its object and with the space it moves, which is measured once
 * per model and cached in the world. Follow must run after the bones move and before Palette or
 * Bounds is read, as both keep their last values until then.
 */
#include "engine/render/skin.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

/// Room for blend shapes, and for clothes of other models that are bound to the same skin.
constexpr float ReachMargin = 0.1f;

struct ReachCache final : Module {
    std::unordered_map<const ModelData*, std::vector<BoundingBox>> ByModel;
};

// Each vertex counts only towards its heaviest bone, in that bone's own space: weights of 0.6,
// 0.3, 0.1 and 0 put it in the first bone's box. A bone that is heaviest for no vertex keeps an
// empty box, which adds nothing to the bounds.
const std::vector<BoundingBox>& ReachOfBones(const ModelData& model) {
    const auto [entry, isNew] = World::Get<ReachCache>().ByModel.try_emplace(&model, model.Bones.size());
    std::vector<BoundingBox>& reach = entry->second;
    if (!isNew) return reach;
    for (const RendererData& renderer : model.Renderers) {
        for (const MeshData& mesh : renderer.Levels) {
            for (std::size_t index = 0; index < mesh.Skin.size(); ++index) {
                const SkinWeights& skin = mesh.Skin[index];
                const int bone = skin.Bones[std::ranges::max_element(skin.Weights) - skin.Weights.begin()];
                reach.at(bone).Include(model.Bones[bone].InverseBind * Vec4(mesh.Vertices[index].Position, 1));
            }
        }
    }
    for (BoundingBox& box : reach)
        if (!box.IsEmpty()) box = box.Padded(ReachMargin);
    return reach;
}

} // namespace

Skin::Skin(const ModelData& model, const ModelNodes& nodes) : _palette(model.Bones.size() * 3) {
    if (model.Bones.size() > MaxBones) throw std::length_error("a model has more bones than can be skinned");
    const std::vector<BoundingBox>& reach = ReachOfBones(model);
    for (std::size_t index = 0; index < model.Bones.size(); ++index)
        _bones.push_back({nodes.at(model.Bones[index].Node), model.Bones[index].InverseBind, reach[index]});
}

void Skin::Follow() {
    const auto hasMoved = [](const Bone& bone) { return bone.Joint && bone.Joint->PoseVersion() != bone.PoseVersion; };
    if (std::ranges::none_of(_bones, hasMoved)) return;
    // Rebuilt from all bones even if one moved, since Include can only make a box grow.
    _bounds = {};
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        Bone& bone = _bones[index];
        // Such a bone keeps its last rows in the palette but no longer counts in the bounds.
        if (!bone.Joint) continue;
        bone.PoseVersion = bone.Joint->PoseVersion();
        // GLM indexes columns, so the transpose makes rows[n] a row. The fourth is dropped, being
        // 0, 0, 0, 1 for a matrix that only moves, turns and scales. Bone 2 fills entries 6 to 8.
        const Mat4 rows = glm::transpose(bone.Joint->Matrix() * bone.InverseBind);
        for (int row = 0; row < 3; ++row) _palette[index * 3 + row] = rows[row];
        _bounds.Include(bone.Reach.Transformed(bone.Joint->Matrix()));
    }
}

std::optional<Mat4> Skin::MatrixAt(const Object& object) const {
    // Ancestors are the outer loop so that the nearest one wins, whatever the order of the bones.
    for (const Object* ancestor = &object; ancestor; ancestor = ancestor->Parent())
        for (const Bone& bone : _bones)
            if (bone.Joint == ancestor) return ancestor->Matrix() * bone.InverseBind;
    return std::nullopt;
}

} // namespace engine
