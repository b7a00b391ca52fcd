#pragma once

#include "engine/render/gl/batch_drawer.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/gl/targets.h"

namespace engine::gl {

struct FrameUniforms;

enum class Output { Window, Memory };

/// Draws a Frame: the shadow maps; for each view its solids, sky, outlines and blended things; then the screen's
/// batches. Tone mapping and fog happen in each surface's shader, so no pass touches every pixel again.
class Pipeline {
public:
    /// `isSoftware` when the processor stands in for a graphics card.
    explicit Pipeline(bool isSoftware);

    RenderStats Draw(const Frame& frame, Output output);
    /// The last frame drawn to Output::Memory.
    Picture ReadPicture() const;

private:
    void DrawShadows(const Frame& frame, FrameUniforms& uniforms);
    void DrawScene(const Frame& frame, FrameUniforms& uniforms, unsigned destination);
    void DrawView(const Frame& frame, const FrameView& view, glm::ivec2 size);
    void Upload(const FrameUniforms& uniforms);

    bool _isSoftware;
    Device _device;
    MeshDrawer _meshes{_device};
    BatchDrawer _batches{_device};
    Buffer _uniforms;
    MaterialRef _sky;
    ColorTarget _memory;
    ColorTarget _multisampled;
    ColorTarget _staging;
    ShadowTarget _staticShadows;
    ShadowTarget _movingShadows;
    std::optional<std::size_t> _staticSignature;
};

} // namespace engine::gl
