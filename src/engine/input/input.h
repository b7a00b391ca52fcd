#pragma once

#include "engine/core/math.h"
#include "engine/scene/world.h"

#include <bitset>
#include <deque>
#include <vector>

namespace engine {

/// Keys are named by their place on a US keyboard. The mouse's buttons are keys only while it is captured.
enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    B,
    C,
    E,
    F,
    G,
    H,
    Q,
    R,
    X,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Space,
    Enter,
    Escape,
    Tab,
    Control,
    MouseLeft,
    MouseRight,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in one frame, in screen points. A held mouse button is a finger too.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 Delta; ///< All of this frame's movement; an ending touch may have some too.
};

/// This frame's fingers, keys and mouse. The window or a scripted player feeds it between frames.
class Input final : public Module {
public:
    static Input& Current() { return World::Get<Input>(); }

    /// Each finger appears once a frame, oldest first: a tap within one frame ends in the next.
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }

    bool IsHeld(Key key) const { return _held[static_cast<int>(key)]; }
    bool WasPressed(Key key) const { return _pressed[static_cast<int>(key)]; }
    /// WASD and the arrows as a pad at full tilt: x to the right, y forward, of length 0 or 1.
    Vec2 KeyDirection() const;
    /// How far the captured mouse moved this frame, in pixels with Y up.
    Vec2 MouseLook() const { return _mouseLook; }
    /// Wheel notches this frame, positive away from the player, and where the free cursor is.
    float Wheel() const { return _wheel; }
    Vec2 CursorPosition() const { return _cursorPosition; }

    void PressFinger(int finger, Vec2 position);
    void MoveFinger(int finger, Vec2 position);
    void LiftFinger(int finger);
    void SetKey(Key key, bool isDown);
    void MoveMouse(Vec2 delta) { _nextMouseLook += delta; }
    void TurnWheel(float notches, Vec2 cursorPosition);
    /// When the window loses focus, and so will never hear of the releases.
    void ReleaseAll();

private:
    struct FingerEvent {
        int Finger;
        TouchPhase Phase;
        Vec2 Position;
    };
    using Keys = std::bitset<64>;

    void Run(Phase phase) override;
    void AdvanceTouches();
    bool TryToApply(const FingerEvent& event);

    std::vector<Touch> _touches;
    std::deque<FingerEvent> _fingerEvents;
    Keys _held, _pressed, _nextHeld, _nextPressed;
    Vec2 _mouseLook, _nextMouseLook, _cursorPosition;
    float _wheel = 0;
    float _nextWheel = 0;
};

} // namespace engine
