/*
 * Evaluates the curve as cubic Hermite spans. The two keys around x are found, a tangent is
 * derived at each from its neighbours, and both bend a smoothstep blend between the key heights.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

/// The harmonic mean of the neighbouring slopes keeps each span monotonic.
float Tangent(const std::vector<Vec2>& keys, std::size_t index) {
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 1.5. At a peak, a valley or beside a flat span the tangent is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Curve::Evaluate(float x) const {
    if (Keys.empty()) return 0;
    // The negated test also catches NaN, for which the search below would find no key.
    if (!(x > Keys.front().x)) return Keys.front().y;
    if (x >= Keys.back().x) return Keys.back().y;
    const std::size_t next = std::ranges::find_if(Keys, [x](Vec2 key) { return key.x > x; }) - Keys.begin();
    const Vec2 from = Keys[next - 1];
    const Vec2 to = Keys[next];
    const float width = to.x - from.x;
    const float t = (x - from.x) / width;
    const float bend = (1 - t) * Tangent(Keys, next - 1) - t * Tangent(Keys, next);
    return LerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) + width * t * (1 - t) * bend;
}

} // namespace engine
