/*
 * Fits a root screen canvas to the safe area, with its rectangle sized in canvas units and its
 * object centred and scaled to pixels. FitScreen remembers the area and pose it left behind, so
 * calling it again does nothing until one of them changes.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvases.h"
#include "engine/canvas/rect.h"
#include "engine/input/screen.h"

namespace engine {

float Canvas::ScaleFactor() {
    constexpr float Smallest = 0.01f; // A minimised window has no size.
    const Screen::Area safe = Screen::SafeArea();
    // A safe area of 2400 by 1080 gives 1.875 and 1.5; the smaller is used, so the reference size
    // fits both ways.
    const Vec2 scale = (safe.Max - safe.Min) / ReferenceSize;
    return std::max(std::min(scale.x, scale.y), Smallest);
}

void Canvas::OnAttach() {
    Rect::Of(Owner())._canvas = this;
    Canvases::Current().Add(*this);
    FitScreen();
}

void Canvas::OnEnable() { FitScreen(); }

bool Canvas::IsScreenRoot() const { return _space == CanvasSpace::Screen && !Owner().Parent()->GetInParents<Canvas>(); }

void Canvas::FitScreen() {
    const Area safe{Screen::SafeArea().Min, Screen::SafeArea().Max};
    if (safe == _fittedArea && Owner().PoseVersion() == _fittedPose) return;
    if (IsScreenRoot()) {
        const float scale = ScaleFactor();
        Rect::Of(Owner()).SetBox(box::At(anchor::Center, {}, safe.Size() / scale));
        Owner().SetPose({safe.Center(), 0}, FromEuler({}));
        Owner().SetLocalScale(Vec3(scale));
    }
    _fittedArea = safe;
    // Read after the setters above, so that their own changes do not count as a new pose next
    // time.
    _fittedPose = Owner().PoseVersion();
}

} // namespace engine
