/*
 * Paints the particle sprites and the cloud texture from formulas, with no source images. Each
 * painter turns a position from 0 to 1 into a colour, and the plan's job runs it over an image and
 * writes the PNG. Most shapes are soft steps over the distance from the middle, given with the
 * higher edge first so that they fall outwards, and fixed noise seeds make each bake give the same
 * picture.
 */
#include "bake/effects/effect_textures.h"

#include "bake/kit/image.h"
#include "bake/kit/noise.h"

namespace bake {
namespace {

using engine::Clamp01;
using engine::Vec2;
using engine::Vec4;

constexpr int SpriteSize = 128;
constexpr int CloudSize = 512;

// Clamps the alpha only, so painters may overshoot it freely but have to keep the shade in range
// themselves.
Vec4 White(float alpha, float shade = 1) { return {shade, shade, shade, Clamp01(alpha)}; }
/// 0 in the middle, 1 at the middle of an edge.
float Radius(Vec2 uv) { return glm::length(uv - 0.5f) * 2; }

// Squaring tightens the light: halfway out the step gives 0.5 and the alpha is 0.25.
Vec4 Glow(Vec2 uv) { return White(std::pow(SmoothStep(1, 0, Radius(uv)), 2.0f)); }
Vec4 Dot(Vec2 uv) { return White(SmoothStep(0.95f, 0.55f, Radius(uv))); }
// A rising step times a falling one, so the ring is solid only between 0.88 and 0.9.
Vec4 Ring(Vec2 uv) { return White(SmoothStep(0.55f, 0.88f, Radius(uv)) * SmoothStep(0.98f, 0.9f, Radius(uv))); }

Vec4 Square(Vec2 uv) {
    // Distances from the middle on each axis, so the shape is an oblong: at most 0.96 wide and 0.6
    // high, with soft edges.
    const Vec2 fromMiddle = glm::abs(uv - 0.5f);
    return White(SmoothStep(0.48f, 0.44f, fromMiddle.x) * SmoothStep(0.3f, 0.26f, fromMiddle.y));
}

Vec4 Puff(Vec2 uv) {
    const float billows = Fractal(uv, {4, 4}, 4, 11);
    // Noise shifts the first edge. The second factor ignores the noise and reaches 0 at radius 1,
    // so no billow is cut off by the image border.
    const float alpha = SmoothStep(0.95f, 0.15f, Radius(uv) + billows * 0.35f) * SmoothStep(1, 0.8f, Radius(uv));
    return White(alpha * (0.85f + billows * 0.4f), Clamp01(0.88f + billows * 0.22f));
}

Vec4 Flame(Vec2 uv) {
    // Noise bends the position at which the body is looked up, while the outer fade uses the
    // straight one and keeps the flame inside the image.
    const Vec2 licked = uv + Vec2(Fractal(uv, {3, 3}, 3, 5), Fractal(uv, {3, 3}, 3, 6)) * 0.16f;
    const float body = SmoothStep(0.85f, 0.1f, Radius(licked)) * SmoothStep(1, 0.8f, Radius(uv));
    return White(body * (0.9f + Fractal(licked, {6, 6}, 3, 7) * 0.7f));
}

Vec4 Star(Vec2 uv) {
    const Vec2 offset = glm::abs(uv - 0.5f) * 2.0f;
    // The product is small only near the two axes, which leaves four rays. At (0.5, 0.02) it is
    // 0.01 and lit, at (0.5, 0.5) it is 0.25 and dark.
    const float rays = SmoothStep(0.035f, 0, offset.x * offset.y) * SmoothStep(1, 0.1f, Radius(uv));
    return White(rays + Glow(0.5f + (uv - 0.5f) * 1.8f).a);
}

Vec4 Flash(Vec2 uv) {
    const float angle = std::atan2(uv.y - 0.5f, uv.x - 0.5f);
    // Five main tongues, made uneven by the faster wave. The reach stays between 0.34 and 0.98, so
    // it is above the inner edge of 0.08 and ends inside the image.
    const float reach = 0.66f + 0.22f * std::cos(angle * 5) + 0.1f * std::cos(angle * 13 + 1);
    return White(SmoothStep(reach, 0.08f, Radius(uv)) * 1.2f);
}

Vec4 Splat(Vec2 uv) {
    const float pool = SmoothStep(0.5f, 0.46f, Radius(uv) + Fractal(uv, {6, 6}, 3, 21) * 0.42f);
    const CellSample cell = Cells(uv, 11, 22);
    // Each cell's Id sets the size of its drop, which shrinks to 0 at radius 0.98. From there on
    // the difference below cannot be positive, so no drop appears.
    const float dropSize = cell.Id * 0.42f * SmoothStep(0.98f, 0.45f, Radius(uv));
    const float drops = SmoothStep(0, 0.06f, dropSize - cell.Nearest);
    return White(std::max(pool, drops), 0.85f + 0.15f * Fractal(uv, {5, 5}, 3, 23));
}

Vec4 Clouds(Vec2 uv) {
    const Vec2 blown = uv + Vec2(Noise(uv, {5, 5}, 31), Noise(uv, {5, 5}, 32)) * 0.025f;
    // Red and green hold two separate densities, a broad one and a finer one, for a shader to
    // combine. They are data and not a colour.
    return {Clamp01(0.5f + 0.6f * Fractal(blown, {4, 5}, 6, 33, 0.55f)),
            Clamp01(0.5f + 0.5f * Fractal(blown, {12, 12}, 4, 34)), 0, 1};
}

// The name becomes the file name, so a new sprite needs just its painter and a row here, while
// renaming one moves its file.
constexpr std::pair<const char*, Vec4 (*)(Vec2)> Sprites[] = {
    {"glow", Glow},   {"dot", Dot},   {"ring", Ring},   {"square", Square}, {"puff", Puff},
    {"flame", Flame}, {"star", Star}, {"flash", Flash}, {"splat", Splat},
};

} // namespace

void PlanEffectTextures(Plan& plan) {
    // Adding the job paints nothing yet. The work is in the function, which captures nothing and
    // gets its output when it is called.
    plan.push_back({"effects", {"tools/bake/effects", "tools/bake/kit"}, [](const Output& output) {
                        output.Write("textures/sky/clouds.png", Image::Generate(CloudSize, CloudSize, Clouds).ToPng());
                        for (const auto& [name, paint] : Sprites)
                            output.Write("textures/particles/" + std::string(name) + ".png",
                                         Image::Generate(SpriteSize, SpriteSize, paint).ToPng());
                    }});
}

} // namespace bake
