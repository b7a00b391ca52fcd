/*
 * Paints each surface into its own 512-texel layer of two tall images, colours and relief, and
 * writes both as PNG. PlanSurfaces only queues the job; once run, PaintSurfaces fills both images
 * at full size through PaintLayer and halves the relief just before writing it.
 */
#include "bake/surfaces/surfaces_plan.h"

#include "bake/kit/image.h"
#include "bake/surfaces/painters.h"
#include "bake/surfaces/surfaces.h"

namespace bake {
namespace {

// Must stay even: Halved pairs rows, and an odd size would mix two layers in one texel.
constexpr int LayerSize = 512;

void PaintLayer(const Surface& surface, Image& colors, Image& relief) {
    const Painter paint = PainterOf(surface.Name);
    // Painted in full first, since a slope needs the heights on all four sides.
    std::vector<Texel> texels;
    for (int y = 0; y < LayerSize; ++y)
        for (int x = 0; x < LayerSize; ++x) texels.push_back(paint((engine::Vec2(x, y) + 0.5f) / float{LayerSize}));

    // Wraps round the edges, so slopes match where the layer repeats: x = -1 reads column 511.
    const auto at = [&](int x, int y) -> const Texel& {
        return texels[(y + LayerSize) % LayerSize * LayerSize + (x + LayerSize) % LayerSize];
    };
    const int top = LayerOf(surface) * LayerSize;
    for (int y = 0; y < LayerSize; ++y) {
        for (int x = 0; x < LayerSize; ++x) {
            const engine::Vec2 drop(at(x - 1, y).Height - at(x + 1, y).Height,
                                    at(x, y - 1).Height - at(x, y + 1).Height);
            // Heights count in thousandths of the layer's width, and the texels compared lie two
            // apart: a drop of about 3.9 (1000 * 2 / 512) leans 45 degrees. Only x and y are kept,
            // as z is above zero.
            const engine::Vec2 lean = glm::normalize(engine::Vec3(drop / 1000.0f, 2.0f / LayerSize));
            colors.At(x, top + y) = {at(x, y).Color, at(x, y).Alpha};
            relief.At(x, top + y) = {lean * 0.5f + 0.5f, at(x, y).Roughness, at(x, y).Metalness};
        }
    }
}

/// Each texel the mean of two by two, as the next mipmap would be; layers stay apart.
Image Halved(const Image& image) {
    Image half(image.Width() / 2, image.Height() / 2);
    for (int y = 0; y < half.Height(); ++y)
        for (int x = 0; x < half.Width(); ++x)
            half.At(x, y) = (image.At(2 * x, 2 * y) + image.At(2 * x + 1, 2 * y) + image.At(2 * x, 2 * y + 1) +
                             image.At(2 * x + 1, 2 * y + 1)) /
                            4.0f;
    return half;
}

void PaintSurfaces(const Output& output) {
    Image colors(LayerSize, LayerSize * Surfaces().size());
    Image relief = colors;
    for (const Surface& surface : Surfaces()) PaintLayer(surface, colors, relief);
    output.Write("textures/surfaces.png", colors.ToPng());
    // Bumps, roughness and metal read the same at half the colours' detail, in a quarter of the memory.
    output.Write("textures/surfaces_relief.png", Halved(relief).ToPng());
}

} // namespace

void PlanSurfaces(Plan& plan) {
    plan.push_back({.Name = "surfaces",
                    .Inputs = {"tools/bake/surfaces", "tools/bake/kit/noise.cpp", "tools/bake/kit/image.cpp"},
                    .Run = PaintSurfaces,
                    .Cost = 12});
}

} // namespace bake
