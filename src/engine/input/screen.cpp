/*
 * Keeps the surface's size and insets in one module of the world, which Resize writes and the
 * getters read.
 */
#include "engine/input/screen.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

struct Surface final : Module {
    int Width = 1280;
    int Height = 720;
    Screen::Area Insets;
};

} // namespace

int Screen::Width() { return World::Get<Surface>().Width; }
int Screen::Height() { return World::Get<Surface>().Height; }

Screen::Area Screen::SafeArea() {
    const Area& insets = World::Get<Surface>().Insets;
    // Max is an inset from the right and top: on 1280 x 720, an inset of (0, 20) puts the corner
    // at (1280, 700).
    return {insets.Min, Size() - insets.Max};
}

void Screen::Resize(int width, int height, Area insets) {
    Surface& surface = World::Get<Surface>();
    surface.Width = std::max(width, 1);
    surface.Height = std::max(height, 1);
    surface.Insets = insets;
}

} // namespace engine
