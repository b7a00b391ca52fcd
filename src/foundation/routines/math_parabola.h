#pragma once

#include "engine/core/math.h"

namespace sequora::MathParabola {

/// The point at `t` on a throw that peaks `height` above the straight line. Beyond 1 it keeps falling at `end`.
template <int N> glm::vec<N, float> Parabola(glm::vec<N, float> start, glm::vec<N, float> end, float height, float t) {
    glm::vec<N, float> point = engine::Lerp(start, end, t);
    point.y += 4 * height * t * (1 - t);
    return point;
}

} // namespace sequora::MathParabola
