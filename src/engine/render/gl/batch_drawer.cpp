/*
 * Gathers batches in memory and sends neighbours that share image, material, clip and placement to
 * OpenGL in one call. The first waiting batch sets the state for the rest, and a batch that
 * differs flushes them. What waits is drawn only by a Flush, so one must follow the last Add, and
 * one must come before DrawSky, which overwrites the same vertex and index lists.
 */
#include "engine/render/gl/batch_drawer.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

bool AreDrawnAlike(const Batch& a, const Batch& b) {
    if (a.Image != b.Image || a.Look != b.Look || a.Clip != b.Clip) return false;
    // A screen batch never joins one in the world. Past this line both have InWorld set.
    if (!a.InWorld || !b.InWorld) return !a.InWorld && !b.InWorld;
    return a.InWorld->Matrix == b.InWorld->Matrix && a.InWorld->TestsDepth == b.InWorld->TestsDepth;
}

} // namespace

BatchDrawer::BatchDrawer(Device& device) : _device(device), _sprite(*Material::Create("sprite", BlendMode::Alpha)) {
    glBindVertexArray(_inputs);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    SetFloatInput(0, 3, sizeof(BatchVertex), offsetof(BatchVertex, Position));
    SetFloatInput(1, 2, sizeof(BatchVertex), offsetof(BatchVertex, Uv));
    SetByteInput(2, true, sizeof(BatchVertex), offsetof(BatchVertex, Tint));
}

void BatchDrawer::Add(const Batch& batch) {
    if (batch.Indices.empty()) return;
    if (_first && !AreDrawnAlike(*_first, batch)) Flush();
    if (!_first) _first = &batch;
    // Indices count from the batch's own first vertex: with 4 vertices waiting, 0, 1, 2 become 4,
    // 5, 6. The vertices must therefore be appended after this loop.
    for (const std::uint32_t index : batch.Indices)
        _indices.push_back(index + static_cast<std::uint32_t>(_vertices.size()));
    _vertices.insert(_vertices.end(), batch.Vertices.begin(), batch.Vertices.end());
}

void BatchDrawer::Flush() {
    if (!_first) return;
    const Batch& batch = *std::exchange(_first, nullptr);
    const Material& material = batch.Look ? *batch.Look : _sprite;
    Device::SetSwitches(material);
    // Has to follow SetSwitches, which sets culling and the depth test from the material.
    glDisable(GL_CULL_FACE);
    if (!batch.InWorld || !batch.InWorld->TestsDepth) glDisable(GL_DEPTH_TEST);

    std::string defines = batch.InWorld ? "#define IN_WORLD\n" : "";
    if (batch.Clip) defines += "#define CLIPPED\n";
    const Filtering filtering{.MayRepeat = false, .BlendsMipmaps = !batch.InWorld || _device.Quality().HasFineTextures};
    const Program& program = _device.Use("batch", std::move(defines), material, filtering);
    _device.GetTextures().Bind(BatchTextureUnit, batch.Image, false, filtering);
    if (batch.Clip) glUniform4fv(program.Location("uClip"), 1, &batch.Clip->x);
    if (batch.InWorld) glUniformMatrix4fv(program.Location("uMatrix"), 1, GL_FALSE, &batch.InWorld->Matrix[0].x);
    Submit(batch.InWorld ? DrawnKind::WorldBatch : DrawnKind::Screen);
}

void BatchDrawer::DrawSky(const Material& sky) {
    Device::SetSwitches(sky);
    glDepthMask(GL_FALSE);
    _device.Use("sky", "", sky, {.BlendsMipmaps = false});
    // One triangle with corners at -1 and 3 covers the whole square from -1 to 1.
    _vertices = {{{-1, -1, 1}}, {{3, -1, 1}}, {{-1, 3, 1}}};
    _indices = {0, 1, 2};
    Submit(DrawnKind::Sky);
}

void BatchDrawer::Submit(DrawnKind kind) {
    glBindVertexArray(_inputs);
    FillVertexBuffer(_buffer, std::as_bytes(std::span(_vertices)), true);
    _device.StreamIndices(_indices);
    _device.DrawTriangles(kind, _indices.size(), _vertices.size());
    _vertices.clear();
    _indices.clear();
}

} // namespace engine::gl
