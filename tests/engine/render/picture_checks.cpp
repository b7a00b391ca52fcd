/*
 * Finds the pixel of a world point and counts differences round a pixel. Screen rows count from
 * the bottom and picture rows from the top, hence the flip.
 */
#include "engine/render/picture_checks.h"

#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 PicturePoint(const Camera& camera, Vec3 point, int height) {
    const Vec3 screen = camera.WorldToScreen(point);
    return {static_cast<int>(screen.x), height - 1 - static_cast<int>(screen.y)};
}

float Brightness(const Pixel& pixel) { return (pixel[0] + pixel[1] + pixel[2]) / 3.0f; }

int Changed(const Picture& before, const Picture& after, glm::ivec2 middle, int reach) {
    int changed = 0;
    // Clipped to `before`, so `after` must be no smaller. A reach of 12 covers at most 24 * 24
    // pixels.
    for (int y = std::max(middle.y - reach, 0); y < std::min(middle.y + reach, before.Height); ++y)
        for (int x = std::max(middle.x - reach, 0); x < std::min(middle.x + reach, before.Width); ++x)
            changed += std::abs(Brightness(before.At(x, y)) - Brightness(after.At(x, y))) > 12;
    return changed;
}

} // namespace engine
