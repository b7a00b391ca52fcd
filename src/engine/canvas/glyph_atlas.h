#pragma once

#include "engine/canvas/fonts.h"
#include "engine/render/material.h"

namespace engine {

/// The glyphs drawn so far, as distance fields in one texture, so that text is sharp at any size and distance.
class GlyphAtlas final : public Module {
public:
    /// How far a field reaches beyond its strokes, in ems.
    static constexpr float Reach = 0.125f;

    struct Cell {
        Area Quad; ///< In ems from the pen; empty for a blank.
        Area Uv;
    };

    GlyphAtlas();

    /// Starts afresh if the last frame ran out of room.
    void BeginFrame();
    Cell Find(const Glyph& glyph);
    /// The material that draws these glyphs and a batch's sprites.
    const MaterialRef& Look() const { return _look; }

private:
    Cell Add(const Glyph& glyph);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    TextureRef _texture;
    MaterialRef _look;
    std::unordered_map<std::uint32_t, Cell> _cells;
    glm::ivec2 _pen{0};
    int _shelfHeight = 0;
    bool _isFull = false;
};

} // namespace engine
