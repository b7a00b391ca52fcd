/*
 * Paints flat pieces of ground into two images seen from above, one of colour and one of surface
 * kind, and builds the material that shows them. Patches go down in the order given, each pixel
 * covered by its distance to the shape. Weathering then silts and mottles the finished colours by
 * how open each point is and overwrites their alpha with that openness, so it has to come after
 * the last patch and before writing.
 */
#include "bake/level/ground_map.h"

#include "bake/kit/image.h"
#include "bake/kit/noise.h"
#include "bake/kit/occlusion.h"

namespace bake {
namespace {

using engine::Lerp;

constexpr int MapSize = 1024;
constexpr int ShadeMapSize = 512;
/// The square that the maps cover, in metres. Beyond it their border repeats.
const Vec2 MapCorner(-36, -31);
constexpr float MapWidth = 68;
constexpr float ShadeReach = 1.8f;
/// What gathers in corners.
const Vec3 SiltColor(0.42f, 0.37f, 0.29f);

/// How far a patch creeps beyond its shape, and over what distance it fades; in metres.
struct Fringe {
    float Creep;
    float Fade;
};

Fringe FringeOf(std::string_view surface) {
    if (surface == "concrete") return {0.06f, 0.05f};
    if (surface == "asphalt") return {0.5f, 0.1f};
    if (surface == "liquid") return {0.7f, 0.3f};
    if (surface == "plain") return {0.3f, 0.3f};
    return {1.2f, 0.45f};
}

Vec2 PointAt(Vec2 uv) { return MapCorner + uv * MapWidth; }
Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// 0 over the shape.
float DistanceTo(const Mesh& shape, Vec2 point) {
    float nearest = 1e9f;
    for (auto corner = shape.Indices.begin(); corner != shape.Indices.end(); corner += 3) {
        int edgesPassed = 0;
        for (int edge = 0; edge < 3; ++edge) {
            const Vec2 from = OnGround(shape.Vertices[corner[edge]].Position);
            const Vec2 span = OnGround(shape.Vertices[corner[(edge + 1) % 3]].Position) - from, offset = point - from;
            // All three edges must have the point strictly on the same side, which only one
            // winding can satisfy. Inside a triangle wound the other way the result is the
            // distance to its nearest edge.
            edgesPassed += span.x * offset.y < span.y * offset.x;
            // The tiny addend keeps an edge without length in plan from dividing by zero; the
            // distance is then taken to its corner.
            const float along = engine::Clamp01(glm::dot(offset, span) / (engine::SqrLength(span) + 1e-9f));
            nearest = std::min(nearest, engine::Length(offset - span * along));
        }
        if (edgesPassed == 3) return 0;
    }
    return nearest;
}

class GroundPainter {
public:
    void Paint(const Draft::Piece& patch) {
        const Fringe fringe = FringeOf(patch.Material->Name);
        const Bounds bounds = BoundsOf(patch.Shape);
        const auto pixelAt = [](Vec2 point) {
            return glm::clamp(glm::ivec2((point - MapCorner) / MapWidth * float{MapSize}), 0, MapSize - 1);
        };
        // Raggedness is at most 1, so creep plus fade is the furthest that cover can reach. The
        // point (-2, 3) lies 34 m from the corner on both axes and lands on pixel 512; places off
        // the map clamp to the border.
        const glm::ivec2 first = pixelAt(OnGround(bounds.Min) - fringe.Creep - fringe.Fade);
        const glm::ivec2 last = pixelAt(OnGround(bounds.Max) + fringe.Creep + fringe.Fade);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const float distance = DistanceTo(patch.Shape, PointAt((Vec2(x, y) + 0.5f) / float{MapSize}));
                const float creep = fringe.Creep * _raggedness.At(x, y)[LayerOf(*patch.Material) % 4];
                // Asphalt where the noise is 0.4 creeps 0.2 m: cover is whole up to there and gone
                // at 0.3 m.
                Cover(patch, SmoothStep(fringe.Fade, 0, distance - creep), _colors.At(x, y), _kinds.At(x, y));
            }
        }
    }

    void Weather(const Occluder& scenery) {
        const Image openness = Image::Generate(ShadeMapSize, ShadeMapSize, [&](Vec2 uv) {
            const Vec2 point = PointAt(uv);
            return Vec4(scenery.Openness({point.x, 0.02f, point.y}, engine::axis::Up, ShadeReach, 32));
        });
        const Image softened = openness.Blurred(1);
        _colors.Apply([&](Vec2 uv, Vec4 color) {
            const float open = softened.Sample(uv).x;
            // The border stays even, since it is stretched to the horizon.
            const float inland = SmoothStep(0.5f, 0.46f, std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f)));
            const float mottle = Fractal(uv, {14, 14}, 6, 9, 0.7f) * inland;
            // Silt begins below an openness of 0.97 and is strongest, 0.45, at 0.6. Without
            // mottle, 0.785 lies halfway and gives 0.225.
            const float silt = SmoothStep(0.97f, 0.6f, open + mottle * 0.12f) * 0.45f;
            return Vec4(Lerp(Vec3(color), SiltColor, silt) * (1 + 0.11f * mottle), open);
        });
    }

    void Write(const Output& output) const {
        output.Write("textures/ground_colors.png", _colors.ToPng());
        output.Write("textures/ground_kinds.png", _kinds.ToPng());
    }

private:
    // The first vertex gives the tint for the whole piece, so a shape must not be empty. Wetness
    // keeps the larger value: overlapping puddles do not add up, and a surface painted later does
    // not dry them.
    static void Cover(const Draft::Piece& patch, float cover, Vec4& color, Vec4& kind) {
        const auto& bytes = patch.Shape.Vertices.front().Tint;
        const Vec4 tint = Vec4(bytes[0], bytes[1], bytes[2], 255) / 255.0f;
        if (patch.Material->Name == "liquid") {
            kind.g = std::max(kind.g, cover);
        } else if (patch.Material->Name == "plain") {
            color *= Lerp(Vec4(1), tint, cover);
        } else {
            color = Lerp(color, tint, cover);
            // A layer is an index and cannot be blended: halfway between 2 and 6 would read as 4,
            // another surface.
            if (cover > 0.5f) kind.r = LayerOf(*patch.Material) / 255.0f;
        }
    }

    Image _colors{MapSize, MapSize};              ///< Tint, and openness to the sky.
    Image _kinds{MapSize, MapSize, {0, 0, 0, 1}}; ///< The surface's layer, and wetness.
    /// Four unrelated noises, so that neighbouring patches do not share an outline.
    Image _raggedness = Image::Generate(MapSize, MapSize, [](Vec2 uv) {
        const auto noise = [&](int seed) {
            return engine::Clamp01(0.4f + 0.7f * Fractal(uv, {36, 36}, 4, seed, 0.6f));
        };
        // The layer modulo 4 picks the channel, so layers 1 and 5 share a noise.
        return Vec4(noise(1), noise(2), noise(3), noise(4));
    });
};

} // namespace

engine::MaterialData BakeGroundMap(std::span<const Draft::Piece> patches, const Occluder& scenery,
                                   const Output& output) {
    GroundPainter painter;
    for (const Draft::Piece& patch : patches) painter.Paint(patch);
    painter.Weather(scenery);
    painter.Write(output);

    engine::MaterialData material = SurfaceMaterial(engine::BlendMode::Opaque);
    material.Shader = "ground";
    material.Textures.insert({{"_GroundColors", "ground_colors"}, {"_GroundKinds", "ground_kinds"}});
    // The corner in metres, the factor from metres to texture coordinates, and the size of a pixel
    // in those coordinates.
    material.Vectors["_Area"] = {MapCorner, 1 / MapWidth, 1.0f / MapSize};
    return material;
}

} // namespace bake
