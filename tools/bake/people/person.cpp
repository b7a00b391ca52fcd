#include "bake/people/person.h"

#include "bake/kit/mesh.h"
#include "bake/people/anatomy.h"
#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace bake::people {
namespace {

/// Triangles of the whole figure at each level of detail, and where each coarser level takes over.
constexpr std::array<std::size_t, 3> LevelTriangles{25000, 6000, 1500};
const std::vector<float> LevelDistances{4.5f, 13};
/// Clothes stand this far off the skin, and each layer as far again off the one below, so that no skin shows through.
constexpr float ClothLift = 0.0025f;

/// A renderer in the making, with the vertices of the package's mesh that it comes from.
struct Part {
    engine::MaterialData Material;
    std::vector<Vec3> Positions;
    std::vector<Vec2> Uvs;
    std::vector<Influences> Skin;
    std::vector<Face> Faces;
    /// Finer details vanish in the coarser levels.
    int Levels = 3;
};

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

engine::MaterialData Material(std::string_view shader, std::string_view texture, engine::Color color,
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

/// What a person has on, in the order it is put on.
struct Dressing {
    std::string_view Kind;
    std::string Name;
    std::string Texture;
    engine::Color Color;
    engine::BlendMode Blend = engine::BlendMode::Opaque;
    int Levels = 3;
};

std::vector<Dressing> DressingOf(const PersonRecipe& recipe) {
    using enum engine::BlendMode;
    std::vector<Dressing> dressing{
        {"eyes", "HighPolyEyes", EyeTexture(recipe.Eyes), engine::Color::White(), Opaque, 2}};
    // Shoes go on first, so that trousers cover the tops of socks.
    std::vector<Wear> clothes = recipe.Clothes;
    std::ranges::stable_partition(clothes, [](const Wear& wear) { return wear.Name.starts_with("shoes"); });
    for (const Wear& wear : clothes)
        dressing.push_back({"clothes", wear.Name, DiffuseTexture("clothes", wear.Name), wear.Color, Opaque, 3});
    if (!recipe.Hair.empty())
        dressing.push_back({"hair", recipe.Hair, DiffuseTexture("hair", recipe.Hair), recipe.HairColor, Cutout, 3});
    const auto darker = [&](float share) {
        return engine::Color{recipe.HairColor.r * share, recipe.HairColor.g * share, recipe.HairColor.b * share, 1};
    };
    dressing.push_back(
        {"eyebrows", recipe.Eyebrows, DiffuseTexture("eyebrows", recipe.Eyebrows), darker(0.75f), Cutout, 2});
    dressing.push_back(
        {"eyelashes", recipe.Eyelashes, DiffuseTexture("eyelashes", recipe.Eyelashes), darker(0.3f), Cutout, 1});
    return dressing;
}

Part Dress(const Garment& garment, const std::vector<Vec3>& body, float lift) {
    const std::vector<Influences>& skin = Body().Skin;
    Part part{.Uvs = garment.Uvs, .Faces = garment.Faces};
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
}

std::string TextureName(std::string_view packageTexture) {
    return "people/" + fs::path(packageTexture).stem().string();
}

std::vector<std::string> TexturesOf(const PersonRecipe& recipe) {
    std::vector<std::string> textures{DiffuseTexture("skins", recipe.Skin)};
    for (const Dressing& dressing : DressingOf(recipe)) textures.push_back(dressing.Texture);
    return textures;
}

std::vector<fs::path> InputsOf(const PersonRecipe& recipe) {
    std::vector<fs::path> inputs{PackageFile("models/human_full_size.json"), PackageFile("targets/targets.bin"),
                                 GarmentFile("eyes", "HighPolyEyes"), GarmentFile("eyebrows", recipe.Eyebrows),
                                 GarmentFile("eyelashes", recipe.Eyelashes)};
    if (!recipe.Hair.empty()) inputs.push_back(GarmentFile("hair", recipe.Hair));
    for (const Wear& wear : recipe.Clothes) inputs.push_back(GarmentFile("clothes", wear.Name));
    return inputs;
}

engine::ModelData BakePerson(const PersonRecipe& recipe) {
    const BaseBody& body = Body();
    std::vector<Vec3> positions = Shape(recipe.Body);

    std::vector<Part> parts;
    std::vector<bool> isHidden(positions.size());
    int layer = 0;
    std::size_t hairPart = 0;
    for (const Dressing& dressing : DressingOf(recipe)) {
        if (dressing.Kind == "hair") hairPart = parts.size() + 1; // The skin goes in front.
        const Garment garment = ReadGarment(dressing.Kind, dressing.Name);
        const bool isCloth = dressing.Kind == "clothes";
        if (isCloth) ++layer;
        Part& part = parts.emplace_back(Dress(garment, positions, isCloth ? ClothLift * static_cast<float>(layer) : 0));
        part.Material = Material("lit", dressing.Texture, dressing.Color, dressing.Blend);
        part.Levels = dressing.Levels;
        if (isCloth)
            for (const std::uint32_t vertex : garment.HiddenBodyVertices) isHidden[vertex] = true;
        if (dressing.Kind == "eyes") {
            Part cornea = TakeCornea(part);
            parts.push_back(std::move(cornea));
        }
    }

    Part skin{.Material = Material("skin", DiffuseTexture("skins", recipe.Skin), engine::Color::White()),
              .Positions = positions,
              .Uvs = body.Uvs,
              .Skin = body.Skin};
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

    engine::ModelData model;
    const auto joints = JointsOf(positions);
    for (std::size_t bone = 0; bone < Rig.size(); ++bone) {
        const int parent = Rig[bone].Parent.empty() ? -1 : BoneIndex(Rig[bone].Parent);
        model.Nodes.push_back({.Name = std::string(Rig[bone].Name),
                               .Parent = parent,
                               .Position = parent < 0 ? joints[bone] : joints[bone] - joints[parent]});
        model.Bones.push_back({.Node = static_cast<int>(bone), .InverseBind = glm::translate(Mat4(1), -joints[bone])});
    }

    float hairTop = 0;
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex)
        if (body.Skin[vertex].Bones[0] == BoneIndex("head")) hairTop = std::max(hairTop, positions[vertex].y);
    if (!recipe.Hair.empty())
        for (const Vec3& position : parts[hairPart].Positions) hairTop = std::max(hairTop, position.y);
    std::vector<bool> isBare(positions.size());
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) isBare[vertex] = !isHidden[vertex];
    const std::vector<Vec3> normals = VertexNormals(positions, body.Faces);
    AddAnatomy(model,
               {.Positions = positions, .Normals = normals, .IsBare = isBare, .Joints = joints, .HairTop = hairTop});

    std::vector<Mesh> meshes;
    std::size_t total = 0;
    for (const Part& part : parts) total += TriangleCount(meshes.emplace_back(ToMesh(part)));
    for (std::size_t index = 0; index < parts.size(); ++index) {
        engine::RendererData& renderer = model.Renderers.emplace_back();
        renderer.Material = parts[index].Material;
        renderer.LevelDistances = LevelDistances;
        const double share = static_cast<double>(TriangleCount(meshes[index])) / static_cast<double>(total);
        for (int level = 0; level < 3; ++level)
            renderer.Levels.push_back(
                level < parts[index].Levels
                    ? Simplified(meshes[index], static_cast<std::size_t>(share * LevelTriangles[level]), 0.2f)
                    : Mesh{});
    }
    return model;
}

} // namespace bake::people
