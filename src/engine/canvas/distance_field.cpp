/*
 * Turns coverage into signed distances in pixels. Two grids of squared distances are seeded from
 * it, one to ink and one to paper; each is transformed down its columns and then along its rows,
 * and the difference of the roots is the depth.
 */
#include "engine/canvas/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Finite on purpose: Crossing subtracts heights, and infinity minus infinity is not a number.
constexpr float Far = 1e6f;

/// Felzenszwalb and Huttenlocher's transform of squared distances: the lower envelope of one parabola per sample.
class LineTransform {
public:
    explicit LineTransform(int longest) : _heights(longest), _apexes(longest), _starts(longest) {}

    void Apply(float* line, int count, int stride) {
        // The line is overwritten in place below, so its heights are copied first.
        for (int index = 0; index < count; ++index) _heights[index] = line[index * stride];
        int last = 0;
        _apexes[0] = 0;
        _starts[0] = -Far;
        // A parabola that the new one crosses at or before its own start is hidden entirely, and
        // is dropped.
        for (int apex = 1; apex < count; ++apex) {
            while (last > 0 && Crossing(_apexes[last], apex) <= _starts[last]) --last;
            _starts[last + 1] = Crossing(_apexes[last], apex);
            _apexes[++last] = apex;
        }
        for (int index = 0, lowest = 0; index < count; ++index) {
            while (lowest < last && _starts[lowest + 1] < index) ++lowest;
            const int offset = index - _apexes[lowest];
            line[index * stride] = _heights[_apexes[lowest]] + offset * offset;
        }
    }

private:
    // Needs left < right. Heights 0 at 0 and 4 at 2 cross at (4 + 4) / 4 = 2, where both parabolas
    // give 4.
    float Crossing(int left, int right) const {
        return (_heights[right] - _heights[left] + right * right - left * left) / (2 * (right - left));
    }

    std::vector<float> _heights;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

void Transform(std::vector<float>& squares, int width, int height) {
    LineTransform line(std::max(width, height));
    for (int x = 0; x < width; ++x) line.Apply(&squares[x], height, width);
    for (int y = 0; y < height; ++y) line.Apply(&squares[y * width], width, 1);
}

/// A partly covered pixel starts at the distance from its centre to the edge that crosses it.
float SquareToInk(int coverage) {
    const float gap = std::max(0.5f - coverage / 255.0f, 0.0f);
    return coverage == 0 ? Far : gap * gap;
}

} // namespace

std::vector<float> SignedDistances(const std::vector<std::uint8_t>& coverage, int width, int height) {
    std::vector<float> toInk(coverage.size());
    std::vector<float> toPaper(coverage.size());
    for (std::size_t index = 0; index < coverage.size(); ++index) {
        toInk[index] = SquareToInk(coverage[index]);
        toPaper[index] = SquareToInk(255 - coverage[index]);
    }
    Transform(toInk, width, height);
    Transform(toPaper, width, height);
    // A pixel covered 51 of 255 that keeps its own seeds gets 0 - 0.3 = -0.3, just outside the
    // edge.
    for (std::size_t index = 0; index < coverage.size(); ++index)
        toPaper[index] = std::sqrt(toPaper[index]) - std::sqrt(toInk[index]);
    return toPaper;
}

} // namespace engine
