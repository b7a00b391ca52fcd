#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

/// One finger, in pixels from the lower left corner of the screen.
struct PointerEvent {
    int Id = 0;
    Vec2 Position{0};
    Vec2 Delta{0}; ///< Since its last event.
    Vec2 PressPosition{0};
};

/// A second base for a behaviour that takes touches. A press goes to the handlers of the nearest object at or
/// above the graphic that it hit, and stays with them until the finger lifts.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, even if the object has been hidden since.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if the finger is still on the object and nothing above took it for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// A drag goes to the nearest handler that answers true, and ends the press of any other.
    virtual bool TakesDrags() const { return false; }
    /// How far a finger travels, in canvas units, before it drags.
    virtual float DragThreshold() const { return 0; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// At most once a frame.
    virtual void OnDrag(const PointerEvent&) {}
    /// After the release.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// Turns the touches on its object into events, for a behaviour that sits elsewhere.
class PointerEvents final : public Behaviour, public PointerHandler {
public:
    explicit PointerEvents(bool takesDrags = false) : _takesDrags(takesDrags) {}

    Event<const PointerEvent&> OnDown;
    Event<const PointerEvent&> OnUp;
    Event<const PointerEvent&> OnClick;
    Event<const PointerEvent&> OnDragged;

private:
    void OnPointerDown(const PointerEvent& pointer) override { OnDown.Raise(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { OnUp.Raise(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { OnClick.Raise(pointer); }
    bool TakesDrags() const override { return _takesDrags; }
    void OnDrag(const PointerEvent& pointer) override { OnDragged.Raise(pointer); }

    bool _takesDrags;
};

} // namespace engine
