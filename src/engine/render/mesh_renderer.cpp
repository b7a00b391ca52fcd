/*
 * Ties meshes, a material and an optional skin to an object, and answers what to draw and where.
 * Blend weights are stored once, in the order of the finest level, and MeshAt carries them over to
 * the level asked for. World bounds and the static state are worked out on demand and kept between
 * calls.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material) : _material(std::move(material)) {
    AddLevel(std::move(mesh));
}

MeshRenderer::MeshRenderer(const RendererData& data, SkinRef skin)
    : CastsShadow(data.CastsShadow), _levelDistances(data.LevelDistances), _material(Material::Shared(data.Material)) {
    for (const MeshData& level : data.Levels) {
        AddLevel(Mesh::Shared(level));
        if (!level.Skin.empty()) _skin = skin;
    }
}

void MeshRenderer::AddLevel(MeshRef mesh) {
    // The first level added sets the number and order of the blend weights, so the finest must
    // come first.
    if (_levels.empty()) _weights.resize(mesh->Data().BlendShapes.size());
    _localBounds.Include(mesh->Bounds());
    _levels.push_back({std::move(mesh)});
}

void MeshRenderer::SetMaterial(MaterialRef material) {
    _material = std::move(material);
    // The new material may be shared with others, so the next OwnMaterial call has to copy it
    // again.
    _ownsMaterial = false;
}

Material& MeshRenderer::OwnMaterial() {
    if (!std::exchange(_ownsMaterial, true)) _material = _material->Copy();
    return *_material;
}

int MeshRenderer::FindBlendShape(std::string_view name) const {
    for (int index = 0; index < BlendShapeCount(); ++index)
        if (_levels.front().Shared->Data().BlendShapes[index].Name == name) return index;
    return -1;
}

float MeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < BlendShapeCount() ? _weights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < BlendShapeCount()) _weights[index] = weight;
}

const BoundingBox& MeshRenderer::Bounds() const {
    if (_skin) {
        // The skin must catch up with its bones before its bounds are read.
        _skin->Follow();
        return _skin->Bounds();
    }
    // The exchange stores the current pose version and yields the previous one, so the box is
    // transformed again only after the pose has changed.
    if (std::exchange(_boundsVersion, Owner().PoseVersion()) != Owner().PoseVersion())
        _bounds = _localBounds.Transformed(Owner().Matrix());
    return _bounds;
}

void MeshRenderer::MarkStatic() { _isStatic = !_skin && _weights.empty(); }

bool MeshRenderer::IsStatic() const {
    if (!_isStatic) return false;
    if (!_staticPose) _staticPose = Owner().Matrix();
    // Once the pose differs this stays false, even if the object moves back, until MarkStatic is
    // called again.
    _isStatic = *_staticPose == Owner().Matrix();
    return _isStatic;
}

int MeshRenderer::LevelAt(float distance) const {
    // Counts the distances that are not beyond `distance`, so they must be in ascending order.
    // With two levels and distances {10, 30}, 5 gives level 0, 10 gives 1, and 30 gives 2, which
    // means not drawn. FinestLevel is capped at the last level, so a mesh with one level still
    // shows.
    const auto level = static_cast<int>(std::ranges::upper_bound(_levelDistances, distance) - _levelDistances.begin());
    return level >= LevelCount() ? LevelCount() : std::max(level, std::min(FinestLevel, LevelCount() - 1));
}

const MeshRef& MeshRenderer::MeshAt(int level) {
    Level& meshes = _levels.at(level);
    std::vector<float> weights;
    for (const BlendShapeData& shape : meshes.Shared->Data().BlendShapes)
        weights.push_back(BlendShapeWeight(FindBlendShape(shape.Name)));
    if (std::ranges::all_of(weights, [](float weight) { return weight == 0; })) return meshes.Shared;
    // The copy is made once per level and then reused. It shares the source data, and blending it
    // leaves the shared mesh as it was.
    if (!meshes.Blended) meshes.Blended = std::make_shared<Mesh>(*meshes.Shared);
    meshes.Blended->Blend(weights);
    return meshes.Blended;
}

void MarkStatic(Object& root) {
    for (const Handle<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) renderer->MarkStatic();
}

BoundingBox DrawnBounds(Object& root) {
    BoundingBox bounds;
    for (const Handle<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>())
        bounds.Include(renderer->Bounds());
    return bounds;
}

} // namespace engine
