/*
 * Picks the font that draws a character, measures it in ems and rasterises it through SDL_ttf.
 * Find caches what Choose decides by trying the typeface's fonts in order; Kerning and Rasterize
 * then go by the font number kept in the glyph. Fonts are opened at RasterSize, so advances and
 * kerning in pixels are divided by it, while rasters stay in pixels.
 */
#include "engine/canvas/fonts.h"

#include "engine/canvas/utf8.h"
#include "engine/core/fault.h"
#include "engine/core/localization.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

// The order carries meaning: it matches FileNames, fonts from SignFont on get no kerning, and
// those from CjkFont on may be scaled and swollen.
enum FontFile { BodyFont, BoldFont, HeadingFont, SignFont, CjkFont, JapaneseFont, FontCount };
constexpr const char* FileNames[FontCount] = {"body", "bold", "heading", "signs", "cjk", "japanese"};

/// Ideographs fill the whole em, and would tower over condensed capitals.
constexpr float HeadingCjkScale = 0.8f;
constexpr float BoldCjkSwell = 0.016f;

/// Japanese writes many of the characters that it shares with Chinese in forms of its own.
FontFile CjkFontOf(std::string_view language) { return language == "Japanese" ? JapaneseFont : CjkFont; }

std::vector<FontFile> FallbacksOf(Typeface face, FontFile cjk) {
    if (face == Typeface::Heading) return {HeadingFont, BoldFont, SignFont, cjk};
    return {face == Typeface::Bold ? BoldFont : BodyFont, SignFont, cjk};
}

std::uint64_t KeyOf(int font, char32_t first, char32_t second = 0) {
    // A code point needs at most 21 bits, so fields of 24 keep the two characters and the font
    // from overlapping.
    return std::uint64_t(font) << 48 | std::uint64_t(first) << 24 | second;
}

int WidthOf(TTF_Font* font, std::initializer_list<char32_t> codes) {
    std::string text;
    for (const char32_t code : codes) utf8::Append(text, code);
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// The surface is as high as a whole line; this keeps only the inked part.
GlyphRaster InkOf(const SDL_Surface& surface) {
    const auto alphaAt = [&](int x, int y) {
        // Blended surfaces hold 32-bit pixels with alpha in the top byte. Rows are pitch bytes
        // apart, so the row is found in bytes before the cast.
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch)[x] >> 24;
    };
    // The box starts inside out, so the first inked pixel sets both corners, and a last still at
    // -1 means there was no ink.
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    if (last.x < 0) return {};
    GlyphRaster raster{last.x - first.x + 1, last.y - first.y + 1};
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) raster.Coverage.push_back(alphaAt(x, y));
    return raster;
}

} // namespace

struct Fonts::Files {
    TTF_Font* Get(int file) {
        if (Open[file]) return Open[file];
        const std::string name = std::string("canvas/") + FileNames[file] + ".font";
        Open[file] = TTF_OpenFont((World::Current().Options().ContentFolder / name).c_str(), RasterSize);
        if (!Open[file]) throw FatalError(name + " has not been baked (./play bakes it)");
        // Hinting would bend outlines and advances to the pixel grid of this one size, though
        // glyphs are drawn at many.
        TTF_SetFontHinting(Open[file], TTF_HINTING_NONE);
        return Open[file];
    }

    TTF_Font* Open[FontCount] = {};
};

Fonts::Fonts() : _files(std::make_unique<Files>()) {
    if (TTF_Init() != 0) throw FatalError(std::string("cannot start the font library: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Fonts have to be closed before TTF_Quit, and the member that holds them is destroyed only
    // after this body.
    for (TTF_Font* font : _files->Open)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

const Glyph& Fonts::Find(Typeface face, char32_t code) {
    const FontFile cjk = CjkFontOf(Localization::Language());
    // The ideograph font is part of the key: face number 1 with JapaneseFont gives 1 * 6 + 5 = 11.
    // A change of language therefore adds entries and leaves earlier ones alone, and references
    // into the map survive its growth.
    const std::uint64_t key = KeyOf(static_cast<int>(face) * FontCount + cjk, code);
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? found->second : _glyphs.emplace(key, Choose(face, code, cjk)).first->second;
}

Glyph Fonts::Choose(Typeface face, char32_t code, int cjk) {
    for (const FontFile file : FallbacksOf(face, static_cast<FontFile>(cjk))) {
        TTF_Font* font = _files->Get(file);
        if (!TTF_GlyphIsProvided32(font, code)) continue;
        int advance = 0;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        const float scale = file >= CjkFont && face == Typeface::Heading ? HeadingCjkScale : 1;
        const float swell = file >= CjkFont && face != Typeface::Body ? BoldCjkSwell : 0;
        // In a heading, an ideograph that advances 96 pixels comes out at 0.8 * 96 / 96 = 0.8 em.
        return {code, file, scale * advance / RasterSize, scale, swell};
    }
    Glyph standIn = Choose(face, U'?', cjk);
    standIn.IsMissing = true;
    return standIn;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    if (left.Font != right.Font || left.Font >= SignFont) return 0;
    const auto [entry, isNew] = _kerning.try_emplace(KeyOf(left.Font, left.Code, right.Code));
    if (isNew) {
        // These fonts keep their pairs where only the shaper reads them, so the pair is set both ways and compared.
        TTF_Font* font = _files->Get(left.Font);
        TTF_SetFontKerning(font, 0);
        const int plain = WidthOf(font, {left.Code, right.Code});
        TTF_SetFontKerning(font, 1);
        // If the pair is 120 pixels wide plain and 114 kerned, the result is -6 / 96 = -0.0625 em.
        entry->second = static_cast<float>(WidthOf(font, {left.Code, right.Code}) - plain) / RasterSize;
    }
    return entry->second;
}

GlyphRaster Fonts::Rasterize(const Glyph& glyph) {
    TTF_Font* font = _files->Get(glyph.Font);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, glyph.Code, {255, 255, 255, 255}), SDL_FreeSurface);
    // The empty raster makes the atlas treat the glyph as a blank.
    if (!surface) return {};
    GlyphRaster raster = InkOf(*surface);
    int left = 0;
    int top = 0;
    // These metrics bound the ink, so they fit the raster because InkOf has cut the rest of the
    // line away.
    TTF_GlyphMetrics32(font, glyph.Code, &left, nullptr, nullptr, &top, nullptr);
    raster.TopLeft = {left, top};
    return raster;
}

} // namespace engine
