#include "bake/props/furniture.h"

#include "bake/kit/image.h"
#include "bake/props/zip.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

constexpr float CreaseAngle = 40;
constexpr float Saturation = 0.6f;
const Vec3 WindowTint(0.12f, 0.15f, 0.17f);

struct CatalogueEntry {
    std::string Path;
    Vec3 Size;
    Mat4 Rotation{1};
};

/// Calls `visit(keyword, rest of the line)` for every line.
template <class Visit> void ForEachLine(const std::string& text, char separator, Visit visit) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (const std::size_t gap = line.find(separator); gap != std::string::npos)
            visit(line.substr(0, gap), line.substr(gap + 1));
    }
}

Vec3 ReadVector(std::istream&& stream) {
    Vec3 vector;
    stream >> vector.x >> vector.y >> vector.z;
    return vector;
}

std::optional<CatalogueEntry> FindEntry(Zip& library, const std::string& name) {
    std::map<std::string, std::string> fields;
    std::string number;
    ForEachLine(library.Read("PluginFurnitureCatalog.properties"), '=', [&](std::string key, std::string value) {
        if (key.starts_with("model#") && value.ends_with("/" + name + ".obj")) number = key.substr(key.find('#'));
        fields[key] = value;
    });
    if (number.empty()) return std::nullopt;

    const auto metres = [&](const char* field) { return std::stof(fields.at(field + number)) / 100; };
    CatalogueEntry entry{fields.at("model" + number).substr(1), {metres("width"), metres("height"), metres("depth")}};
    std::istringstream rotation(fields["modelRotation" + number]);
    for (int cell = 0; cell < 9 && rotation.good() && !rotation.str().empty(); ++cell)
        rotation >> entry.Rotation[cell % 3][cell / 3];
    return entry;
}

Vec3 Muted(Vec3 color) {
    const float brightness = glm::dot(color, Vec3(0.3f, 0.59f, 0.11f));
    return glm::mix(Vec3(0.12f), Vec3(0.85f, 0.83f, 0.78f), glm::mix(Vec3(brightness), color, Saturation));
}

std::map<std::string, Vec3> ReadTints(Zip& library, const fs::path& file) {
    std::map<std::string, Vec3> tints;
    if (!library.Has(file)) return tints;
    std::string material;
    ForEachLine(library.Read(file), ' ', [&](const std::string& keyword, const std::string& rest) {
        if (keyword == "newmtl") material = rest;
        if (keyword == "Kd") tints[material] = Muted(ReadVector(std::istringstream(rest)));
        if (keyword == "d" && std::stof(rest) < 0.9f) tints[material] = WindowTint;
        if (const fs::path picture = file.parent_path() / rest; keyword == "map_Kd" && library.Has(picture))
            tints[material] = Muted(Image::Decode(library.Read(picture)).Average());
    });
    return tints;
}

/// Vertices carry nothing but their position and tint, so that only borders between colours hinder simplifying.
Mesh ReadObj(Zip& library, const fs::path& file) {
    Mesh mesh;
    std::vector<Vec3> positions;
    std::map<std::string, Vec3> tints;
    Vec3 tint(0.6f);
    ForEachLine(library.Read(file), ' ', [&](const std::string& keyword, const std::string& rest) {
        if (keyword == "mtllib") tints = ReadTints(library, file.parent_path() / rest);
        if (keyword == "usemtl" && tints.contains(rest)) tint = tints[rest];
        if (keyword == "v") positions.push_back(ReadVector(std::istringstream(rest)));
        if (keyword != "f") return;
        const std::uint32_t first = mesh.Vertices.size();
        std::istringstream corners(rest);
        for (std::string corner; corners >> corner;) {
            const int number = std::stoi(corner);
            const std::uint32_t index = mesh.Vertices.size();
            mesh.Vertices.push_back({.Position = positions.at(number < 0 ? positions.size() + number : number - 1),
                                     .Tint = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), 255}});
            if (index >= first + 2) mesh.Indices.insert(mesh.Indices.end(), {first, index - 1, index});
        }
    });
    return mesh;
}

Mesh Fitted(Mesh mesh, const CatalogueEntry& entry, float height) {
    mesh = Transformed(std::move(mesh), entry.Rotation);
    const Bounds bounds = BoundsOf(mesh);
    const Vec3 size = entry.Size * (height > 0 ? height / entry.Size.y : 1);
    // The files are right-handed.
    const Vec3 scale = size / glm::max(bounds.Size(), 1e-6f) * Vec3(-1, 1, 1);
    const Vec3 foot(bounds.Center().x, bounds.Min.y, bounds.Center().z);
    return Transformed(std::move(mesh), engine::Compose(-foot * scale, Quat(), scale));
}

float AreaOf(const Mesh& mesh) {
    float area = 0;
    const auto at = [&](std::size_t corner) { return mesh.Vertices[mesh.Indices[corner]].Position; };
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3)
        area += engine::Length(glm::cross(at(first + 1) - at(first), at(first + 2) - at(first))) / 2;
    return area;
}

std::vector<FurniturePart> SplitByTint(const Mesh& mesh) {
    std::map<std::array<std::uint8_t, 4>, Mesh> shapes;
    for (auto corner = mesh.Indices.begin(); corner != mesh.Indices.end(); corner += 3) {
        std::array corners{mesh.Vertices[corner[0]], mesh.Vertices[corner[1]], mesh.Vertices[corner[2]]};
        const Vec3 facing =
            glm::cross(corners[1].Position - corners[0].Position, corners[2].Position - corners[0].Position);
        for (Vertex& vertex : corners) vertex.Uv = BoxUv(vertex.Position, facing);
        AddTriangle(shapes[corners[0].Tint], corners[0], corners[1], corners[2]);
    }
    std::vector<FurniturePart> parts;
    for (auto& [tint, shape] : shapes) {
        Weld(shape);
        parts.push_back({std::move(shape), Vec3(tint[0], tint[1], tint[2]) / 255.0f});
    }
    std::ranges::stable_sort(parts, std::greater(), [](const FurniturePart& part) { return AreaOf(part.Shape); });
    return parts;
}

} // namespace

std::vector<FurniturePart> ImportFurniture(const FurnitureOrder& order) {
    const fs::path name = order.Name;
    for (const fs::path& file : FilesIn(FurnitureFolder, ".sh3f")) {
        if (name.has_parent_path() && name.parent_path() != file.stem()) continue;
        Zip library(file);
        const std::optional<CatalogueEntry> entry = FindEntry(library, name.filename());
        if (!entry) continue;
        Mesh mesh = Simplified(Fitted(ReadObj(library, entry->Path), *entry, order.Height), order.Triangles);
        ComputeNormals(mesh, CreaseAngle);
        return SplitByTint(mesh);
    }
    throw std::runtime_error("no furniture library has a model '" + order.Name + "'");
}

} // namespace bake
