#include "bake/level/level_plan.h"

#include "bake/kit/occlusion.h"
#include "bake/kit/shapes.h"
#include "bake/level/ground_map.h"
#include "bake/props/recipe.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace bake {
namespace {

const fs::path LevelRecipe = "content/level/post.prop";
constexpr Shading LevelShading{.Reach = 1.6f, .ShortestEdge = 1.5f};
/// Metres from the check point; occlusion does not show on the skyline.
constexpr float ShadedRange = 45;
/// From this far off a place is drawn coarsely: shaded at its corners only, and without its smallest things. Shadows
/// are always cast by the coarse level, as the finer shade and the little things do not show in them.
constexpr float CoarseDistance = 20;
/// The diagonal of the largest thing that the coarse level leaves out.
constexpr float SmallestCoarseThing = 0.25f;

int NodeNamed(const Draft& draft, std::string_view name) {
    const auto& nodes = draft.Model.Nodes;
    const auto found = std::ranges::find(nodes, name, &engine::NodeData::Name);
    if (found == nodes.end()) throw std::runtime_error("the level has no node " + std::string(name));
    return found - nodes.begin();
}

std::vector<Draft::Piece> TakePiecesOf(Draft& draft, int node) {
    const auto taken =
        std::ranges::stable_partition(draft.Pieces, [&](const auto& piece) { return piece.Node != node; });
    std::vector<Draft::Piece> pieces(taken.begin(), taken.end());
    draft.Pieces.erase(taken.begin(), taken.end());
    return pieces;
}

/// Nothing in the level moves, so everything shades everything.
Occluder OccluderOf(const Draft& draft) {
    Mesh solid;
    for (const Draft::Piece& piece : draft.Pieces)
        if (piece.Material->Blend == engine::BlendMode::Opaque) Append(solid, piece.Shape);
    return Occluder(solid);
}

/// What rests on the ground needs no underside.
bool CanBeSeen(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::max({a.Position.y, b.Position.y, c.Position.y}) > 0.06f || (a.Normal + b.Normal + c.Normal).y > -0.5f;
}

std::string NavigationMeshOf(const Draft& draft) {
    Mesh solid;
    for (const engine::ColliderData& collider : draft.Model.Colliders) {
        if (collider.IsTrigger) continue;
        if (collider.Shape == engine::ColliderShape::Mesh)
            throw std::runtime_error("the level takes no exact colliders");
        const Mat4 frame = draft.MatrixOf(collider.Node) * engine::Compose(collider.Center, Quat(), Vec3(1));
        Append(solid, Transformed(Box(collider.Size), frame));
    }
    std::vector<Vec3> positions;
    for (const Vertex& vertex : solid.Vertices) positions.push_back(vertex.Position);
    const Vec3 start = draft.MatrixOf(NodeNamed(draft, "PlayerStart"))[3];
    return engine::BuildNavMesh(positions, solid.Indices, {.ReachableFrom = {start}});
}

/// Gives each renderer of `model` the coarse level of its pieces, which `coarse` holds.
void AddCoarseLevels(engine::ModelData& model, const engine::ModelData& coarse, int terrain) {
    for (engine::RendererData& renderer : model.Renderers) {
        if (renderer.Node == terrain) continue;
        const auto same = std::ranges::find_if(coarse.Renderers, [&](const engine::RendererData& other) {
            return other.Node == renderer.Node && other.Material.Blend == renderer.Material.Blend &&
                   other.CastsShadow == renderer.CastsShadow;
        });
        renderer.Levels.push_back(same == coarse.Renderers.end() ? Mesh() : same->Levels.front());
        // A node that hides from afar may do so before it would turn coarse.
        const float hiding = renderer.LevelDistances.empty() ? 1e30f : renderer.LevelDistances.front();
        renderer.LevelDistances.insert(renderer.LevelDistances.begin(), std::min(CoarseDistance, hiding));
    }
}

void BakeLevel(const Output& output) {
    Draft draft = RunRecipe(LevelRecipe);
    output.Write("level/post.nav", NavigationMeshOf(draft));

    const int terrain = NodeNamed(draft, "Terrain");
    const std::vector<Draft::Piece> patches = TakePiecesOf(draft, NodeNamed(draft, "GroundPaint"));
    const Occluder scenery = OccluderOf(draft);
    Draft coarse = draft;
    coarse.Pieces.clear();
    for (Draft::Piece& piece : draft.Pieces) {
        if (piece.Node == terrain || piece.Material->Blend != engine::BlendMode::Opaque) {
            coarse.Pieces.push_back(piece);
            continue;
        }
        KeepTriangles(piece.Shape, CanBeSeen);
        const Bounds bounds = BoundsOf(piece.Shape);
        const bool isShaded = engine::Length(bounds.Center()) < ShadedRange;
        if (engine::Length(bounds.Size()) > SmallestCoarseThing) {
            Draft::Piece& rough = coarse.Pieces.emplace_back(piece);
            if (isShaded) BakeOcclusion(rough.Shape, scenery, LevelShading.Reach);
        }
        if (isShaded) Shade(piece.Shape, scenery, LevelShading);
    }

    engine::ModelData model = Assemble(draft);
    AddCoarseLevels(model, Assemble(coarse), terrain);
    std::ranges::find(model.Renderers, terrain, &engine::RendererData::Node)->Material =
        BakeGroundMap(patches, scenery, output);
    output.WriteRecord("models/level/post.model", model);
}

} // namespace

void PlanLevel(Plan& plan) {
    std::vector<fs::path> inputs = InputsOfRecipe(LevelRecipe);
    inputs.insert(inputs.end(), {"tools/bake/level", "src/engine/navigation/nav_mesh_builder.cpp"});
    plan.push_back({.Name = "level", .Inputs = inputs, .Run = BakeLevel, .Cost = 10});
}

} // namespace bake
