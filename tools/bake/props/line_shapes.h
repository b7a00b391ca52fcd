#pragma once

#include "bake/kit/mesh.h"

#include <optional>

namespace bake {

class Line;

/// How finely shapes are made. What is unset follows from each shape's size.
struct Finish {
    std::optional<float> Bevel;
    std::optional<int> Sides;
};

/// A shape around its own origin, and where the line's numbers put that origin.
struct LineShape {
    Mesh Shape;
    Mat4 Frame{1};
};

/// The unpainted shape that the line's command and numbers describe.
LineShape ShapeOf(const Line& line, const Finish& finish);

} // namespace bake
