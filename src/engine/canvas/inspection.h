#pragma once

#include "engine/canvas/box.h"
#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace engine {

class Object;

/// What a person would see on the canvases and could touch. Points are pixels from the screen's lower left corner.
namespace canvas {

/// It is active, its canvases are enabled, and neither a group nor its scale has made it vanish.
bool IsShown(const Object& object);
/// Every group at or above it lets its controls work.
bool IsInteractable(const Object& object);
/// What is left of its rectangle after clipping by scroll views and the screen.
Area VisibleArea(const Object& object);

/// The object of the topmost graphic that catches a touch there; null if none does.
Object* HitTest(Vec2 point);
/// The object whose handlers a press there would reach; null if there is none.
Object* PressTargetAt(Vec2 point);

/// A visible text, or a visible thing that takes touches with the texts on it.
struct Element {
    Handle<Object> Target;
    std::string Name;
    std::string Text;
    Area ScreenArea;
    bool IsControl = false;
    bool IsInteractable = false;
    /// A text of it overflows its rectangle, or runs past the edge of the screen.
    bool Overflows = false;
};
/// Everything on the screen canvases, from the bottom up.
std::vector<Element> VisibleElements();

} // namespace canvas
} // namespace engine
