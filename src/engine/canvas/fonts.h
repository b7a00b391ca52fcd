#pragma once

#include "engine/canvas/text_style.h"
#include "engine/scene/world.h"

#include <unordered_map>

namespace engine {

/// A character as one of the baked fonts draws it. Lengths are in ems.
struct Glyph {
    char32_t Code = 0;
    int Font = 0;
    float Advance = 0;
    float Scale = 1; ///< Brings a fallback font to the size of the typeface; Advance includes it.
    float Swell = 0; ///< Makes a fallback font as bold as the typeface.
    bool IsMissing = false;
};

/// A glyph's coverage at Fonts::RasterSize pixels to the em, row by row from the top.
struct GlyphRaster {
    int Width = 0;
    int Height = 0;
    Vec2 TopLeft{0}; ///< From the pen on the baseline, in pixels with Y up.
    std::vector<std::uint8_t> Coverage;
};

/// The baked fonts, each opened when it is first needed. Measuring needs no graphics card.
class Fonts final : public Module {
public:
    static constexpr int RasterSize = 96;
    /// The height of a capital in every typeface, in ems.
    static constexpr float CapHeight = 0.71f;

    Fonts();
    ~Fonts() override;

    /// In the forms of the current language. It lasts as long as the world.
    const Glyph& Find(Typeface face, char32_t code);
    /// What to add between two neighbours.
    float Kerning(const Glyph& left, const Glyph& right);
    GlyphRaster Rasterize(const Glyph& glyph);

private:
    struct Files;

    Glyph Choose(Typeface face, char32_t code, int cjkFont);

    std::unique_ptr<Files> _files;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kerning;
};

} // namespace engine
