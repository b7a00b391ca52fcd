/*
 * Turns the touches of a frame into calls on pointer handlers, then applies the mouse wheel. A
 * press is opened when a finger goes down, found again by the finger's id, and dropped when it
 * lifts. Begin fixes the handlers for the press and for a drag, so later calls go to these even
 * when the finger has moved over something else. The list of presses is the only state kept
 * between frames.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"

#include <utility>

namespace engine {
namespace {

constexpr float UnitsPerWheelNotch = 80;

void Send(const PointerRouter::Handlers& handlers, void (PointerHandler::*hook)(const PointerEvent&),
          const PointerEvent& pointer) {
    // Each handle is tested just before its call, since an earlier handler may have destroyed a
    // later one.
    for (const Handle<PointerHandler>& handler : handlers)
        if (handler) Guarded([&] { (*handler.*hook)(pointer); });
}

} // namespace

PointerRouter::Handlers PointerRouter::HandlersOn(const Object& object) {
    Handlers handlers;
    for (int index = 0; index < object.BehaviourCount(); ++index) {
        Behaviour& behaviour = object.BehaviourAt(index);
        // A cast across to the second base, which Behaviour itself knows nothing of.
        auto* handler = dynamic_cast<PointerHandler*>(&behaviour);
        if (handler && behaviour.IsRunning()) handlers.emplace_back(*handler, behaviour);
    }
    return handlers;
}

void PointerRouter::Route() {
    for (const Touch& touch : Input::Current().Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            _presses.push_back(Begin(touch));
            continue;
        }
        const auto press = std::ranges::find(_presses, touch.Finger, [](const Press& held) { return held.Pointer.Id; });
        if (press == _presses.end()) continue;
        // Comes before End, so that the release is judged at the finger's final position.
        Move(*press, touch.Position);
        if (touch.Phase != TouchPhase::Ended) continue;
        End(*press);
        _presses.erase(press);
    }
    TurnWheel();
}

PointerRouter::Press PointerRouter::Begin(const Touch& touch) {
    Press press{{.Id = touch.Finger, .Position = touch.Position, .PressPosition = touch.Position}};
    press.Target = canvas::PressTargetAt(touch.Position);
    // A press on nothing is kept too, with empty handler lists, so its later touches have no
    // effect.
    if (!press.Target) return press;
    press.Pressed = HandlersOn(*press.Target);
    FindDragTarget(press, press.Target.Get());
    Send(press.Pressed, &PointerHandler::OnPointerDown, press.Pointer);
    return press;
}

void PointerRouter::FindDragTarget(Press& press, Object* hit) {
    for (Object* object = hit; object; object = object->Parent()) {
        press.Dragged = HandlersOn(*object);
        std::erase_if(press.Dragged, [](const Handle<PointerHandler>& handler) { return !handler->TakesDrags(); });
        if (press.Dragged.empty()) continue;
        press.DragTarget = object;
        // The first handler's threshold counts for all of them. At a scale factor of 2, 10 canvas
        // units become 20 pixels.
        press.DragThreshold = press.Dragged.front()->DragThreshold() * Canvas::ScaleFactor();
        return;
    }
}

void PointerRouter::Move(Press& press, Vec2 position) {
    PointerEvent& pointer = press.Pointer;
    // Stores the new position even if the next line returns, because End tests for a click there.
    pointer.Delta = position - std::exchange(pointer.Position, position);
    if (pointer.Delta == Vec2(0) || !press.DragTarget || !press.DragTarget->IsActive()) return;
    if (!press.IsDragging) {
        // Measured straight from where the press began, so jitter around that point does not add
        // up to a drag.
        if (Length(position - pointer.PressPosition) < press.DragThreshold) return;
        press.IsDragging = true;
        if (press.Target != press.DragTarget)
            Send(std::exchange(press.Pressed, {}), &PointerHandler::OnPointerUp, pointer);
        Send(press.Dragged, &PointerHandler::OnBeginDrag, pointer);
    }
    Send(press.Dragged, &PointerHandler::OnDrag, pointer);
}

void PointerRouter::End(const Press& press) {
    // Decided before OnPointerUp is sent, since a handler may hide or move what lies under the
    // finger.
    const bool isClick = press.Target.IsSameLife() && press.Target == canvas::PressTargetAt(press.Pointer.Position);
    Send(press.Pressed, &PointerHandler::OnPointerUp, press.Pointer);
    if (isClick) Send(press.Pressed, &PointerHandler::OnPointerClick, press.Pointer);
    if (press.IsDragging) Send(press.Dragged, &PointerHandler::OnEndDrag, press.Pointer);
}

void PointerRouter::TurnWheel() {
    const Input& input = Input::Current();
    // The hit test is made only in frames in which the wheel has turned.
    const Object* hit = input.Wheel() != 0 ? canvas::HitTest(input.CursorPosition()) : nullptr;
    if (ScrollView* view = hit ? hit->GetInParents<ScrollView>() : nullptr)
        view->SetOffset(view->Offset() - input.Wheel() * UnitsPerWheelNotch);
}

} // namespace engine
