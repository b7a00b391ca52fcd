#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/render_settings.h"

#include <span>

namespace engine::gl {

inline constexpr unsigned MaskStencilBit = 1;
inline constexpr unsigned OutlineStencilBit = 2;

/// What all drawers share: programs, textures, a material's switches, and the count of what is drawn.
class Device {
public:
    void BeginFrame(const QualityLevel& quality);
    RenderStats EndFrame();
    RenderStats& Stats() { return _stats; }
    Textures& GetTextures() { return _textures; }
    const QualityLevel& Quality() const { return _quality; }

    /// Puts in use the variant of the material's shader for this stage, with the material's properties. Each texture
    /// that is set adds a define: HAS_MainTex for "_MainTex".
    const Program& Use(std::string stage, std::string defines, const Material& material, Filtering filtering);
    /// Blending, depth, stencil and culling.
    static void SetSwitches(const Material& material);
    /// Opens every write mask, as clearing needs, and turns off blending and the stencil test.
    static void ResetSwitches();

    /// From the index buffer that is bound, counted as `kind`.
    void DrawTriangles(DrawnKind kind, std::size_t indexCount, std::size_t vertexCount, std::size_t instances = 1);
    /// Binds a buffer that holds these indices until the next call.
    void StreamIndices(std::span<const std::uint32_t> indices);

private:
    QualityLevel _quality;
    RenderStats _stats;
    Textures _textures;
    std::map<ProgramKey, Program> _programs;
    Buffer _streamedIndices;
};

/// Binds `buffer` as the vertex buffer and replaces its content.
void FillVertexBuffer(const Buffer& buffer, std::span<const std::byte> bytes, bool changesOften);
/// Feed a shader input from the vertex buffer that is bound.
void SetFloatInput(int location, int count, std::size_t stride, std::size_t offset);
void SetByteInput(int location, bool isFraction, std::size_t stride, std::size_t offset);

} // namespace engine::gl
