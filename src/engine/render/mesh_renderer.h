#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/roster.h"
#include "engine/render/skin.h"

namespace engine {

/// Draws one mesh with one material: rigid at its object's pose, or skinned wherever its bones are. Those that share
/// mesh and material are instanced, so a crowd of a few models costs a few calls; a figure whose blend shapes are
/// set has a mesh of its own.
class MeshRenderer final : public Rostered<MeshRenderer> {
public:
    MeshRenderer(MeshRef mesh, MaterialRef material);
    /// `data` must last as long as the world. A skinned mesh needs `skin`, which may be that of another model
    /// with the same bones.
    explicit MeshRenderer(const RendererData& data, SkinRef skin = nullptr);

    const MaterialRef& SharedMaterial() const { return _material; }
    void SetMaterial(MaterialRef material);
    /// This renderer's own copy of its material, made on first use.
    Material& OwnMaterial();

    /// Shapes are numbered as in the finest level, and matched by name in the others. -1 if there is none.
    int FindBlendShape(std::string_view name) const;
    int BlendShapeCount() const { return static_cast<int>(_weights.size()); }
    /// 0..100. A shape that does not exist reads as 0 and ignores writes.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// In the world.
    const BoundingBox& Bounds() const;
    /// Null for a rigid mesh.
    const SkinRef& GetSkin() const { return _skin; }

    /// Promises that it stands still, so it is drawn in one call with all that share its material, and its shadow
    /// is kept from frame to frame. It may be switched on and off; if it does move, it just stops being static.
    void MarkStatic();
    bool IsStatic() const;

    int LevelCount() const { return static_cast<int>(_levels.size()); }
    /// The level of detail for a camera that far away; LevelCount() when it is too far to be drawn.
    int LevelAt(float distance) const;
    /// With the blend shapes applied.
    const MeshRef& MeshAt(int level);

    bool CastsShadow = true;
    /// Only an opaque material ever does.
    bool ReceivesDecals = true;
    /// Draws no finer level than this, as for the members of a crowd.
    int FinestLevel = 0;

private:
    struct Level {
        MeshRef Shared;
        MeshRef Blended;
    };

    void AddLevel(MeshRef mesh);

    std::vector<Level> _levels;
    std::vector<float> _levelDistances;
    MaterialRef _material;
    bool _ownsMaterial = false;
    SkinRef _skin;
    std::vector<float> _weights;
    BoundingBox _localBounds;
    mutable BoundingBox _bounds;
    mutable std::uint32_t _boundsVersion = 0;
    mutable bool _isStatic = false;
    /// Taken at the first draw, since a template is placed after it is built.
    mutable std::optional<Mat4> _staticPose;
};

/// MeshRenderer::MarkStatic for a whole tree.
void MarkStatic(Object& root);
/// The world box around a tree's renderers, active or not.
BoundingBox DrawnBounds(Object& root);

} // namespace engine
