#pragma once

#include "engine/render/batch.h"
#include "engine/render/gl/device.h"

namespace engine::gl {

/// Draws batches in the order given, joining neighbours that are drawn alike into one call.
class BatchDrawer {
public:
    explicit BatchDrawer(Device& device);

    /// The batch must last until the next Flush.
    void Add(const Batch& batch);
    void Flush();
    /// Covers the view with a material of the stage "sky", behind everything that has been drawn.
    void DrawSky(const Material& sky);

private:
    void Submit(DrawnKind kind);

    Device& _device;
    Name<Kind::VertexArray> _inputs;
    Buffer _buffer;
    Material _sprite;
    /// The first of those that wait; it speaks for the others.
    const Batch* _first = nullptr;
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine::gl
