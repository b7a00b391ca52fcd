#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/merged_geometry.h"
#include "engine/render/gl/static_geometry.h"

namespace engine::gl {

/// Draws meshes in as few calls as it can: static ones batched, equal ones instanced, and different ones that share a
/// material merged, rigid or skinned.
class MeshDrawer {
public:
    explicit MeshDrawer(Device& device);

    /// Before a view's draws: how big things look in it.
    void SetView(const Mat4& worldToClip, glm::ivec2 size);

    /// By queue, and then near to far.
    void DrawSolid(std::span<const MeshDraw> draws);
    /// `kind` tells one map from the other.
    void DrawShadowCasters(std::span<const MeshDraw> draws, DrawnKind kind);
    void DrawBlended(const MeshDraw& draw);
    void DrawOutlines(std::span<const OutlineDraw> outlines);
    /// Frees the buffers of meshes that are gone.
    void Sweep();

private:
    /// What one call draws.
    using Group = std::vector<const MeshDraw*>;
    enum class Way { Static, Instanced, Merged };

    struct Uploaded {
        Buffer Vertices;
        Buffer Indices;
        Buffer Weights;
        std::optional<Buffer> HullNormals;
        std::optional<int> Version;
    };

    /// `lookOf` gives the material that a draw is grouped by.
    template <class LookOf> static std::vector<Group> GroupDraws(std::span<const MeshDraw> draws, LookOf lookOf);
    static Way WayOf(const Group& group);
    /// The most texels along a side of a texture that `draw` can show at `stage`, as Filtering takes it.
    int TexelsShown(const MeshDraw& draw, const std::string& stage) const;
    const Program& Use(const MeshDraw& draw, const Material& material, std::string stage, std::string defines = {});
    /// Uses the material's program for the stage, as the group needs it, and draws the group.
    void Draw(const Group& group, const Material& material, const std::string& stage);
    void SubmitStatic(const Group& group);
    void SubmitMerged(const Group& group, const Material& material);
    void SubmitInstances(const Group& group, bool asHull);
    void BindMesh(const MeshRef& mesh, bool asHull);
    void BindMatrices(std::span<const Mat4> matrices);
    void BindPalettes(const Group& group);

    Device& _device;
    Name<Kind::VertexArray> _inputs;
    Mirror<Mesh, Uploaded> _meshes;
    StaticGeometry _static;
    MergedGeometry _merged;
    Buffer _matrices;
    Name<Kind::Texture> _palettes;
    std::vector<Vec4> _paletteRows;
    std::vector<std::uint32_t> _indices;
    Material _plain;
    Material _outline;
    /// What the calls of the pass under way draw; solids count by their own kind.
    std::optional<DrawnKind> _pass;
    /// The pixels that a metre spans a metre from the eye, in the view under way.
    float _pixelsAtAMetre = 0;
};

} // namespace engine::gl
