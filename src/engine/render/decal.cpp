/*
 * Finds which triangles of a surface reach into the decal's box and returns a copy of the
 * surface's draw that has the decal's material and is limited to those triangles. The picks are
 * cached for each receiver and mesh, and made again only when the mesh has moved noticeably
 * relative to the box.
 */
#include "engine/render/decal.h"

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

const BoundingBox UnitBox{Vec3(-0.5f), Vec3(0.5f)};
/// Triangles are picked with this much to spare, so a mark may shift a little without picking them again.
constexpr float Slack = 0.05f;

bool IsNearly(const Mat4& a, const Mat4& b) {
    // Four columns, each off by at most 0.05 / 4 = 0.0125, shift a point with coordinates within
    // -1..1 by no more than 0.05, which the padding of the box absorbs.
    for (int column = 0; column < 4; ++column)
        if (Length(a[column] - b[column]) > Slack / 4) return false;
    return true;
}

std::vector<std::uint32_t> TrianglesInBox(const MeshData& mesh, const Mat4& meshToDecal) {
    std::vector<Vec3> points;
    points.reserve(mesh.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices) points.emplace_back(meshToDecal * Vec4(vertex.Position, 1));

    const BoundingBox box = UnitBox.Padded(Slack);
    std::vector<std::uint32_t> picked;
    for (auto corner = mesh.Indices.begin(); corner != mesh.Indices.end(); corner += 3) {
        BoundingBox triangle;
        for (int index = 0; index < 3; ++index) triangle.Include(points[corner[index]]);
        // Compares bounds only, so a slanted triangle that just misses the box may be picked too.
        if (triangle.Overlaps(box)) picked.insert(picked.end(), corner, corner + 3);
    }
    return picked;
}

} // namespace

Decal::Decal(TextureRef picture, Vec3 size) : Size(size), _material(Material::Create("decal", BlendMode::Alpha)) {
    _material->Queue = queue::Decal;
    _material->SetTexture("_MainTex", std::move(picture));
}

Mat4 Decal::BoxToWorld() const { return Owner().Matrix() * Compose({}, {}, Size); }

BoundingBox Decal::Bounds() const { return UnitBox.Transformed(BoxToWorld()); }

std::optional<MeshDraw> Decal::Cover(const MeshRenderer& receiver, const MeshDraw& surface) {
    const Mat4 boxToWorld = BoxToWorld();
    // A box flattened by a zero size or scale has no inverse, which the matrix below needs.
    if (glm::determinant(boxToWorld) == 0 || !ReceiverLayers.Has(receiver.Owner().GetLayer())) return std::nullopt;
    const std::optional<Mat4> meshToWorld = surface.Bones ? surface.Bones->MatrixAt(Owner()) : surface.Matrix;
    if (!meshToWorld) return std::nullopt;

    const Mat4 meshToDecal = glm::inverse(boxToWorld) * *meshToWorld;
    const Covered& covered = Find(receiver, surface.Geometry->Data(), meshToDecal);
    if (covered.Indices.empty()) return std::nullopt;
    MeshDraw draw = surface;
    draw.Look = _material.get();
    draw.StaticOwner = nullptr;
    // The patch points into the cache, so the entry must outlive the draw. A skinned surface may
    // be posed far from the bind-pose box, hence the receiver's bounds.
    draw.Patch = DecalPatch{&covered.Indices, meshToDecal, surface.Bones ? receiver.Bounds() : Bounds()};
    return draw;
}

const Decal::Covered& Decal::Find(const MeshRenderer& receiver, const MeshData& shape, const Mat4& meshToDecal) {
    // Entries of receivers that are gone are dropped on the next lookup, whichever receiver it is
    // for.
    _covered.remove_if([](const Covered& covered) { return !covered.Receiver; });
    auto found = std::ranges::find_if(
        _covered, [&](const Covered& covered) { return covered.Receiver == &receiver && covered.Shape == &shape; });
    if (found == _covered.end()) found = _covered.insert(found, {receiver, &shape});
    // A new entry's matrix is all zeros, which no real placement is near, so its triangles are
    // picked at once.
    if (!IsNearly(found->MeshToDecal, meshToDecal)) {
        found->MeshToDecal = meshToDecal;
        found->Indices = TrianglesInBox(shape, meshToDecal);
    }
    return *found;
}

} // namespace engine
