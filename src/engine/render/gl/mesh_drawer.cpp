/*
 * Sorts a pass's draws into groups that one call can draw, then picks for each group the way to
 * submit it. `GroupDraws` orders and gathers, `WayOf` chooses between static, instanced and
 * merged, `Use` binds the vertex array and the program, and a Submit method binds buffers and
 * draws. `SetView` must come before the draws of a view, as the texture detail asked for rests on
 * it. All draws share one vertex array, one matrix buffer and one palette texture, refilled as
 * needed, so inputs left by one draw must be replaced or switched off by the next.
 */
#include "engine/render/gl/mesh_drawer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::gl {
namespace {

/// As in lib/pose.glsl; the matrix takes three.
enum Input {
    PositionInput,
    NormalInput,
    UvInput,
    TintInput,
    SurfaceInput,
    BonesInput,
    WeightsInput,
    MatrixInput,
    // The matrix takes locations 7 to 9, so this is 10.
    RowInput = MatrixInput + 3
};

/// A texture may map some parts of a thing more finely than others, such as a face; a draw asks for twice the
/// texels of the pixels that its bounds span, and sampling never reaches past what is held.
constexpr float TexelsPerPixel = 2;
// The least distance reckoned with, which keeps the division in `TexelsShown` from meeting zero or
// less when the eye is within a mesh's size of it.
constexpr float NearestMetres = 0.1f;

// A figure never counts as mirrored here, whatever its matrix, since its bones pose it.
bool IsMirrored(const MeshDraw& draw) { return !draw.Bones && glm::determinant(glm::mat3(draw.Matrix)) < 0; }

void SetVertexInputs(const Buffer& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetFloatInput(PositionInput, 3, sizeof(Vertex), offsetof(Vertex, Position));
    SetFloatInput(NormalInput, 3, sizeof(Vertex), offsetof(Vertex, Normal));
    SetFloatInput(UvInput, 2, sizeof(Vertex), offsetof(Vertex, Uv));
    SetByteInput(TintInput, true, sizeof(Vertex), offsetof(Vertex, Tint));
    SetByteInput(SurfaceInput, true, sizeof(Vertex), offsetof(Vertex, Surface));
    // The vertex array remembers what earlier draws switched on, and their inputs would still
    // point into other buffers. Callers that need skin or rows therefore switch them on after this
    // call.
    glDisableVertexAttribArray(BonesInput);
    glDisableVertexAttribArray(WeightsInput);
    glDisableVertexAttribArray(RowInput);
}

void SetSkinInputs(const Buffer& weights) {
    glBindBuffer(GL_ARRAY_BUFFER, weights);
    SetByteInput(BonesInput, false, sizeof(SkinWeights), offsetof(SkinWeights, Bones));
    SetByteInput(WeightsInput, true, sizeof(SkinWeights), offsetof(SkinWeights, Weights));
}

/// One normal for all vertices at a point, so that a mesh pushed out along them does not split at its hard edges.
std::vector<Vec3> WeldedNormals(const std::vector<Vertex>& vertices) {
    const auto cellOf = [](const Vertex& vertex) {
        // Positions are rounded to 1/4096 of a unit, so tiny differences do not part a point: 1
        // and 1.0001 both fall in cell 4096.
        const glm::ivec3 cell = glm::round(vertex.Position * 4096.0f);
        return std::tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::tuple<int, int, int>, Vec3> sums;
    // At the corner of a cube the normals (1, 0, 0), (0, 1, 0) and (0, 0, 1) add up to (1, 1, 1),
    // and all three vertices get about 0.577 on each axis.
    for (const Vertex& vertex : vertices) sums[cellOf(vertex)] += vertex.Normal;
    std::vector<Vec3> normals;
    for (const Vertex& vertex : vertices) normals.push_back(Normalized(sums[cellOf(vertex)]));
    return normals;
}

} // namespace

MeshDrawer::MeshDrawer(Device& device) : _device(device) {
    _outline.Shader = "unlit";
    _outline.Blend = BlendMode::Alpha;
    _outline.IsDoubleSided = true;
    glBindVertexArray(_inputs);
    // The matrix moves on once per instance instead of once per vertex. The vertex array keeps
    // this setting, so once is enough.
    for (int row = 0; row < 3; ++row) glVertexAttribDivisor(MatrixInput + row, 1);
}

void MeshDrawer::SetView(const Mat4& worldToClip, glm::ivec2 size) {
    // The clip space's height over the view's depth.
    const Vec3 upwards{worldToClip[0][1], worldToClip[1][1], worldToClip[2][1]};
    // With a field of view of 90 degrees the length is 1, so a view 1000 pixels high gives 500.
    // Turning the camera does not change the length.
    _pixelsAtAMetre = Length(upwards) * static_cast<float>(size.y) / 2;
}

int MeshDrawer::TexelsShown(const MeshDraw& draw, const std::string& stage) const {
    // A shadow shows no texel as it is: whatever detail is held will do.
    if (stage != "mesh") return 1;
    // Batched scenery is drawn by the first of many; a decal is close by nature.
    if (draw.StaticOwner || draw.Patch || _pixelsAtAMetre <= 0) return 0;
    // The box's diagonal, turned and scaled by the matrix but not shifted, as only its length
    // counts.
    const float size = Length(glm::mat3(draw.Matrix) * draw.Geometry->Bounds().Size());
    const float nearest = std::max(draw.Distance - size, NearestMetres);
    // With a size of 2, a distance of 12 and 500 pixels at a metre, the nearest part is taken to
    // be 10 away, which gives 2 * 2 * 500 / 10 = 200 texels.
    return static_cast<int>(std::ceil(TexelsPerPixel * size * _pixelsAtAMetre / nearest));
}

template <class LookOf>
auto MeshDrawer::GroupDraws(std::span<const MeshDraw> draws, LookOf lookOf) -> std::vector<Group> {
    Group sorted;
    for (const MeshDraw& draw : draws) sorted.push_back(&draw);
    // False sorts before true, so within a queue the draws without a static owner come first.
    // Equal draws keep the order they were given in.
    std::ranges::stable_sort(sorted, {}, [](const MeshDraw* draw) {
        return std::tuple(draw->Look->Queue, static_cast<bool>(draw->StaticOwner), draw->Distance);
    });

    // Each group is drawn in one call, so it holds one kind of mesh under one material and one way of culling.
    std::vector<Group> groups;
    // Materials are told apart by address, so `lookOf` must return a reference to a lasting
    // material, not to a copy.
    std::map<std::tuple<const Material*, bool, bool, bool>, std::size_t> groupByKey;
    for (const MeshDraw* draw : sorted) {
        // A group takes the place of its first draw, and later ones join it there: A1, B1, A2
        // become {A1, A2} and {B1}. A far draw may thus come before a nearer one of another group.
        const auto [entry, isNew] = groupByKey.try_emplace(
            {&lookOf(*draw), static_cast<bool>(draw->StaticOwner), draw->Bones != nullptr, draw->Look->IsDoubleSided},
            groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(draw);
    }
    return groups;
}

auto MeshDrawer::WayOf(const Group& group) -> Way {
    const MeshDraw& first = *group.front();
    // Having a static owner is part of the grouping key, so the first draw speaks for all.
    if (first.StaticOwner) return Way::Static;
    // Figures that share a mesh are instanced as rigid meshes are, each with its own bones.
    const bool isInstanced = std::ranges::all_of(group, [&](const MeshDraw* draw) {
        // One call has one front face, so meshes mirrored differently cannot be instanced
        // together. A group of one always passes this test.
        return draw->Geometry == first.Geometry && IsMirrored(*draw) == IsMirrored(first);
    });
    return isInstanced ? Way::Instanced : Way::Merged;
}

// Leaves `_pass` unset, so that each group is counted by its own kind.
void MeshDrawer::DrawSolid(std::span<const MeshDraw> draws) {
    for (const Group& group : GroupDraws(
             draws, [](const MeshDraw& draw) -> auto& { return *draw.Look; })) {
        Device::SetSwitches(*group.front()->Look);
        Draw(group, *group.front()->Look, "mesh");
    }
}

void MeshDrawer::DrawShadowCasters(std::span<const MeshDraw> draws, DrawnKind kind) {
    // Casters that are not cutouts share one plain material, so they can be grouped whatever their
    // own look; a cutout keeps its own.
    const auto lookOf = [this](const MeshDraw& draw) -> const Material& {
        return draw.Look->Blend == BlendMode::Cutout ? *draw.Look : _plain;
    };
    Device::ResetSwitches();
    // Besides the counting, this becomes part of the key of merged lists. Without it the two
    // shadow maps would share entries under the plain material and refill them in turn whenever
    // their casters differ.
    _pass = kind;
    for (const Group& group : GroupDraws(draws, lookOf)) {
        const MeshDraw& first = *group.front();
        // A sheet must cast whichever way it faces; only figures are sure to be closed.
        (first.Bones && !first.Look->IsDoubleSided ? glEnable : glDisable)(GL_CULL_FACE);
        const Material& look = lookOf(first);
        // The address tells which of the two `lookOf` chose.
        Draw(group, look, &look == &_plain ? "shadow" : "cutout_shadow");
    }
    _pass.reset();
    _device.Stats().ShadowCasters += static_cast<int>(draws.size());
}

void MeshDrawer::DrawBlended(const MeshDraw& draw) {
    Device::SetSwitches(*draw.Look);
    const Program& program = Use(draw, *draw.Look, "mesh", draw.Patch ? "#define DECAL\n" : "");
    if (draw.Patch) {
        glUniformMatrix4fv(program.Location("uMeshToDecal"), 1, GL_FALSE, &draw.Patch->MeshToDecal[0].x);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative offsets pull the decal towards the eye, so that it does not flicker against the
        // surface it lies on.
        glPolygonOffset(-1, -4);
    }
    _pass = draw.Patch ? DrawnKind::Decal : DrawnKind::Blended;
    // A group of one, so blended draws keep the order in which the caller sends them.
    SubmitInstances({&draw}, false);
    _pass.reset();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshDrawer::DrawOutlines(std::span<const OutlineDraw> outlines) {
    if (outlines.empty()) return;
    // The shapes are first marked in the stencil; their swollen hulls then show only outside the marks.
    _pass = DrawnKind::Outline;
    // The marks must be complete for all outlines before the first rim is drawn, or one shape's
    // rim could cover another shape.
    for (const bool isRim : {false, true}) {
        _outline.TestsDepth = isRim;
        Device::SetSwitches(_outline);
        // The marking round writes no color. The rim round comes last and leaves all channels
        // writable again.
        glColorMask(isRim, isRim, isRim, isRim);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, OutlineStencilBit, OutlineStencilBit);
        // The rim sets the bit as well, so where hulls overlap a pixel is blended only once.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(OutlineStencilBit);
        for (const OutlineDraw& outline : outlines) {
            // The material is shared by all outlines, so its values must be set before `Use` for
            // each of them.
            _outline.SetMainColor(outline.Tint);
            _outline.SetFloat("_OutlineWidth", isRim ? outline.Width : 0);
            Use(outline.Shape, _outline, "outline");
            SubmitInstances({&outline.Shape}, true);
        }
    }
    _pass.reset();
}

void MeshDrawer::Sweep() {
    _meshes.Sweep();
    _static.Sweep();
    // Merged lists live only if used since the last sweep, so sweep after a frame's last pass;
    // between passes, it would drop lists that a later one still needs.
    _merged.Sweep();
}

const Program& MeshDrawer::Use(const MeshDraw& draw, const Material& material, std::string stage, std::string defines) {
    const QualityLevel& quality = _device.Quality();
    if (draw.Bones) defines += "#define SKINNED\n";
    // Lights and quality matter only to this stage, so the shadow and outline stages get no
    // defines for them.
    if (stage == "mesh") {
        defines += "#define LIGHTS " + std::to_string(quality.Lights) + "\n";
        if (quality.HasSoftShadows) defines += "#define SOFT_SHADOWS\n";
        if (quality.HasFineTextures) defines += "#define FINE\n";
    }
    // The Submit methods set inputs and the index buffer on the bound vertex array, so they must
    // come after this call.
    glBindVertexArray(_inputs);
    const Filtering filtering{
        .MayRepeat = !draw.Patch, .BlendsMipmaps = quality.HasFineTextures, .Texels = TexelsShown(draw, stage)};
    return _device.Use(std::move(stage), std::move(defines), material, filtering);
}

// The group's first draw stands for all when the program and the texture detail are chosen. In the
// mesh stage it is also the nearest, thanks to the sorting.
void MeshDrawer::Draw(const Group& group, const Material& material, const std::string& stage) {
    const Way way = WayOf(group);
    const bool isMergedFigures = way == Way::Merged && group.front()->Bones;
    // Merged rigid meshes stand in the world already, and so are drawn as rigid and static ones are.
    Use(*group.front(), material, stage, isMergedFigures ? "#define MERGED\n" : "");
    switch (way) {
    case Way::Static: SubmitStatic(group); break;
    case Way::Instanced: SubmitInstances(group, false); break;
    case Way::Merged: SubmitMerged(group, material); break;
    }
}

void MeshDrawer::SubmitStatic(const Group& group) {
    std::size_t vertexCount = 0;
    _indices.clear();
    for (const MeshDraw* draw : group) {
        _static.AppendIndices(*draw, _indices);
        vertexCount += draw->Geometry->Vertices().size();
    }
    SetVertexInputs(_static.Vertices());
    // A single identity matrix, as the vertices stand in the world already; it also makes the call
    // one instance.
    BindMatrices(std::array{Mat4(1)});
    _device.StreamIndices(_indices);
    glFrontFace(GL_CW);
    _device.DrawTriangles(_pass.value_or(DrawnKind::Scenery), _indices.size(), vertexCount);
    ++_device.Stats().StaticBatches;
}

void MeshDrawer::SubmitMerged(const Group& group, const Material& material) {
    const MeshDraw& first = *group.front();
    const bool isFigures = first.Bones != nullptr;
    // The material alone would not do: one material can serve figures and rigid meshes in the same
    // pass, and each kind needs a list of its own.
    const MergedGeometry::Key key{&material, static_cast<int>(_pass.value_or(DrawnKind::Moving)), isFigures,
                                  first.Look->IsDoubleSided};
    const MergedGeometry::Merged& merged = _merged.Of(key, group);
    SetVertexInputs(merged.Vertices);
    if (isFigures) {
        SetSkinInputs(merged.Weights);
        glBindBuffer(GL_ARRAY_BUFFER, merged.Rows);
        SetFloatInput(RowInput, 1, sizeof(float), 0);
        // The palettes follow the order of the same group that was merged, so that the row stored
        // with each vertex finds its own figure.
        BindPalettes(group);
    } else {
        BindMatrices(std::array{Mat4(1)});
    }
    // Needed even when the list was kept: then nothing was uploaded, and the vertex array may
    // still hold the index buffer of an earlier draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, merged.Indices);
    glFrontFace(GL_CW);
    const DrawnKind kind = _pass.value_or(isFigures ? DrawnKind::Figure : DrawnKind::Moving);
    _device.DrawTriangles(kind, merged.IndexCount, merged.VertexCount);
}

void MeshDrawer::SubmitInstances(const Group& group, bool asHull) {
    const MeshDraw& first = *group.front();
    BindMesh(first.Geometry, asHull);
    std::vector<Mat4> matrices;
    // Matrices and palettes are both laid out in the group's order, so an instance has the same
    // number in each.
    for (const MeshDraw* draw : group) matrices.push_back(draw->Matrix);
    BindMatrices(matrices);
    if (first.Bones) BindPalettes(group);
    // A decal draws the mesh's vertices by its own indices, so these must follow `BindMesh`, which
    // binds the mesh's.
    if (first.Patch) _device.StreamIndices(*first.Patch->Indices);
    const std::size_t indexCount = (first.Patch ? *first.Patch->Indices : first.Geometry->Data().Indices).size();
    // `WayOf` lets only equally mirrored draws through, so the first decides for all.
    glFrontFace(IsMirrored(first) ? GL_CCW : GL_CW);
    const DrawnKind kind = _pass.value_or(first.Bones ? DrawnKind::Figure : DrawnKind::Moving);
    // A patch may use a fraction of the mesh: 6 indices into 1000 vertices count as 6 vertices,
    // not 1000.
    _device.DrawTriangles(kind, indexCount, std::min(indexCount, first.Geometry->Vertices().size()), group.size());
}

void MeshDrawer::BindMesh(const MeshRef& mesh, bool asHull) {
    const MeshData& data = mesh->Data();
    Uploaded& uploaded = _meshes.Of(mesh);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.Indices);
    // No version yet means a fresh copy. Indices and weights are sent only now, while vertices are
    // sent again with each new version.
    if (!uploaded.Version) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.Indices).size_bytes(), data.Indices.data(),
                     GL_STATIC_DRAW);
        FillVertexBuffer(uploaded.Weights, std::as_bytes(std::span(data.Skin)), false);
    }
    // Stores the new version while comparing the old one. An empty version equals no number, so a
    // fresh copy is always filled.
    if (std::exchange(uploaded.Version, mesh->Version()) != mesh->Version())
        FillVertexBuffer(uploaded.Vertices, std::as_bytes(std::span(mesh->Vertices())), mesh->Version() > 0);
    SetVertexInputs(uploaded.Vertices);

    if (!data.Skin.empty()) SetSkinInputs(uploaded.Weights);
    if (!asHull) return;
    // Welding goes over the whole mesh, so it is done on the first outline and the result kept.
    if (!uploaded.HullNormals) {
        const std::vector<Vec3> normals = WeldedNormals(data.Vertices);
        FillVertexBuffer(uploaded.HullNormals.emplace(), std::as_bytes(std::span(normals)), false);
    }
    glBindBuffer(GL_ARRAY_BUFFER, *uploaded.HullNormals);
    // Replaces the normals that `SetVertexInputs` has just set, and so must come after it.
    SetFloatInput(NormalInput, 3, sizeof(Vec3), 0);
}

void MeshDrawer::BindMatrices(std::span<const Mat4> matrices) {
    std::vector<Mat4> rows;
    // Once transposed, each Vec4 is a row of the matrix. Only the first three are read; the last,
    // (0, 0, 0, 1) for a matrix that moves, turns and scales, is skipped by the stride.
    for (const Mat4& matrix : matrices) rows.push_back(glm::transpose(matrix));
    FillVertexBuffer(_matrices, std::as_bytes(std::span(rows)), true);
    for (int row = 0; row < 3; ++row) SetFloatInput(MatrixInput + row, 4, sizeof(Mat4), row * sizeof(Vec4));
}

void MeshDrawer::BindPalettes(const Group& group) {
    // Three texels make one bone, and each figure has a row of the texture to itself.
    constexpr int width = Skin::MaxBones * 3;
    _paletteRows.assign(group.size() * width, Vec4(0));
    for (std::size_t row = 0; row < group.size(); ++row) {
        const std::vector<Vec4>& palette = group[row]->Bones->Palette();
        // A short palette leaves zeros at the end of its row, and a long one is cut off before it
        // can run into the next figure's.
        std::ranges::copy_n(palette.begin(), std::min<std::ptrdiff_t>(std::ssize(palette), width),
                            _paletteRows.begin() + static_cast<std::ptrdiff_t>(row * width));
    }
    glActiveTexture(GL_TEXTURE0 + PaletteUnit);
    glBindTexture(GL_TEXTURE_2D, _palettes);
    // The texture has no mipmaps, and with the default filter, which expects them, it would count
    // as incomplete. Blending neighboring texels would also mix the rows of different bones.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, static_cast<GLsizei>(group.size()), 0, GL_RGBA, GL_FLOAT,
                 _paletteRows.data());
}

} // namespace engine::gl
