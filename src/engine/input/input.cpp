/*
 * Gathers input between frames and shows it as one unchanging picture for a whole frame. Keys,
 * mouse movement and wheel turns collect in the next-frame fields and finger events in a queue;
 * Run moves them into what the getters read. A finger event that would hide a phase stays queued,
 * so its order is kept but it may arrive frames later.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

Vec2 Input::KeyDirection() const {
    const auto tilt = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    return Normalized(
        Vec2(tilt(Key::D, Key::Right) - tilt(Key::A, Key::Left), tilt(Key::W, Key::Up) - tilt(Key::S, Key::Down)));
}

void Input::PressFinger(int finger, Vec2 position) { _fingerEvents.push_back({finger, TouchPhase::Began, position}); }
void Input::MoveFinger(int finger, Vec2 position) { _fingerEvents.push_back({finger, TouchPhase::Moved, position}); }
void Input::LiftFinger(int finger) { _fingerEvents.push_back({finger, TouchPhase::Ended, {}}); }

void Input::SetKey(Key key, bool isDown) {
    const int index = static_cast<int>(key);
    // Noted apart from the held state, so that a key pressed and released between two frames still
    // counts: Run adds it to _held for one frame.
    if (isDown && !_nextHeld[index]) _nextPressed[index] = true;
    _nextHeld[index] = isDown;
}

void Input::TurnWheel(float notches, Vec2 cursorPosition) {
    _nextWheel += notches;
    _cursorPosition = cursorPosition;
}

void Input::ReleaseAll() {
    _nextHeld.reset();
    // Queued presses must go, or they would start touches after the release. Moves and lifts left
    // without a touch are ignored by TryToApply.
    std::erase_if(_fingerEvents, [](const FingerEvent& event) { return event.Phase == TouchPhase::Began; });
    for (const Touch& touch : _touches) LiftFinger(touch.Finger);
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _pressed = std::exchange(_nextPressed, {});
    _held = _nextHeld | _pressed;
    _mouseLook = std::exchange(_nextMouseLook, {});
    _wheel = std::exchange(_nextWheel, 0);
    AdvanceTouches();
}

void Input::AdvanceTouches() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) touch = {touch.Finger, TouchPhase::Stationary, touch.Position, {}};

    // Once one event of a finger has to wait for the next frame, so do its later ones.
    for (const FingerEvent& event : std::exchange(_fingerEvents, {})) {
        // The exchange emptied the queue, so what it holds now are the events put back during this
        // loop.
        const bool isBehindAnother =
            std::ranges::find(_fingerEvents, event.Finger, &FingerEvent::Finger) != _fingerEvents.end();
        if (isBehindAnother || !TryToApply(event)) _fingerEvents.push_back(event);
    }
}

bool Input::TryToApply(const FingerEvent& event) {
    const auto touch = std::ranges::find(_touches, event.Finger, &Touch::Finger);
    if (touch == _touches.end()) {
        if (event.Phase == TouchPhase::Began) _touches.push_back({event.Finger, event.Phase, event.Position, {}});
        return true;
    }
    // A beginning has to be seen for a frame before the finger moves or lifts, and an ended touch
    // has to be cleared before the same finger can press again.
    if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) return false;
    if (event.Phase == TouchPhase::Ended) {
        touch->Phase = TouchPhase::Ended;
    } else if (event.Position != touch->Position) {
        touch->Phase = TouchPhase::Moved;
        // Moves within a frame add up: from x = 10 to 14 and then 20 gives a Delta of 10.
        touch->Delta += event.Position - touch->Position;
        touch->Position = event.Position;
    }
    return true;
}

} // namespace engine
