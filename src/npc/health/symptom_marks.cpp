/*
 * Paints symptom marks in code and keeps them, so that a kind is painted once for each
 * SymptomMarks. On a miss MarkOf asks PaintMark, which chooses a shape function, tint, opacity and
 * size, and Paint samples that shape for each pixel, writing its coverage as alpha. The shapes are
 * built from Blotch and Stroke and joined by taking the larger coverage, so overlaps do not grow
 * denser.
 */
#include "npc/health/symptom_marks.h"

#include "engine/core/random.h"
#include "engine/render/picture.h"

#include <cmath>
#include <functional>

namespace sequora {
namespace {

using enum SymptomTypes;

constexpr int Resolution = 128;

struct Tint {
    float R, G, B;
};

/// Coverage 0..1 at (x, y) in -1..1 across the picture.
using Shape = std::function<float(float x, float y)>;

// Eases from 0 at edge0 to 1 at edge1, flat at both ends. The edges must differ, as their distance
// is the divisor. For edges 0.4 and 0.8, a value of 0.5 gives t 0.25 and a result of about 0.16.
float Smooth(float edge0, float edge1, float value) {
    const float t = std::clamp((value - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// A soft round blotch, a little uneven at its rim.
float Blotch(float x, float y, float radius, float softness, float wobble, float seed) {
    const float angle = std::atan2(y, x);
    // Whole multiples of the angle make the rim meet itself where atan2 jumps from pi to -pi. It
    // strays from the radius by at most 1.5 times wobble: 0.8 with wobble 0.12 stays below 0.944.
    const float rim =
        radius * (1 + wobble * std::sin(3 * angle + seed) + wobble * 0.5f * std::sin(7 * angle + 2 * seed));
    // Full inside the inner edge and gone at the rim: with rim 0.8 and softness 0.55, the fade
    // starts at 0.36.
    return 1 - Smooth(rim * (1 - softness), rim, std::hypot(x, y));
}

/// A thin line from (x0, y0) to (x1, y1).
float Stroke(float x, float y, float x0, float y0, float x1, float y1, float width) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // How far along the line the nearest point lies, held between the two ends. The ends must not
    // coincide, or the divisor is zero.
    const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float distance = std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
    // Zero at the ends and 1 in the middle, so the line runs out to points. The 1e-4 below keeps
    // Smooth's edges apart where the taper is zero.
    const float taper = std::sin(t * 3.14159f);
    return 1 - Smooth(width * 0.4f * taper, width * taper + 1e-4f, distance);
}

float Scratches(float x, float y) {
    float coverage = 0;
    for (int line = 0; line < 3; ++line) {
        // Gives -0.35, -0.03 and 0.29: three parallel lines, the first starting beyond the
        // picture's left edge.
        const float offset = -0.35f + 0.32f * static_cast<float>(line);
        coverage = std::max(coverage, Stroke(x, y, -0.8f + offset, 0.7f, 0.5f + offset, -0.75f, 0.07f));
    }
    return coverage;
}

float Veins(float x, float y) {
    float coverage = Stroke(x, y, 0, -0.9f, 0.05f, 0.9f, 0.06f);
    for (int branch = 0; branch < 4; ++branch) {
        // Branches leave the stem at -0.6, -0.2, 0.2 and 0.6, turning right and left by turns.
        const float from = -0.6f + 0.4f * static_cast<float>(branch);
        const float side = branch % 2 == 0 ? 1.0f : -1.0f;
        coverage = std::max(coverage, Stroke(x, y, 0.02f, from, side * 0.7f, from + 0.35f, 0.04f));
    }
    return coverage;
}

float Bite(float x, float y) {
    float coverage = 0;
    for (int tooth = 0; tooth < 12; ++tooth) {
        const float angle = static_cast<float>(tooth) / 12 * 6.2832f;
        // Flattens the ring of teeth to an ellipse, 0.62 across and about 0.34 up from the centre.
        const float squash = 0.55f;
        coverage = std::max(coverage, Blotch(x - 0.62f * std::cos(angle), y - 0.62f * squash * std::sin(angle), 0.13f,
                                             0.6f, 0.1f, static_cast<float>(tooth)));
    }
    return std::max(coverage, 0.35f * Blotch(x, y, 0.75f, 0.8f, 0.05f, 1));
}

float Blisters(float x, float y) {
    static const std::array<engine::Vec2, 7> centres{
        {{0, 0}, {0.45f, 0.2f}, {-0.4f, 0.3f}, {0.2f, -0.45f}, {-0.3f, -0.35f}, {0.5f, -0.2f}, {-0.1f, 0.55f}}};
    float coverage = 0;
    for (std::size_t index = 0; index < centres.size(); ++index)
        coverage = std::max(
            coverage, Blotch(x - centres[index].x, y - centres[index].y, 0.2f, 0.5f, 0.1f, static_cast<float>(index)));
    return coverage;
}

// Scaling y by 2.2 squeezes the round blotch to a half-height of about 0.36.
float Lips(float x, float y) { return Blotch(x, y * 2.2f, 0.8f, 0.35f, 0.06f, 1); }

float BloodyLips(float x, float y) {
    float coverage = Lips(x, y);
    for (const float drip : {-0.35f, 0.1f, 0.4f})
        coverage = std::max(coverage, Stroke(x, y, drip, 0.1f, drip + 0.03f, -0.95f, 0.09f));
    return coverage;
}

SymptomMark Paint(const Shape& shape, Tint tint, float alpha, engine::Vec3 size) {
    engine::Picture picture = engine::Picture::Filled(Resolution, Resolution, {0, 0, 0, 0});
    for (int row = 0; row < Resolution; ++row)
        for (int column = 0; column < Resolution; ++column) {
            // Sampled at pixel centres, so column 0 gives about -0.996. Rows count downwards while
            // y points up, hence the flipped sign for y.
            const float x = (static_cast<float>(column) + 0.5f) / Resolution * 2 - 1;
            const float y = 1 - (static_cast<float>(row) + 0.5f) / Resolution * 2;
            const float coverage = std::clamp(shape(x, y), 0.0f, 1.0f);
            const auto channel = [](float value) {
                return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255);
            };
            // The tint is written even where coverage is 0, so that blending neighbouring pixels
            // does not darken the rim.
            picture.At(column, row) = {channel(tint.R), channel(tint.G), channel(tint.B), channel(coverage * alpha)};
        }
    return {engine::Texture::Create(std::move(picture), {.HasMipmaps = true}), size};
}

std::optional<SymptomMark> PaintMark(SymptomTypes kind) {
    using engine::Vec3;
    const auto blotch = [](float radius, float wobble) {
        return [=](float x, float y) { return Blotch(x, y, radius, 0.55f, wobble, 0.7f); };
    };
    const auto festering = [](float x, float y) {
        return std::max(Scratches(x, y), 0.55f * Blotch(x, y, 0.75f, 0.7f, 0.15f, 3));
    };
    // The eyes and the skin show by their own colour (NPCHealth tints them), and measured kinds not at all.
    switch (kind) {
    case Suspicious_SmallRedLips: return Paint(Lips, {0.75f, 0.12f, 0.12f}, 0.6f, {0.055f, 0.03f, 0.04f});
    case Danger_BloodyLips: return Paint(BloodyLips, {0.5f, 0.02f, 0.03f}, 0.85f, {0.06f, 0.06f, 0.05f});
    case Suspicious_Scratches:
    case Suspicious_UV_Scratches: return Paint(Scratches, {0.7f, 0.12f, 0.1f}, 0.85f, {0.08f, 0.08f, 0.06f});
    case Danger_PurulentScratches:
    case Danger_UV_PurulentScratches: return Paint(festering, {0.55f, 0.42f, 0.12f}, 0.85f, {0.09f, 0.09f, 0.06f});
    case Suspicious_Bruises: return Paint(blotch(0.8f, 0.12f), {0.36f, 0.22f, 0.45f}, 0.7f, {0.07f, 0.06f, 0.06f});
    case Danger_Necrosis: return Paint(blotch(0.85f, 0.2f), {0.12f, 0.14f, 0.08f}, 0.9f, {0.08f, 0.07f, 0.06f});
    case Danger_Bite: return Paint(Bite, {0.45f, 0.05f, 0.05f}, 0.9f, {0.06f, 0.05f, 0.06f});
    case Suspicious_RedSkinSpot: return Paint(blotch(0.8f, 0.1f), {0.78f, 0.25f, 0.2f}, 0.6f, {0.05f, 0.05f, 0.05f});
    case Danger_Blisters: return Paint(Blisters, {0.9f, 0.75f, 0.6f}, 0.9f, {0.06f, 0.06f, 0.05f});
    // Under ultraviolet light marks glow in their own colours.
    case Suspicious_UV_YellowSpot: return Paint(blotch(0.8f, 0.15f), {1, 0.92f, 0.2f}, 0.9f, {0.06f, 0.06f, 0.06f});
    case Danger_UV_RedSpot: return Paint(blotch(0.8f, 0.15f), {1, 0.15f, 0.15f}, 0.9f, {0.06f, 0.06f, 0.06f});
    case Suspicious_UV_YellowVeins: return Paint(Veins, {1, 0.92f, 0.2f}, 0.9f, {0.07f, 0.09f, 0.06f});
    case Danger_UV_RedVeins: return Paint(Veins, {1, 0.15f, 0.15f}, 0.9f, {0.07f, 0.09f, 0.06f});
    default: return std::nullopt;
    }
}

} // namespace

std::optional<SymptomMark> SymptomMarks::MarkOf(SymptomTypes kind) {
    if (const auto found = _painted.find(kind); found != _painted.end()) return found->second;
    std::optional<SymptomMark> mark = PaintMark(kind);
    // A kind without a mark is not stored; asking again just falls through PaintMark's switch to
    // an empty result.
    if (mark) _painted.emplace(kind, *mark);
    return mark;
}

} // namespace sequora
