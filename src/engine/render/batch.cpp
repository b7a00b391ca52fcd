/*
 * Turns colours into bytes and appends quads to a batch as indexed triangles.
 */
#include "engine/render/batch.h"

namespace engine {

Pixel ToPixel(Color color) {
    // The cast truncates, so adding 0.5 rounds to the nearest: 0.5 becomes 128.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Batch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    // Counted from the vertices already there; both triangles share the diagonal a-c.
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace engine
