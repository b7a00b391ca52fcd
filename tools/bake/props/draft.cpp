#include "bake/props/draft.h"

#include "bake/kit/occlusion.h"
#include "bake/kit/shapes.h"

#include <tuple>

namespace bake {
namespace {

/// From this many times its own size away, a thing is drawn from a coarse level that strays from it by no more than
/// CoarseError of its size: about a pixel on a screen 720 high.
constexpr float CoarseDistanceBySize = 12;
constexpr float CoarseError = 0.02f;
/// A smaller mesh keeps one level, as a coarse one would save too little.
constexpr std::size_t FewestTrianglesToThin = 150;
/// The coarse level aims at this share of the triangles, and is dropped if it cannot keep under CoarseShareKept.
constexpr float CoarseShare = 0.25f;
constexpr float CoarseShareKept = 0.75f;

/// In 255ths: a smaller error in the shade is not worth a vertex.
constexpr int ShadeTolerance = 36;
constexpr int SplitRounds = 2;

} // namespace

Mat4 Draft::MatrixOf(int node) const {
    if (node < 0) return Mat4(1);
    const engine::NodeData& data = Model.Nodes[node];
    return MatrixOf(data.Parent) * engine::Compose(data.Position, data.Rotation, data.Scale);
}

void Shade(Mesh& mesh, const Occluder& occluder, const Shading& shading) {
    const auto openness = [&](const Vertex& vertex) {
        return ToByte(occluder.Openness(vertex.Position, vertex.Normal, shading.Reach));
    };
    BakeOcclusion(mesh, occluder, shading.Reach);
    SplitEdges(
        mesh,
        [&](const Vertex& a, const Vertex& b) {
            // Bevels are too thin for their shade to show.
            if (a.Surface[surface::Wear] > 0 && b.Surface[surface::Wear] > 0) return false;
            if (engine::Distance(a.Position, b.Position) < shading.ShortestEdge) return false;
            const Vertex middle = Midpoint(a, b);
            return openness(middle) - middle.Tint[3] > ShadeTolerance;
        },
        [&](Vertex& vertex) { vertex.Tint[3] = openness(vertex); }, SplitRounds);
}

void ShadeNodesApart(Draft& draft) {
    std::map<int, Mesh> solids;
    for (const Draft::Piece& piece : draft.Pieces)
        if (piece.Material->Blend == engine::BlendMode::Opaque) Append(solids[piece.Node], piece.Shape);
    for (auto& [node, solid] : solids) {
        const Bounds bounds = BoundsOf(solid);
        const float size = engine::Length(bounds.Size());
        if (draft.IsGrounded && node == 0) Append(solid, Plane(Vec2(size + engine::Length(bounds.Center())) * 4.0f));
        const Occluder occluder(solid);
        for (Draft::Piece& piece : draft.Pieces)
            if (piece.Node == node) Shade(piece.Shape, occluder, {std::min(size / 6, 1.0f), size / 5});
    }
}

engine::ModelData Assemble(const Draft& draft) {
    std::map<std::tuple<int, engine::BlendMode, bool>, Mesh> batches;
    for (const Draft::Piece& piece : draft.Pieces)
        Append(batches[{piece.Node, piece.Material->Blend, piece.CastsShadow}], piece.Shape);

    engine::ModelData model = draft.Model;
    for (const auto& [key, mesh] : batches) {
        const auto [node, blend, castsShadow] = key;
        if (mesh.Indices.empty()) continue;
        engine::RendererData& renderer = model.Renderers.emplace_back();
        renderer.Node = node;
        renderer.Material = SurfaceMaterial(blend);
        renderer.CastsShadow = castsShadow && blend != engine::BlendMode::Alpha;
        Weld(renderer.Levels.emplace_back(Transformed(mesh, glm::inverse(draft.MatrixOf(node)))));
        if (draft.HidingDistances.contains(node)) renderer.LevelDistances = {draft.HidingDistances.at(node)};
    }
    return model;
}

void AddCoarseLevels(engine::ModelData& model) {
    for (engine::RendererData& renderer : model.Renderers) {
        const Mesh& fine = renderer.Levels.front();
        const std::size_t triangles = TriangleCount(fine);
        if (triangles < FewestTrianglesToThin || !fine.BlendShapes.empty()) continue;
        if (renderer.Material.Blend != engine::BlendMode::Opaque) continue;
        const float distance = CoarseDistanceBySize * engine::Length(BoundsOf(fine).Size());
        if (!renderer.LevelDistances.empty() && distance >= renderer.LevelDistances.front()) continue;
        Mesh coarse = Simplified(fine, static_cast<std::size_t>(triangles * CoarseShare), CoarseError);
        if (TriangleCount(coarse) > triangles * CoarseShareKept) continue;
        renderer.Levels.push_back(std::move(coarse));
        renderer.LevelDistances.insert(renderer.LevelDistances.begin(), distance);
    }
}

} // namespace bake
