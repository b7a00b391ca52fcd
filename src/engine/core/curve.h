#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

/// A smooth function through authored points (x ascending). It never overshoots them and is flat beyond
/// its ends. In JSON: [[x, y], ...].
struct Curve {
    std::vector<Vec2> Keys;

    /// 0 for a curve without keys.
    float Evaluate(float x) const;
};

} // namespace engine
