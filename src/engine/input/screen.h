#pragma once

#include "engine/core/math.h"

namespace engine {

/// The surface that the game is shown on. Screen points are pixels from the bottom left corner, with Y up.
/// Without a display it is 1280 x 720.
class Screen {
public:
    /// The part that no notch or rounded corner covers.
    struct Area {
        Vec2 Min;
        Vec2 Max;
    };

    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static Area SafeArea();

    /// For whoever owns the window. The insets are from the left and bottom, and from the right and top.
    static void Resize(int width, int height, Area insets = {});
};

} // namespace engine
