/*
 * Packs glyphs as distance fields into one mask texture and remembers where each lies. Find
 * answers from the known cells, or has Add rasterise the glyph, build its field and reserve a
 * place on the current shelf. Once room runs out, new glyphs come back empty until BeginFrame
 * clears texture, cells and pen together.
 */
#include "engine/canvas/glyph_atlas.h"

#include "engine/canvas/distance_field.h"

namespace engine {
namespace {

constexpr int AtlasSide = 2048;
/// A texel of the atlas is the mean of two by two pixels of the raster.
constexpr int Reduction = 2;
// In raster pixels: 0.125 * 96 = 12.
constexpr int Border = static_cast<int>(GlyphAtlas::Reach * Fonts::RasterSize);

/// The edge of the strokes has alpha one half.
Picture FieldOf(const GlyphRaster& raster) {
    // Rounds up to whole texels: a raster 41 wide needs 41 + 24 = 65 pixels and gets 33 texels, or
    // 66.
    const glm::ivec2 texels = (glm::ivec2(raster.Width, raster.Height) + 2 * Border + Reduction - 1) / Reduction;
    const int width = texels.x * Reduction;
    const int height = texels.y * Reduction;
    std::vector<std::uint8_t> padded(width * height);
    for (int y = 0; y < raster.Height; ++y)
        std::copy_n(&raster.Coverage[y * raster.Width], raster.Width, &padded[(y + Border) * width + Border]);
    const std::vector<float> depths = SignedDistances(padded, width, height);

    Picture field = Picture::Filled(texels.x, texels.y);
    for (int y = 0; y < texels.y; ++y)
        for (int x = 0; x < texels.x; ++x) {
            // The top left pixel of the block, at row 2y and column 2x.
            const float* block = &depths[(y * width + x) * Reduction];
            const float depth = (block[0] + block[1] + block[width] + block[width + 1]) / 4;
            // A depth of 6 gives 0.75 and is stored as 191; from 12 pixels on, the value stays at
            // 255 inside and 0 outside.
            field.At(x, y)[3] = RoundToInt(Clamp01(0.5f + 0.5f * depth / Border) * 255);
        }
    return field;
}

} // namespace

GlyphAtlas::GlyphAtlas()
    : _texture(Texture::CreateMask(AtlasSide, AtlasSide)), _look(Material::Create("canvas", BlendMode::Alpha)) {
    _look->SetTexture("_Glyphs", _texture);
}

void GlyphAtlas::BeginFrame() {
    if (!_isFull) return;
    _texture->Clear();
    _cells.clear();
    _pen = {0, 0};
    _shelfHeight = 0;
    _isFull = false;
}

GlyphAtlas::Cell GlyphAtlas::Find(const Glyph& glyph) {
    // Empty cells are remembered too, so a blank is not rasterised again each time it is drawn.
    const auto [entry, isNew] = _cells.try_emplace(glyph.Font << 24 | glyph.Code);
    if (isNew) entry->second = Add(glyph);
    return entry->second;
}

GlyphAtlas::Cell GlyphAtlas::Add(const Glyph& glyph) {
    const GlyphRaster raster = World::Get<Fonts>().Rasterize(glyph);
    if (raster.Coverage.empty()) return {};
    const Picture field = FieldOf(raster);
    const glm::ivec2 size(field.Width, field.Height);
    const std::optional<glm::ivec2> place = Reserve(size);
    if (!place) return {};
    _texture->Paste(field, place->x, place->y);

    const Vec2 pixels = size * Reduction;
    // The bottom left corner, with Y up: a top of 70 and a field 100 pixels high give 70 + 12 -
    // 100 = -18.
    const Vec2 corner = raster.TopLeft + Vec2(-Border, Border - pixels.y);
    const float em = Fonts::RasterSize;
    return {{corner / em, (corner + pixels) / em},
            {Vec2(*place) / Vec2(AtlasSide), Vec2(*place + size) / Vec2(AtlasSide)}};
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_pen.x + size.x > AtlasSide) {
        _pen = {0, _pen.y + _shelfHeight};
        _shelfHeight = 0;
    }
    // Once one field fails to fit, smaller ones are refused as well until the next clearing.
    _isFull |= _pen.y + size.y > AtlasSide;
    if (_isFull) return std::nullopt;
    const glm::ivec2 place = _pen;
    _pen.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return place;
}

} // namespace engine
