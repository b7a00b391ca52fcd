#pragma once

#include "engine/canvas/box.h"

#include <functional>

namespace engine {

class Canvas;
class Graphic;
class Object;
class Rect;

/// Goes through a canvas in drawing order, passing over whole subtrees that are hidden.
class CanvasWalk {
public:
    /// What the groups, canvases and clipping rectangles at and above an object make of it.
    struct State {
        float Alpha = 1;
        bool IsDrawn = true;
        bool IsInteractable = true;
        bool BlocksInput = true;
        const Rect* Clipper = nullptr; ///< The nearest.
    };
    enum Filter { Seen, Touchable };
    using Visitor = std::function<void(const Graphic&, const State&)>;

    /// Visits the enabled graphics, but not those of a canvas nested in this one.
    static void Visit(const Canvas& canvas, Filter filter, const Visitor& visit);
    static State StateOf(const Object& object);
    /// What this clipping rectangle and those above it leave open.
    static Area ClipArea(const Rect& clipper, const Mat4& fromWorld = Mat4(1));

private:
    static State Enter(const Object& object, const Rect* rect, State state);
    static void VisitTree(const Object& object, const Rect* rect, const State& state, Filter filter,
                          const Visitor& visit);
};

} // namespace engine
