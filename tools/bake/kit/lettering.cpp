/*
 * Turns a line of text into a flat mesh that is centred on the origin. The outline of each
 * character is broken into straight edges, the edges are cut into level bands, and each band is
 * filled with quads. All this happens in font units; the finished mesh is then centred, scaled,
 * given texture coordinates and simplified.
 */
#include "bake/kit/lettering.h"

#include "bake/job.h"

#include <stb_truetype.h>

#include <algorithm>

namespace bake {
namespace {

// The number of straight pieces that stand for a curve; more of them add levels, and so quads, in
// AddGlyph.
constexpr int CurveSteps = 2;

/// A straight piece of a glyph's outline that is not level.
struct Edge {
    Vec2 Low, High;

    // Low.y is below High.y because level edges are never stored, so the heights always differ
    // here.
    float XAt(float y) const { return engine::Lerp(Low.x, High.x, engine::InverseLerp(Low.y, High.y, y)); }
};

std::vector<Edge> EdgesOf(const stbtt_fontinfo& font, int character) {
    std::vector<Edge> edges;
    Vec2 pen;
    const auto lineTo = [&](Vec2 point) {
        // A level edge borders a band but crosses none, so it is left out; the pen moves on all
        // the same.
        if (point.y != pen.y) edges.push_back(point.y < pen.y ? Edge{point, pen} : Edge{pen, point});
        pen = point;
    };
    stbtt_vertex* steps = nullptr;
    const int count = stbtt_GetCodepointShape(&font, character, &steps);
    for (const stbtt_vertex& step : std::span(steps, count)) {
        const Vec2 from = pen, to(step.x, step.y), first(step.cx, step.cy);
        const Vec2 second = step.type == STBTT_vcubic ? Vec2(step.cx1, step.cy1) : first;
        if (step.type == STBTT_vmove) pen = to;
        for (int part = 1; part < CurveSteps && step.type > STBTT_vline; ++part) {
            const float t = static_cast<float>(part) / CurveSteps, s = 1 - t;
            // Rounding keeps heights on whole font units, so that equal ones merge into one level
            // in AddGlyph.
            lineTo(
                glm::round(from * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + to * (t * t * t)));
        }
        // After a move the pen is already at `to`, so this adds no edge.
        lineTo(to);
    }
    stbtt_FreeShape(&font, steps);
    return edges;
}

/// Fills the glyph with trapezoids, band by band, which needs no special care for holes.
void AddGlyph(Mesh& mesh, const std::vector<Edge>& edges, float left) {
    std::vector<float> levels;
    for (const Edge& edge : edges) levels.insert(levels.end(), {edge.Low.y, edge.High.y});
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    for (std::size_t band = 1; band < levels.size(); ++band) {
        const float low = levels[band - 1], high = levels[band];
        std::vector<Edge> crossing;
        // Every end of an edge is a level, so an edge spans a band fully or not at all.
        std::ranges::copy_if(edges, std::back_inserter(crossing),
                             [&](const Edge& edge) { return edge.Low.y <= low && edge.High.y >= high; });
        // Edges may meet at the top or bottom of a band, so their order is taken halfway up.
        std::ranges::sort(crossing, {}, [&](const Edge& edge) { return edge.XAt((low + high) / 2); });
        const auto at = [&](std::size_t edge, float y) {
            // The x axis is negated, so the text runs towards negative x.
            return Vertex{{-left - crossing[edge].XAt(y), y, 0}, engine::axis::Forward};
        };
        // Edges pair up from outside to inside and back: halfway up an O there are four, the quads
        // fill 0 to 1 and 2 to 3, and the hole from 1 to 2 stays open.
        for (std::size_t edge = 1; edge < crossing.size(); edge += 2)
            AddQuad(mesh, at(edge - 1, low), at(edge, low), at(edge, high), at(edge - 1, high));
    }
}

} // namespace

Mesh Lettering(std::string_view text, float height) {
    const std::string file = ReadInput(LetteringFont);
    stbtt_fontinfo font;
    // stb_truetype keeps pointing into `file`, which must outlive `font`.
    stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(file.data()), 0);
    int capHeight = 0;
    stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &capHeight);

    Mesh mesh;
    float width = 0;
    for (const char letter : text) {
        // An underscore stands for a space. The text is taken byte by byte, so it must be ASCII.
        const int character = letter == '_' ? ' ' : letter;
        AddGlyph(mesh, EdgesOf(font, character), width);
        int advance = 0;
        stbtt_GetCodepointHMetrics(&font, character, &advance, nullptr);
        width += advance;
    }
    for (Vertex& vertex : mesh.Vertices) {
        // The glyphs lie between -width and 0, so half the width centres them. The scale makes a
        // capital H `height` tall: with a cap height of 1400 units and a height of 0.7, one unit
        // becomes 0.0005.
        vertex.Position = (vertex.Position + Vec3(width, -capHeight, 0) / 2.0f) * (height / capHeight);
        vertex.Uv = BoxUv(vertex.Position, vertex.Normal);
    }
    // Both limits follow the length of the text, which must not be empty: 5 letters give 20 and
    // 0.002.
    const std::size_t fewest = text.size() * 4;
    return Simplified(std::move(mesh), fewest, 0.01f / text.size());
}

} // namespace bake
