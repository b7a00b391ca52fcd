#include "bake/people/person.h"

#include "bake/kit/image.h"
#include "bake/kit/mesh.h"
#include "bake/kit/noise.h"
#include "bake/people/anatomy.h"
#include "engine/physics/geometry.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <optional>

namespace bake::people {
namespace {

/// Triangles of the whole figure at each level of detail, and where each coarser level takes over (times the quality
/// level's DetailRange). The finest is for a face looked at from the check stand and for those within arm's reach,
/// who are nearer than 2.2 m even at the lowest quality's 0.7; beyond, the second shows the same face with a little
/// less shape. The last is only the outline that casts a figure's shadow (the renderer's choice for a figure), and is
/// never drawn as the figure itself: seen from afar its colours would stray.
constexpr int LevelCount = 4;
constexpr std::array<std::size_t, LevelCount> LevelTriangles{25000, 6000, 1500, 500};
const std::vector<float> LevelDistances{3.2f, 13, std::numeric_limits<float>::infinity()};
/// The coarsest level that is drawn.
constexpr int CoarseLevel = 2;
/// Clothes stand this far off the skin, and each layer as far again off the one below, so that no skin shows through.
constexpr float ClothLift = 0.0025f;
/// The coarsest level cuts corners by more than that, so there each layer stands this much further out again: too
/// little to see from where that level is drawn, enough that a simplified hem does not dip under what it covers.
constexpr float CoarseClothLift = 0.004f;
/// One garment can also be worn over itself, as a shirt over the waist of the trousers it comes with; there a lift
/// cannot part them, since both are one layer, and cut corners poke the one through the other. So a piece that
/// another piece of its garment covers sinks under it, at each level this far at most, but only this much for each
/// metre that it lies in under the edge of the cover, so that it still meets a hem that hangs over it.
constexpr std::array<float, LevelCount> CoveredSink{0.004f, 0.01f, 0.015f, 0.02f};
constexpr float CoveredSinkPerMetre = 1.0f;
/// Where the coarser levels leave a covered piece out.
constexpr float DeepUnderCover = 0.025f;
/// How far out from a piece another is looked for, and how far through it a piece under it may poke.
constexpr float CoverReach = 0.03f;
constexpr float PokeReach = 0.01f;

/// A renderer in the making, with the vertices of the package's mesh that it comes from.
struct Part {
    engine::MaterialData Material;
    std::vector<Vec3> Positions;
    std::vector<Vec2> Uvs;
    std::vector<Influences> Skin;
    std::vector<Face> Faces;
    /// Finer details vanish in the coarser levels.
    int Levels = LevelCount;
    /// For clothes, the layer that they are worn in, from 1 next to the skin.
    int Layer = 0;
    /// The fewest triangles that it keeps at each level, where its share of the figure's would be too few.
    std::array<std::size_t, LevelCount> Fewest{};
    /// For a garment, the body vertices that each of its vertices rides on.
    std::vector<std::array<std::uint32_t, 3>> References;
    std::vector<Vec3> ReferenceWeights;
    /// Blend shapes: a name and an offset for every vertex.
    std::vector<std::pair<std::string, std::vector<Vec3>>> Shapes;
};

using ShapeOffsets = std::vector<std::pair<std::string, std::vector<Vec3>>>;

const fs::path FacesFile = "content/cast/faces.json";

/// The face shapes of content/cast/faces.json, as offsets of the body's vertices.
ShapeOffsets FaceShapes(const PersonRecipe& recipe, const std::vector<Vec3>& shaped) {
    using Faces = std::map<std::string, std::map<std::string, float>>;
    ShapeOffsets shapes;
    for (const auto& [name, units] : engine::ReadAuthoredFile<Faces>(FacesFile)) {
        std::vector<Vec3> moved = shaped;
        for (const auto& [unit, weight] : units) AddExpressionUnit(unit, weight, recipe.Body, moved);
        for (std::size_t vertex = 0; vertex < moved.size(); ++vertex) moved[vertex] -= shaped[vertex];
        shapes.emplace_back(name, std::move(moved));
    }
    return shapes;
}

/// A garment follows the body's shapes through the vertices it rides on.
void FollowShapes(Part& part, const ShapeOffsets& bodyShapes) {
    for (const auto& [name, offsets] : bodyShapes) {
        std::vector<Vec3> own(part.Positions.size(), Vec3(0));
        for (std::size_t vertex = 0; vertex < own.size(); ++vertex)
            for (int reference = 0; reference < 3; ++reference)
                own[vertex] += part.ReferenceWeights[vertex][reference] * offsets[part.References[vertex][reference]];
        part.Shapes.emplace_back(name, std::move(own));
    }
}

/// Presses the hair onto the scalp above the brim of a hat, which the hat slot then covers.
std::vector<Vec3> UnderHatShape(const Part& hair, const std::vector<Vec3>& body, const std::vector<Influences>& skin,
                                Vec3 center, float brim) {
    std::vector<Vec3> scalp;
    for (std::size_t vertex = 0; vertex < body.size(); ++vertex)
        if (skin[vertex].Bones[0] == BoneIndex("head") && body[vertex].y > brim - 0.03f) scalp.push_back(body[vertex]);
    std::vector<Vec3> offsets(hair.Positions.size(), Vec3(0));
    for (std::size_t vertex = 0; vertex < offsets.size(); ++vertex) {
        const Vec3 position = hair.Positions[vertex];
        const float share = engine::Clamp01((position.y - brim) / 0.03f);
        if (share <= 0) continue;
        const Vec3 direction = glm::normalize(position - center);
        float scalpRadius = 0;
        float bestAlignment = -2;
        for (const Vec3& point : scalp) {
            const float alignment = glm::dot(glm::normalize(point - center), direction);
            if (alignment > bestAlignment) {
                bestAlignment = alignment;
                scalpRadius = engine::Distance(point, center);
            }
        }
        const float radius = engine::Distance(position, center);
        const float pressed = std::min(radius, scalpRadius + 0.006f);
        offsets[vertex] = direction * ((pressed - radius) * share);
    }
    return offsets;
}

/// Lifts any fringe that would hang over the eyes up above the brows: the inspector must see them.
void LiftFringe(Part& hair, Vec3 eyes) {
    const float brows = eyes.y + 0.028f;
    for (Vec3& position : hair.Positions) {
        const float inFront = engine::Clamp01((position.z - (eyes.z - 0.035f)) / 0.02f);
        const float across = engine::Clamp01((0.085f - std::abs(position.x)) / 0.02f);
        const float share = inFront * across;
        if (share <= 0 || position.y >= brows) continue;
        // Higher strands are pressed up less, so that the fringe stays in order.
        const float lifted = brows + (position.y - brows) * -0.15f;
        position.y = glm::mix(position.y, lifted, share);
    }
}

/// Copies the offsets of a part's vertices onto a mesh made from it, whose vertices keep their places exactly.
std::vector<engine::BlendShapeData> ShapesOf(const Part& part, const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, std::uint32_t> byPlace;
    for (std::uint32_t vertex = 0; vertex < part.Positions.size(); ++vertex)
        byPlace.emplace(std::tuple(part.Positions[vertex].x, part.Positions[vertex].y, part.Positions[vertex].z),
                        vertex);
    std::vector<engine::BlendShapeData> shapes;
    for (const auto& [name, offsets] : part.Shapes) {
        engine::BlendShapeData& shape = shapes.emplace_back(engine::BlendShapeData{.Name = name});
        for (std::uint32_t vertex = 0; vertex < mesh.Vertices.size(); ++vertex) {
            const Vec3 at = mesh.Vertices[vertex].Position;
            const auto found = byPlace.find(std::tuple(at.x, at.y, at.z));
            if (found == byPlace.end() || engine::Length(offsets[found->second]) < 1e-5f) continue;
            shape.Vertices.push_back(vertex);
            shape.PositionOffsets.push_back(offsets[found->second]);
        }
    }
    return shapes;
}

Vec3 FaceNormal(const std::vector<Vec3>& positions, const Face& face) {
    const auto at = [&](int corner) { return positions[face.Corners[corner]]; };
    if (face.CornerCount == 3) return glm::cross(at(1) - at(0), at(2) - at(0));
    return glm::cross(at(2) - at(0), at(3) - at(1));
}

/// Weighted by area, and smooth across texture seams since those share a vertex.
std::vector<Vec3> VertexNormals(const std::vector<Vec3>& positions, const std::vector<Face>& faces) {
    std::vector<Vec3> normals(positions.size(), Vec3(0));
    for (const Face& face : faces) {
        const Vec3 normal = FaceNormal(positions, face);
        for (int corner = 0; corner < face.CornerCount; ++corner) normals[face.Corners[corner]] += normal;
    }
    for (Vec3& normal : normals) normal = engine::Length(normal) > 0 ? glm::normalize(normal) : engine::axis::Up;
    return normals;
}

Influences Blend(const std::array<std::uint32_t, 3>& vertices, Vec3 weights, const std::vector<Influences>& skin) {
    std::map<int, float> pulls;
    for (int reference = 0; reference < 3; ++reference)
        for (int slot = 0; slot < 4; ++slot)
            pulls[skin[vertices[reference]].Bones[slot]] +=
                std::max(weights[reference], 0.0f) * skin[vertices[reference]].Weights[slot];
    std::vector<std::pair<int, float>> strongest(pulls.begin(), pulls.end());
    std::ranges::stable_sort(strongest, std::greater{}, &std::pair<int, float>::second);
    strongest.resize(std::min<std::size_t>(strongest.size(), 4));
    float total = 0;
    for (const auto& pull : strongest) total += pull.second;
    Influences blended;
    for (std::size_t slot = 0; slot < strongest.size(); ++slot) {
        blended.Bones[slot] = strongest[slot].first;
        blended.Weights[slot] = total > 0 ? strongest[slot].second / total : slot == 0;
    }
    return blended;
}

engine::SkinWeights ToBytes(const Influences& influences) {
    engine::SkinWeights skin;
    int total = 0;
    for (int slot = 0; slot < 4; ++slot) {
        skin.Bones[slot] = static_cast<std::uint8_t>(influences.Bones[slot]);
        skin.Weights[slot] = static_cast<std::uint8_t>(std::lround(influences.Weights[slot] * 255));
        total += skin.Weights[slot];
    }
    skin.Weights[0] = static_cast<std::uint8_t>(skin.Weights[0] + 255 - total);
    return skin;
}

Mesh ToMesh(const Part& part) {
    const std::vector<Vec3> normals = VertexNormals(part.Positions, part.Faces);
    Mesh mesh;
    const auto add = [&](const Face& face, int corner) {
        const std::uint32_t vertex = face.Corners[corner];
        mesh.Indices.push_back(static_cast<std::uint32_t>(mesh.Vertices.size()));
        mesh.Vertices.push_back(
            {.Position = part.Positions[vertex], .Normal = normals[vertex], .Uv = part.Uvs[face.Uvs[corner]]});
        mesh.Skin.push_back(ToBytes(part.Skin[vertex]));
    };
    for (const Face& face : part.Faces) {
        for (const int corner : {0, 1, 2}) add(face, corner);
        if (face.CornerCount == 4)
            for (const int corner : {0, 2, 3}) add(face, corner);
    }
    Weld(mesh);
    return mesh;
}

engine::MaterialData Material(std::string_view shader, const TextureUse& texture, engine::Color color,
                              engine::BlendMode blend = engine::BlendMode::Opaque) {
    engine::MaterialData material{.Shader = std::string(shader), .Blend = blend};
    material.Textures["_MainTex"] = TextureName(texture);
    material.Colors["_Color"] = Vec4(color.r, color.g, color.b, color.a);
    if (blend == engine::BlendMode::Cutout) {
        material.IsDoubleSided = true;
        material.Floats["_Cutoff"] = 0.45f;
    }
    return material;
}

std::string EyeTexture(std::string_view eyes) {
    return fmt::format("proxies/eyes/HighPolyEyes/textures/{}_eye.png", eyes);
}

/// Where the hair lies on the head, for TintScalp: above the brows in front, and above the base of the skull behind.
struct Scalp {
    std::vector<engine::geometry::Triangle> Hair;
    float Brows = 0;
    float Skull = 0;
    float Middle = 0; ///< The z between the face and the back of the head.
    float Scale = 1;
};

/// Thin hair made coarse opens gaps between its cards, and the scalp shows through them: at the coarsest level the
/// skin under the hair takes the hair's colour, which costs no triangle, so that a gap reads as more hair.
void TintScalp(Mesh& skin, const Scalp& scalp, engine::Color hair, const Image& picture, engine::Color skinColor) {
    const Image smooth = picture.Resized(64, 64);
    for (Vertex& vertex : skin.Vertices) {
        const Vec3 at = vertex.Position;
        if (at.y < (at.z > scalp.Middle ? scalp.Brows : scalp.Skull)) continue;
        float nearest = 1e9f;
        for (const engine::geometry::Triangle& card : scalp.Hair)
            nearest = std::min(nearest, engine::Length(engine::geometry::ClosestPoint(card, at) - at));
        const float share = SmoothStep(0.022f * scalp.Scale, 0.01f * scalp.Scale, nearest);
        if (share <= 0) continue;
        const engine::Vec4 own = smooth.Sample(vertex.Uv);
        // The hair's picture is grey, 0.7 on average, under its colour.
        const Vec3 wanted = Vec3(hair.r, hair.g, hair.b) * 0.7f;
        const Vec3 under = Vec3(own) * Vec3(skinColor.r, skinColor.g, skinColor.b);
        for (int channel = 0; channel < 3; ++channel) {
            const float tint = std::clamp(wanted[channel] / std::max(under[channel], 0.02f), 0.0f, 1.0f);
            vertex.Tint[channel] = static_cast<std::uint8_t>(std::lround(255 * (1 + share * (tint - 1))));
        }
    }
}

/// Where a ray from `from` along the unit `direction` crosses the triangle, either side of it: how far along.
std::optional<float> Crossing(Vec3 from, Vec3 direction, const std::array<Vec3, 3>& corners) {
    const Vec3 edge1 = corners[1] - corners[0];
    const Vec3 edge2 = corners[2] - corners[0];
    const Vec3 across = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, across);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec3 offset = from - corners[0];
    const float u = glm::dot(offset, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(offset, edge1);
    const float v = glm::dot(direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    return glm::dot(edge2, up) / determinant;
}

/// How a vertex of a garment lies under another piece of the same garment.
struct Cover {
    float Depth = 0;   ///< How far it lies from the rim of the cover, or 0 where nothing covers it.
    float Through = 0; ///< How far it already pokes out through the cover, as the package has it.
};

/// For each vertex of a garment, how it lies under the garment's other pieces. Pieces are sets of faces joined by
/// their corners; one lies under another where the other crosses more of its vertices' normals within CoverReach
/// outward than the other way round.
std::vector<Cover> CoversOf(const Part& part, float scale) {
    const std::size_t count = part.Positions.size();
    std::vector<std::uint32_t> pieces(count);
    std::iota(pieces.begin(), pieces.end(), 0u);
    const auto pieceOf = [&](std::uint32_t vertex) {
        while (pieces[vertex] != vertex) vertex = pieces[vertex] = pieces[pieces[vertex]];
        return vertex;
    };
    for (const Face& face : part.Faces)
        for (int corner = 1; corner < face.CornerCount; ++corner)
            pieces[pieceOf(face.Corners[corner])] = pieceOf(face.Corners[0]);
    for (std::uint32_t vertex = 0; vertex < count; ++vertex) pieces[vertex] = pieceOf(vertex);

    // The triangles in cubes as wide as the reach, so that a ray meets only those of a few cubes.
    struct Triangle {
        std::array<Vec3, 3> Corners;
        std::uint32_t Piece;
    };
    std::vector<Triangle> triangles;
    for (const Face& face : part.Faces)
        for (int corner = 2; corner < face.CornerCount; ++corner)
            triangles.push_back({{part.Positions[face.Corners[0]], part.Positions[face.Corners[corner - 1]],
                                  part.Positions[face.Corners[corner]]},
                                 pieces[face.Corners[0]]});
    const float reach = CoverReach * scale;
    const auto cubeOf = [&](Vec3 at) { return glm::ivec3(glm::floor(at / reach)); };
    std::map<std::tuple<int, int, int>, std::vector<std::uint32_t>> cubes;
    for (std::uint32_t index = 0; index < triangles.size(); ++index) {
        const auto& corners = triangles[index].Corners;
        const glm::ivec3 low = cubeOf(glm::min(corners[0], glm::min(corners[1], corners[2])));
        const glm::ivec3 high = cubeOf(glm::max(corners[0], glm::max(corners[1], corners[2])));
        for (int x = low.x; x <= high.x; ++x)
            for (int y = low.y; y <= high.y; ++y)
                for (int z = low.z; z <= high.z; ++z) cubes[{x, y, z}].push_back(index);
    }
    struct Crossed {
        std::uint32_t Piece;
        float Distance;
    };
    // The nearest other piece that the ray from a vertex crosses within the reach.
    const auto cross = [&](std::uint32_t vertex, Vec3 direction) {
        std::optional<Crossed> nearest;
        const Vec3 from = part.Positions[vertex];
        const glm::ivec3 low = glm::min(cubeOf(from), cubeOf(from + direction * reach));
        const glm::ivec3 high = glm::max(cubeOf(from), cubeOf(from + direction * reach));
        for (int x = low.x; x <= high.x; ++x)
            for (int y = low.y; y <= high.y; ++y)
                for (int z = low.z; z <= high.z; ++z) {
                    const auto found = cubes.find({x, y, z});
                    if (found == cubes.end()) continue;
                    for (const std::uint32_t index : found->second) {
                        if (triangles[index].Piece == pieces[vertex]) continue;
                        const auto along = Crossing(from, direction, triangles[index].Corners);
                        if (along && *along > 0 && *along <= reach && (!nearest || *along < nearest->Distance))
                            nearest = Crossed{triangles[index].Piece, *along};
                    }
                }
        return nearest;
    };

    const std::vector<Vec3> normals = VertexNormals(part.Positions, part.Faces);
    std::vector<std::optional<Crossed>> outward(count), inward(count);
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> coverings; // Of the first piece's vertices by the second.
    for (std::uint32_t vertex = 0; vertex < count; ++vertex) {
        outward[vertex] = cross(vertex, normals[vertex]);
        if (outward[vertex]) ++coverings[{pieces[vertex], outward[vertex]->Piece}];
        inward[vertex] = cross(vertex, -normals[vertex]);
    }
    const auto isUnder = [&](std::uint32_t piece, std::uint32_t cover) {
        const auto covered = coverings.find({piece, cover});
        const auto covering = coverings.find({cover, piece});
        return covered != coverings.end() && covered->second > (covering == coverings.end() ? 0 : covering->second);
    };

    // The rims of each piece: the corners of edges that only one face has.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (const Face& face : part.Faces)
        for (int corner = 0; corner < face.CornerCount; ++corner) {
            const std::uint32_t from = face.Corners[corner];
            const std::uint32_t to = face.Corners[(corner + 1) % face.CornerCount];
            ++edges[{std::min(from, to), std::max(from, to)}];
        }
    std::map<std::uint32_t, std::vector<Vec3>> rims;
    for (const auto& [edge, faces] : edges)
        if (faces == 1) rims[pieces[edge.first]].push_back(part.Positions[edge.first]);

    std::vector<Cover> covers(count);
    for (std::uint32_t vertex = 0; vertex < count; ++vertex) {
        const std::uint32_t piece = pieces[vertex];
        std::optional<std::uint32_t> cover;
        if (outward[vertex] && isUnder(piece, outward[vertex]->Piece)) {
            cover = outward[vertex]->Piece;
        } else if (inward[vertex] && inward[vertex]->Distance <= PokeReach * scale &&
                   isUnder(piece, inward[vertex]->Piece)) {
            cover = inward[vertex]->Piece;
            covers[vertex].Through = inward[vertex]->Distance;
        }
        if (!cover) continue;
        // How far in: the distance to the nearest rim of the cover, such as the hem of a shirt.
        float nearest = reach;
        for (const Vec3& point : rims[*cover])
            nearest = std::min(nearest, engine::Length(point - part.Positions[vertex]));
        covers[vertex].Depth = std::max(nearest, 1e-6f);
    }
    return covers;
}

/// The garment with each covered vertex sunk under its cover, by `most` at most (see CoveredSink). With `isThinned`,
/// what lies deep under a cover is left out, so that a coarse level spends its triangles on what shows, and none of
/// them reaches from the open up under the cover to where it would cross it.
Part Sunk(Part part, const std::vector<Cover>& covers, float most, bool isThinned, float scale) {
    const std::vector<Vec3> normals = VertexNormals(part.Positions, part.Faces);
    if (isThinned)
        std::erase_if(part.Faces, [&](const Face& face) {
            return std::all_of(face.Corners.begin(), face.Corners.begin() + face.CornerCount,
                               [&](std::uint32_t vertex) { return covers[vertex].Depth >= DeepUnderCover * scale; });
        });
    for (std::size_t vertex = 0; vertex < covers.size(); ++vertex) {
        const Cover& cover = covers[vertex];
        if (cover.Depth <= 0) continue;
        const float through = cover.Through > 0 ? cover.Through + ClothLift * scale : 0.0f;
        part.Positions[vertex] -= normals[vertex] * (through + std::min(most, CoveredSinkPerMetre * cover.Depth));
    }
    return part;
}

/// What a person has on, in the order it is put on.
struct Dressing {
    std::string_view Kind;
    std::string Name;
    TextureUse Texture;
    engine::Color Color;
    engine::BlendMode Blend = engine::BlendMode::Opaque;
    int Levels = LevelCount;
};

std::vector<Dressing> DressingOf(const PersonRecipe& recipe) {
    using enum engine::BlendMode;
    std::vector<Dressing> dressing{
        {"eyes", "HighPolyEyes", {EyeTexture(recipe.Eyes)}, engine::Color::White(), Opaque, 2}};
    // Shoes go on first, so that trousers cover the tops of socks.
    std::vector<Wear> clothes = recipe.Clothes;
    std::ranges::stable_partition(clothes, [](const Wear& wear) { return wear.Name.starts_with("shoes"); });
    for (const Wear& wear : clothes)
        dressing.push_back({"clothes",
                            wear.Name,
                            {DiffuseTexture("clothes", wear.Name), wear.Name, wear.Colorway, wear.IsRagged},
                            wear.Color,
                            Opaque,
                            LevelCount});
    if (!recipe.Hair.empty())
        dressing.push_back(
            {"hair", recipe.Hair, {DiffuseTexture("hair", recipe.Hair)}, recipe.HairColor, Cutout, LevelCount});
    const auto darker = [&](float share) {
        return engine::Color{recipe.HairColor.r * share, recipe.HairColor.g * share, recipe.HairColor.b * share, 1};
    };
    dressing.push_back(
        {"eyebrows", recipe.Eyebrows, {DiffuseTexture("eyebrows", recipe.Eyebrows)}, darker(0.75f), Cutout, 2});
    dressing.push_back(
        {"eyelashes", recipe.Eyelashes, {DiffuseTexture("eyelashes", recipe.Eyelashes)}, darker(0.3f), Cutout, 2});
    return dressing;
}

Part Dress(const Garment& garment, const std::vector<Vec3>& body, float lift) {
    const std::vector<Influences>& skin = Body().Skin;
    Part part{.Uvs = garment.Uvs,
              .Faces = garment.Faces,
              .References = garment.References,
              .ReferenceWeights = garment.Weights};
    for (std::size_t vertex = 0; vertex < garment.References.size(); ++vertex) {
        const auto& references = garment.References[vertex];
        const Vec3 weights = garment.Weights[vertex];
        Vec3 position = garment.Offsets[vertex];
        for (int reference = 0; reference < 3; ++reference)
            position += weights[reference] * body[references[reference]];
        part.Positions.push_back(position);
        part.Skin.push_back(Blend(references, weights, skin));
    }
    if (lift > 0) {
        const std::vector<Vec3> normals = VertexNormals(part.Positions, part.Faces);
        for (std::size_t vertex = 0; vertex < part.Positions.size(); ++vertex)
            part.Positions[vertex] += normals[vertex] * lift;
    }
    return part;
}

/// The eyes' clear outer shell is mapped onto the corner of their texture; it is drawn apart, as a glaze that gives
/// the eye its highlight.
Part TakeCornea(Part& eyes) {
    Part cornea = eyes;
    cornea.Faces.clear();
    std::erase_if(eyes.Faces, [&](const Face& face) {
        const bool isCornea = std::all_of(face.Uvs.begin(), face.Uvs.begin() + face.CornerCount, [&](std::uint32_t uv) {
            return eyes.Uvs[uv].x > 0.85f && eyes.Uvs[uv].y > 0.85f;
        });
        if (isCornea) cornea.Faces.push_back(face);
        return isCornea;
    });
    cornea.Material = {.Shader = "lit", .Blend = engine::BlendMode::Alpha};
    cornea.Material.Colors["_Color"] = Vec4(1, 1, 1, 0.12f);
    cornea.Material.Floats["_Smoothness"] = 0.96f;
    cornea.Levels = 1;
    return cornea;
}

/// Leaves the faces that move with a forearm or a hand.
/// Closes each hole that cutting left in a sleeve, a fan from the middle of its rim, wound like the cloth round it,
/// so that a look down the arm meets cloth and not the hollow inside.
void CapCut(Part& part, const std::vector<bool>& isOnCut) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> rim; // A one-sided edge and the UV of its start.
    for (const Face& face : part.Faces)
        for (int corner = 0; corner < face.CornerCount; ++corner) {
            const std::uint32_t from = face.Corners[corner];
            const std::uint32_t to = face.Corners[(corner + 1) % face.CornerCount];
            if (!rim.erase({to, from})) rim.emplace(std::pair{from, to}, face.Uvs[corner]);
        }
    std::erase_if(rim, [&](const auto& edge) { return !isOnCut[edge.first.first] || !isOnCut[edge.first.second]; });
    // One hole to an arm.
    for (const float side : {-1.0f, 1.0f}) {
        Vec3 middle(0);
        int count = 0;
        std::optional<std::uint32_t> first;
        for (const auto& [edge, uv] : rim)
            if (part.Positions[edge.first].x * side > 0) {
                middle += part.Positions[edge.first];
                ++count;
                if (!first) first = edge.first;
            }
        if (count < 3) continue;
        const auto center = static_cast<std::uint32_t>(part.Positions.size());
        part.Positions.push_back(middle / static_cast<float>(count));
        part.Skin.push_back(part.Skin[*first]);
        if (!part.References.empty()) {
            part.References.push_back(part.References[*first]);
            part.ReferenceWeights.push_back(part.ReferenceWeights[*first]);
        }
        for (auto& [name, offsets] : part.Shapes) offsets.push_back(Vec3(0));
        for (const auto& [edge, uv] : rim)
            if (part.Positions[edge.first].x * side > 0)
                part.Faces.push_back({.Corners = {edge.second, edge.first, center, 0},
                                      .Uvs = {uv, uv, uv, 0},
                                      .CornerCount = 3,
                                      .Material = 0});
    }
}

void KeepOnlyArms(std::vector<Part>& parts) {
    const auto isArm = [](int bone) {
        const std::string_view name = Rig[bone].Name;
        return name.starts_with("lowerarm") || name.starts_with("wrist") || name.starts_with("finger");
    };
    for (std::size_t index = 0; index < parts.size(); ++index) {
        Part& part = parts[index];
        std::vector<bool> isKept(part.Positions.size());
        std::vector<bool> isCut(part.Positions.size());
        const auto keeps = [&](const Face& face) {
            return std::all_of(face.Corners.begin(), face.Corners.begin() + face.CornerCount,
                               [&](std::uint32_t vertex) { return isArm(part.Skin[vertex].Bones[0]); });
        };
        for (const Face& face : part.Faces)
            for (int corner = 0; corner < face.CornerCount; ++corner)
                (keeps(face) ? isKept : isCut)[face.Corners[corner]] = true;
        for (std::size_t vertex = 0; vertex < isCut.size(); ++vertex) isCut[vertex] = isCut[vertex] && isKept[vertex];
        std::erase_if(part.Faces, [&](const Face& face) { return !keeps(face); });
        // The skin goes first; the sleeves are what the arms wear over it.
        if (index > 0) CapCut(part, isCut);
    }
    std::erase_if(parts, [](const Part& part) { return part.Faces.empty(); });
}

Vec3 MeanOf(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& vertices) {
    Vec3 sum(0);
    for (const std::uint32_t vertex : vertices) sum += positions[vertex];
    return sum / static_cast<float>(vertices.size());
}

std::array<Vec3, Rig.size()> JointsOf(const std::vector<Vec3>& positions) {
    const BaseBody& body = Body();
    std::array<Vec3, Rig.size()> joints{};
    for (std::size_t bone = 0; bone < Rig.size(); ++bone)
        if (!body.JointVertices[bone].empty()) joints[bone] = MeanOf(positions, body.JointVertices[bone]);
    joints[0] = (MeanOf(positions, body.HipVertices[0]) + MeanOf(positions, body.HipVertices[1])) / 2.0f;
    for (int side = 0; side < 2; ++side) {
        Vec3 ball(0);
        for (const auto& toe : body.ToeVertices[side]) ball += MeanOf(positions, toe);
        joints[BoneIndex(side == 0 ? "toe1-1.L" : "toe1-1.R")] = ball / 5.0f;
    }
    return joints;
}

} // namespace

void PersonRecipe::Check(const engine::JsonIn& in) const {
    in.Require(!Skin.empty(), "Skin", "must name a skin of the people package");
    in.Require(!Clothes.empty(), "Clothes", "must dress the person");
    in.Require(SkinLook.empty() || SkinLook == "pale" || SkinLook == "green", "SkinLook", "must be pale or green");
    in.Require(EyeLook.empty() || EyeLook == "yellow" || EyeLook == "red", "EyeLook", "must be yellow or red");
    in.Require(Scale > 0, "Scale", "must be above 0");
}

std::string TextureName(const TextureUse& texture) {
    std::string name = "people/" + fs::path(texture.Package).stem().string();
    if (texture.Colorway > 0) name += "_" + std::to_string(texture.Colorway);
    return texture.IsRagged ? name + "_ragged" : name;
}

std::vector<TextureUse> TexturesOf(const PersonRecipe& recipe) {
    std::vector<TextureUse> textures{{DiffuseTexture("skins", recipe.Skin)}};
    for (const Dressing& dressing : DressingOf(recipe)) textures.push_back(dressing.Texture);
    return textures;
}

std::vector<fs::path> InputsOf(const PersonRecipe& recipe) {
    std::vector<fs::path> inputs{FacesFile,
                                 PackageFile("models/human_full_size.json"),
                                 PackageFile("targets/targets.bin"),
                                 GarmentFile("eyes", "HighPolyEyes"),
                                 GarmentFile("eyebrows", recipe.Eyebrows),
                                 GarmentFile("eyelashes", recipe.Eyelashes)};
    if (!recipe.Hair.empty()) {
        inputs.push_back(GarmentFile("hair", recipe.Hair));
        // The scalp under it takes its colour from afar, measured against the skin's picture.
        inputs.push_back(PackageFile(fmt::format("skins/{}/{}.json", recipe.Skin, recipe.Skin)));
        inputs.push_back(PackageFile(DiffuseTexture("skins", recipe.Skin)));
    }
    for (const Wear& wear : recipe.Clothes) inputs.push_back(GarmentFile("clothes", wear.Name));
    return inputs;
}

engine::ModelData BakePerson(const PersonRecipe& recipe) {
    const BaseBody& body = Body();
    std::vector<Vec3> positions = Shape(recipe.Body);
    for (const auto& [unit, weight] : recipe.Expression) AddExpressionUnit(unit, weight, recipe.Body, positions);

    std::vector<Part> parts;
    std::vector<bool> isHidden(positions.size());
    int layer = 0;
    std::size_t hairPart = 0;
    std::optional<std::size_t> shoesPart;
    std::vector<bool> isUnderOutfit(positions.size());
    std::vector<std::size_t> outfitParts;
    for (const Dressing& dressing : DressingOf(recipe)) {
        if (dressing.Kind == "hair") hairPart = parts.size() + 1; // The skin goes in front.
        const Garment garment = ReadGarment(dressing.Kind, dressing.Name);
        const bool isCloth = dressing.Kind == "clothes";
        if (isCloth) ++layer;
        Part& part = parts.emplace_back(Dress(garment, positions, isCloth ? ClothLift * static_cast<float>(layer) : 0));
        part.Material =
            Material(dressing.Kind == "eyes" ? "eye" : "lit", dressing.Texture, dressing.Color, dressing.Blend);
        part.Levels = dressing.Levels;
        if (isCloth) part.Layer = layer;
        if (isCloth)
            for (const std::uint32_t vertex : garment.HiddenBodyVertices) isHidden[vertex] = true;
        if (isCloth && dressing.Name.starts_with("shoes")) shoesPart = parts.size() - 1;
        if (isCloth && !dressing.Name.starts_with("shoes")) {
            for (const std::uint32_t vertex : garment.HiddenBodyVertices) isUnderOutfit[vertex] = true;
            outfitParts.push_back(parts.size()); // Counted after the skin, which goes in front.
        }
        // Cut-out cards thin away to nothing when collapsed as far as the rest.
        if (dressing.Kind == "hair") part.Fewest = {0, 900, 400, 150};
        // Without their lashes eyes look pale and bare from a couple of metres, where the middle level is drawn: it
        // keeps as many as the finest.
        if (dressing.Kind == "eyelashes") part.Fewest = {0, 300, 0, 0};
        if (dressing.Kind == "eyes") {
            Part cornea = TakeCornea(part);
            parts.push_back(std::move(cornea));
        }
    }

    engine::MaterialData skinMaterial = Material("skin", {DiffuseTexture("skins", recipe.Skin)}, recipe.SkinColor);
    if (!recipe.SkinLook.empty()) skinMaterial.Textures["_SecondTex"] = "people/looks/skin_" + recipe.SkinLook;
    // What of the shoes, socks and all, long trousers cover is left out, lest it poke through them in the coarser
    // levels.
    if (shoesPart) {
        float hem = 1e9f;
        for (std::size_t vertex = 0; vertex < positions.size(); ++vertex)
            if (isUnderOutfit[vertex] && Rig[body.Skin[vertex].Bones[0]].Name.starts_with("lowerleg"))
                hem = std::min(hem, positions[vertex].y);
        Part& shoes = parts[*shoesPart];
        std::erase_if(shoes.Faces, [&](const Face& face) {
            return std::all_of(face.Corners.begin(), face.Corners.begin() + face.CornerCount,
                               [&](std::uint32_t vertex) { return shoes.Positions[vertex].y > hem + 0.015f; });
        });
    }

    Part skin{.Material = skinMaterial, .Positions = positions, .Uvs = body.Uvs, .Skin = body.Skin};
    for (const Face& face : body.Faces)
        if (std::none_of(face.Corners.begin(), face.Corners.begin() + face.CornerCount,
                         [&](std::uint32_t vertex) { return isHidden[vertex]; }))
            skin.Faces.push_back(face);
    parts.insert(parts.begin(), std::move(skin));

    // Soles on the floor.
    float floor = 1e9f;
    for (const Part& part : parts)
        for (const Face& face : part.Faces)
            for (int corner = 0; corner < face.CornerCount; ++corner)
                floor = std::min(floor, part.Positions[face.Corners[corner]].y);
    const Vec3 lift(0, -floor, 0);
    for (Part& part : parts)
        for (Vec3& position : part.Positions) position += lift;
    for (Vec3& position : positions) position += lift;
    for (Part& part : parts)
        for (Vec3& position : part.Positions) position *= recipe.Scale;
    for (Vec3& position : positions) position *= recipe.Scale;

    engine::ModelData model;
    const auto joints = JointsOf(positions);
    for (std::size_t bone = 0; bone < Rig.size(); ++bone) {
        const int parent = Rig[bone].Parent.empty() ? -1 : BoneIndex(Rig[bone].Parent);
        model.Nodes.push_back({.Name = std::string(Rig[bone].Name),
                               .Parent = parent,
                               .Position = parent < 0 ? joints[bone] : joints[bone] - joints[parent]});
        model.Bones.push_back({.Node = static_cast<int>(bone), .InverseBind = glm::translate(Mat4(1), -joints[bone])});
    }

    // A hat sits on the hair as it lies pressed under it.
    Vec3 crown(0);
    float front = -1e9f;
    float back = 1e9f;
    const float brows = joints[BoneIndex("eye.L")].y + 0.03f * recipe.Scale;
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex)
        if (body.Skin[vertex].Bones[0] == BoneIndex("head")) {
            crown.y = std::max(crown.y, positions[vertex].y);
            if (positions[vertex].y > brows) {
                front = std::max(front, positions[vertex].z);
                back = std::min(back, positions[vertex].z);
            }
        }
    crown.y += recipe.Hair.empty() ? 0.0f : 0.008f * recipe.Scale;
    crown.z = (front + back) / 2;
    std::vector<bool> isBare(positions.size());
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) isBare[vertex] = !isHidden[vertex];
    const std::vector<Vec3> normals = VertexNormals(positions, body.Faces);
    std::vector<Vec3> outfit;
    for (const std::size_t index : outfitParts)
        outfit.insert(outfit.end(), parts[index].Positions.begin(), parts[index].Positions.end());
    AddAnatomy(model, {.Positions = positions,
                       .Normals = normals,
                       .IsBare = isBare,
                       .Outfit = outfit,
                       .Joints = joints,
                       .Crown = crown});

    ShapeOffsets faces = FaceShapes(recipe, Shape(recipe.Body));
    for (auto& [name, offsets] : faces)
        for (Vec3& offset : offsets) offset *= recipe.Scale;
    parts[0].Shapes = faces;
    for (std::size_t index = 1; index < parts.size(); ++index)
        if (parts[index].Material.Textures.contains("_MainTex") &&
            (parts[index].Material.Textures["_MainTex"].find("eyebrow") != std::string::npos ||
             parts[index].Material.Textures["_MainTex"].find("lashes") != std::string::npos))
            FollowShapes(parts[index], faces);
    if (!recipe.Hair.empty()) {
        LiftFringe(parts[hairPart], (joints[BoneIndex("eye.L")] + joints[BoneIndex("eye.R")]) / 2.0f);
        const Vec3 center = joints[BoneIndex("head")] + Vec3(0, 0.07f, 0.01f);
        const float brim = (joints[BoneIndex("eye.L")].y + joints[BoneIndex("eye.R")].y) / 2 + 0.045f;
        parts[hairPart].Shapes.emplace_back("UnderHat",
                                            UnderHatShape(parts[hairPart], positions, body.Skin, center, brim));
    }

    // A skirt made coarse runs in straight lines from the waist to the hem, inside the thighs it hung round, which
    // then show through it: the coarsest level leaves out the thighs above the lowest hem on the legs. Under trousers
    // they are gone already.
    // Shorts and trousers have legs of their own, hemmed close round the thigh: only a skirt hangs across the gap
    // between the legs, well under the crotch.
    float hem = 1e9f;
    bool isSkirt = false;
    const float crotch = joints[BoneIndex("upperleg01.L")].y - 0.2f * recipe.Scale;
    for (const std::size_t index : outfitParts)
        for (std::size_t vertex = 0; vertex < parts[index].Positions.size(); ++vertex) {
            const Vec3 position = parts[index].Positions[vertex];
            isSkirt = isSkirt || (std::abs(position.x) < 0.015f * recipe.Scale && position.y < crotch);
            if (const std::string_view bone = Rig[parts[index].Skin[vertex].Bones[0]].Name;
                bone.starts_with("upperleg") || bone.starts_with("lowerleg"))
                hem = std::min(hem, position.y);
        }

    if (recipe.IsOnlyArms) KeepOnlyArms(parts);

    std::vector<Mesh> meshes;
    std::size_t total = 0;
    for (const Part& part : parts) total += TriangleCount(meshes.emplace_back(ToMesh(part)));
    Part coarseSkin = parts[0];
    std::erase_if(coarseSkin.Faces, [&](const Face& face) {
        return std::all_of(face.Corners.begin(), face.Corners.begin() + face.CornerCount, [&](std::uint32_t vertex) {
            const std::string_view bone = Rig[coarseSkin.Skin[vertex].Bones[0]].Name;
            return isSkirt && bone.starts_with("upperleg") && coarseSkin.Positions[vertex].y > hem;
        });
    });
    const Mesh coarseSkinMesh = ToMesh(coarseSkin);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::vector<Cover> covers =
            parts[index].Layer > 0 ? CoversOf(parts[index], recipe.Scale) : std::vector<Cover>{};
        const bool isCovered = std::ranges::any_of(covers, [](const Cover& cover) { return cover.Depth > 0; });
        engine::RendererData& renderer = model.Renderers.emplace_back();
        renderer.Material = parts[index].Material;
        renderer.LevelDistances = LevelDistances;
        const double share = static_cast<double>(TriangleCount(meshes[index])) / static_cast<double>(total);
        for (int level = 0; level < LevelCount; ++level) {
            // Sunk before it is made coarse, so that the coarse mesh keeps the step under a hem.
            std::optional<Mesh> sunk;
            if (isCovered && level < parts[index].Levels)
                sunk = ToMesh(Sunk(parts[index], covers, CoveredSink[level] * recipe.Scale, level > 0, recipe.Scale));
            const Mesh& whole = index == 0 && level >= CoarseLevel ? coarseSkinMesh : sunk ? *sunk : meshes[index];
            Mesh& mesh = renderer.Levels.emplace_back(
                level < parts[index].Levels
                    ? Simplified(
                          whole,
                          std::max(static_cast<std::size_t>(share * LevelTriangles[level]), parts[index].Fewest[level]),
                          0.2f)
                    : Mesh{});
            // Every level has the same shapes, so that they keep their numbers.
            mesh.BlendShapes = ShapesOf(parts[index], mesh);
            if (level == CoarseLevel)
                for (engine::Vertex& vertex : mesh.Vertices)
                    vertex.Position +=
                        vertex.Normal * (CoarseClothLift * recipe.Scale * static_cast<float>(parts[index].Layer));
        }
    }
    if (!recipe.Hair.empty() && !recipe.IsOnlyArms) {
        const Vec3 head = joints[BoneIndex("head")];
        std::vector<engine::geometry::Triangle> cards;
        const Part& hair = parts[hairPart];
        for (const Face& face : hair.Faces)
            for (int corner = 2; corner < face.CornerCount; ++corner)
                cards.push_back({{hair.Positions[face.Corners[0]], hair.Positions[face.Corners[corner - 1]],
                                  hair.Positions[face.Corners[corner]]}});
        const Scalp scalp{
            .Hair = std::move(cards), .Brows = brows, .Skull = head.y, .Middle = crown.z, .Scale = recipe.Scale};
        TintScalp(model.Renderers[0].Levels[CoarseLevel], scalp, recipe.HairColor,
                  Image::Read(PackageFile(DiffuseTexture("skins", recipe.Skin))), recipe.SkinColor);
    }
    return model;
}

} // namespace bake::people
