/*
 * Walks a canvas's objects depth first and hands each enabled graphic to a visitor, with the state
 * gathered from everything above it. StateOf builds the state for the starting object, and
 * VisitTree extends it child by child. Both go through Enter, so a single query and a full walk
 * follow the same rules.
 */
#include "engine/canvas/canvas_walk.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/group.h"
#include "engine/canvas/rect.h"

namespace engine {

void CanvasWalk::Visit(const Canvas& canvas, Filter filter, const Visitor& visit) {
    VisitTree(canvas.Owner(), canvas.Owner().Get<Rect>(), StateOf(canvas.Owner()), filter, visit);
}

CanvasWalk::State CanvasWalk::StateOf(const Object& object) {
    // The parents are entered first, so the object's own clipper replaces theirs as the nearest.
    return Enter(object, object.Get<Rect>(), object.Parent() ? StateOf(*object.Parent()) : State{});
}

Area CanvasWalk::ClipArea(const Rect& clipper, const Mat4& fromWorld) {
    // Rectangles that do not overlap leave Min above Max, which Area::IsEmpty reports.
    Area area = clipper.Bounds(fromWorld * clipper.Owner().Matrix());
    for (const Rect* above = clipper._parent.Get(); above; above = above->_parent.Get())
        if (above->_clips) area = area.Intersection(above->Bounds(fromWorld * above->Owner().Matrix()));
    return area;
}

CanvasWalk::State CanvasWalk::Enter(const Object& object, const Rect* rect, State state) {
    // A scale of 0 in either direction flattens the whole subtree, so it counts as hidden.
    state.IsDrawn &= object.IsActive() && object.LocalScale().x != 0 && object.LocalScale().y != 0;
    if (!rect) return state;
    if (const Canvas* canvas = rect->_canvas) {
        state.IsDrawn &= canvas->IsEnabled();
        state.BlocksInput &= canvas->TakesInput();
    }
    if (const Group* group = rect->_group; group && group->IsEnabled()) {
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a flag once cleared stays cleared
        // for everything below.
        state.Alpha *= group->Alpha();
        state.IsInteractable &= group->IsInteractable();
        state.BlocksInput &= group->BlocksInput();
    }
    if (rect->_clips) state.Clipper = rect;
    return state;
}

void CanvasWalk::VisitTree(const Object& object, const Rect* rect, const State& state, Filter filter,
                           const Visitor& visit) {
    // No descendant could undo either condition, so the whole subtree is skipped. Touchable
    // ignores alpha: a fully faded graphic is still visited.
    if (!state.IsDrawn || (filter == Seen ? state.Alpha <= 0 : !state.BlocksInput)) return;
    if (rect)
        for (const Graphic* graphic : rect->_graphics)
            if (graphic->IsEnabled()) visit(*graphic, state);
    // Children come after the object's own graphics and so lie on top of them.
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        if (!child.IsActive()) continue;
        const Rect* childRect = child.Get<Rect>();
        if (!childRect || !childRect->_canvas)
            VisitTree(child, childRect, Enter(child, childRect, state), filter, visit);
    }
}

} // namespace engine
