/*
 * Tells what can be seen and touched on the screen canvases at this moment. HitTest and
 * VisibleElements bring the layout up to date, then walk the canvases from the bottom up, with
 * CanvasWalk supplying alpha, clipper and switches for each graphic. Words are gathered under the
 * control above them, so a button and its label make one element.
 */
#include "engine/canvas/inspection.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/control.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"

namespace engine::canvas {
namespace {

/// Below this a fading thing can no longer be made out.
constexpr float FaintestAlpha = 0.01f;

// Begins with the object itself. Null passes straight through, which is how PressTargetAt answers
// for a point that hits nothing.
Object* NearestHandler(Object* object) {
    for (; object; object = object->Parent())
        if (!PointerRouter::HandlersOn(*object).empty()) return object;
    return nullptr;
}

// The reference holds only until another element is added, since the vector may then move its
// contents.
Element& ElementFor(Object& object, std::vector<Element>& elements) {
    const auto found = std::ranges::find(elements, &object, [](const Element& known) { return known.Target.Get(); });
    if (found != elements.end()) return *found;
    const Control* control = object.Get<Control>();
    const bool isControl = NearestHandler(&object) == &object;
    // A handler that is not a Control has no switch of its own, so it counts as usable wherever
    // input is blocked.
    const bool isUsable = isControl && CanvasWalk::StateOf(object).BlocksInput && (!control || control->IsUsable());
    return elements.emplace_back(Element{object, object.Name(), {}, VisibleArea(object), isControl, isUsable});
}

/// Some of its lines lie past an edge of the screen. What a scroll view hides is only waiting to be scrolled to.
bool IsCutByTheScreen(const Text& text) {
    constexpr float Slack = 1;
    if (CanvasWalk::StateOf(text.Owner()).Clipper) return false;
    const Area lines = text.LinesArea();
    const Mat4& transform = text.Owner().Matrix();
    const Area screen = Area{Vec2(0), Screen::Size()}.Grown(Slack);
    // The object's matrix gives screen positions directly, because the texts listed here come from
    // screen canvases. One corner outside is enough.
    for (const Vec2 corner : {anchor::BottomLeft, anchor::TopLeft, anchor::TopRight, anchor::BottomRight})
        if (!screen.Contains(Vec2(transform * Vec4(lines.PointAt(corner), 0, 1)))) return true;
    return false;
}

void ListText(const Text& text, std::vector<Element>& elements) {
    const std::string words = text.PlainText();
    if (words.empty() || text.Alpha() < FaintestAlpha) return;
    const Control* control = text.Owner().GetInParents<Control>();
    Element& element = ElementFor(control ? control->Owner() : text.Owner(), elements);
    // A button with the texts "Buy" and "100" reads "Buy 100", in the order of the walk.
    element.Text += element.Text.empty() ? words : " " + words;
    element.Overflows |= text.Overflows() || IsCutByTheScreen(text);
}

} // namespace

bool IsShown(const Object& object) {
    const CanvasWalk::State state = CanvasWalk::StateOf(object);
    return state.IsDrawn && state.Alpha >= FaintestAlpha;
}

bool IsInteractable(const Object& object) { return CanvasWalk::StateOf(object).IsInteractable; }

Area VisibleArea(const Object& object) {
    const Rect* rect = object.Get<Rect>();
    if (!rect) return {};
    // ScreenArea would be out of date while a layout is still queued.
    Rect::LayOutNow();
    const Area area = rect->ScreenArea().Intersection({Vec2(0), Screen::Size()});
    const Rect* clipper = CanvasWalk::StateOf(object).Clipper;
    return clipper ? area.Intersection(CanvasWalk::ClipArea(*clipper)) : area;
}

Object* HitTest(Vec2 point) {
    Rect::LayOutNow();
    // Later graphics are drawn over earlier ones, so each new hit replaces the last.
    Object* topmost = nullptr;
    for (const Canvas* canvas : Canvases::Current().OnScreen())
        CanvasWalk::Visit(*canvas, CanvasWalk::Touchable, [&](const Graphic& graphic, const CanvasWalk::State& state) {
            if (!graphic.BlocksInput()) return;
            const Rect& rect = graphic.GetRect();
            // Tested in the rectangle's own space, so a turned or scaled one is hit where it is
            // drawn, and the margin is in its local units.
            if (!rect.LocalArea().Grown(graphic.HitMargin()).Contains(rect.ScreenToLocal(point))) return;
            // The margin does not reach past a clipper, which must contain the point itself.
            if (!state.Clipper || CanvasWalk::ClipArea(*state.Clipper).Contains(point)) topmost = &graphic.Owner();
        });
    return topmost;
}

Object* PressTargetAt(Vec2 point) { return NearestHandler(HitTest(point)); }

std::vector<Element> VisibleElements() {
    Rect::LayOutNow();
    std::vector<Element> elements;
    for (const Canvas* canvas : Canvases::Current().OnScreen())
        CanvasWalk::Visit(*canvas, CanvasWalk::Seen, [&](const Graphic& graphic, const CanvasWalk::State& state) {
            if (state.Alpha < FaintestAlpha) return;
            const auto* text = dynamic_cast<const Text*>(&graphic);
            Object* handler = graphic.BlocksInput() ? NearestHandler(&graphic.Owner()) : nullptr;
            // Decoration is left out: a graphic counts if it is text, or if it catches touches for
            // some handler.
            if ((!text && !handler) || VisibleArea(graphic.Owner()).IsEmpty()) return;
            // Listed even without words, so that a button with just an icon appears too.
            if (handler) ElementFor(*handler, elements);
            if (text) ListText(*text, elements);
        });
    return elements;
}

} // namespace engine::canvas
