#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

struct Touch;

/// Hands each frame's touches to the handlers that they pressed.
class PointerRouter {
public:
    using Handlers = std::vector<Handle<PointerHandler>>;

    /// The object's running handlers.
    static Handlers HandlersOn(const Object& object);

    void Route();

private:
    struct Press {
        PointerEvent Pointer;
        Handle<Object> Target;
        Handlers Pressed;
        Handle<Object> DragTarget;
        Handlers Dragged;
        float DragThreshold = 0; ///< In pixels.
        bool IsDragging = false;
    };

    static Press Begin(const Touch& touch);
    static void FindDragTarget(Press& press, Object* hit);
    static void Move(Press& press, Vec2 position);
    static void End(const Press& press);
    static void TurnWheel();

    std::vector<Press> _presses;
};

} // namespace engine
