/*
 * Keeps what the drawers share and turns a material into OpenGL state. Between BeginFrame, which
 * clears the counts, and EndFrame, which sweeps the textures and returns them, a drawer sets the
 * switches, puts a program in use, binds its buffers and calls DrawTriangles. That call draws from
 * whatever is bound at the time.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

/// The target's alpha gathers coverage, for pictures with a clear background.
void SetBlending(BlendMode mode) {
    switch (mode) {
    case BlendMode::Opaque:
    case BlendMode::Cutout: glDisable(GL_BLEND); return;
    case BlendMode::Alpha:
        // Alpha has factors of its own: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the
        // colour's factors would give only 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
    glEnable(GL_BLEND);
}

void SetStencil(StencilMode mode) {
    Switch(GL_STENCIL_TEST, mode != StencilMode::Ignore);
    if (mode == StencilMode::Ignore) return;
    const GLenum test = mode == StencilMode::Write ? GL_ALWAYS : mode == StencilMode::Inside ? GL_EQUAL : GL_NOTEQUAL;
    // Test and write are confined to the mask's bit, so the outline's bit neither sways the result
    // nor gets changed.
    glStencilFunc(test, MaskStencilBit, MaskStencilBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(mode == StencilMode::Write ? MaskStencilBit : 0);
}

} // namespace

void Device::BeginFrame(const QualityLevel& quality) {
    _quality = quality;
    _stats = {};
}

RenderStats Device::EndFrame() {
    _textures.Sweep(_stats);
    return _stats;
}

const Program& Device::Use(std::string stage, std::string defines, const Material& material, Filtering filtering) {
    for (const auto& [name, texture] : material.Textures()) defines += "#define HAS" + name + "\n";
    if (material.IsSolid()) defines += "#define SOLID\n";
    if (material.Blend == BlendMode::Cutout) defines += "#define CUTOUT\n";
    if (material.Blend == BlendMode::Additive) defines += "#define ADDITIVE\n";
    if (material.Blend == BlendMode::Multiply) defines += "#define MULTIPLY\n";
    if (material.IsDoubleSided) defines += "#define DOUBLE_SIDED\n";
    const ProgramKey key{std::move(stage), material.Shader, std::move(defines)};
    // A program is built the first time its key is asked for. The defines are compared as text, so
    // their order counts. Elements of a map stay in place, so the reference outlasts later
    // additions.
    const Program& program = _programs.try_emplace(key, key).first->second;
    program.Use();
    program.Apply(material, _textures, filtering);
    ++_stats.MaterialChanges;
    return program;
}

void Device::SetSwitches(const Material& material) {
    // A material that writes the mask leaves its mark in the stencil alone: colour and depth
    // writes are closed.
    const bool isSeen = material.Stencil != StencilMode::Write;
    SetBlending(material.Blend);
    SetStencil(isSeen && material.Queue >= queue::Unmasked ? StencilMode::Ignore : material.Stencil);
    glColorMask(isSeen, isSeen, isSeen, isSeen);
    glDepthMask(isSeen && material.IsSolid());
    Switch(GL_DEPTH_TEST, material.TestsDepth);
    Switch(GL_CULL_FACE, !material.IsDoubleSided);
}

void Device::ResetSwitches() {
    SetSwitches(Material{});
    // SetStencil leaves the write mask as it was when the stencil is ignored, and glClear obeys
    // that mask, so it is opened here.
    glStencilMask(~0u);
}

void Device::DrawTriangles(DrawnKind kind, std::size_t indexCount, std::size_t vertexCount, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances));
    const int triangles = static_cast<int>(indexCount / 3 * instances);
    DrawnShare& share = _stats.ByKind[static_cast<int>(kind)];
    ++share.DrawCalls;
    share.Triangles += triangles;
    ++_stats.DrawCalls;
    _stats.Triangles += triangles;
    _stats.Vertices += static_cast<int>(vertexCount * instances);
}

void Device::StreamIndices(std::span<const std::uint32_t> indices) {
    // This binding is stored in the current vertex array, so the caller must bind its own array
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamedIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void FillVertexBuffer(const Buffer& buffer, std::span<const std::byte> bytes, bool changesOften) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), changesOften ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

void SetFloatInput(int location, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // While a vertex buffer is bound, OpenGL reads the pointer as a byte offset into it.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void SetByteInput(int location, bool isFraction, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // As a fraction, a byte of 255 reaches the shader as 1.0; otherwise as 255.0.
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, isFraction, stride, reinterpret_cast<const void*>(offset));
}

} // namespace engine::gl
