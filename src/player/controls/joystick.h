#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/tween.h"

namespace engine {
class Group;
class Rect;
} // namespace engine

namespace sequora {

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen pad: the finger's place against the pad's background, as an input of length up to 1. It takes the
/// touches of its own rectangle, which may be much larger than the background.
class Joystick : public engine::Behaviour, public engine::PointerHandler {
public:
    float Horizontal() const;
    float Vertical() const;
    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsHeld() const { return _pointerDown; }

    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range) { _handleRange = std::abs(range); }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone) { _deadZone = std::abs(deadZone); }
    AxisOptions GetAxisOptions() const { return _axisOptions; }
    void SetAxisOptions(AxisOptions options) { _axisOptions = options; }
    void SetSnap(bool snapX, bool snapY) {
        _snapX = snapX;
        _snapY = snapY;
    }

    // Also called by whatever passes its own touches on; an up without a finger lets go of the pad.
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    virtual void PointerDown(const engine::PointerEvent* pointer);
    virtual void PointerUp(const engine::PointerEvent* pointer);
    virtual void Drag(const engine::PointerEvent* pointer);
    void OnEndDrag(const engine::PointerEvent&) override { EndDrag(); }
    virtual void EndDrag() {}

protected:
    /// `background` and `handle` are rectangles inside the pad's own.
    void Set(engine::Rect& background, engine::Rect& handle);

    void Start() override;
    bool TakesDrags() const override { return true; }

    virtual void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius);
    /// A screen point as an anchored position of the background.
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 point) const;
    void SetInput(engine::Vec2 input) { _input = input; }
    engine::Vec2 Input() const { return _input; }
    engine::Vec2 Radius() const { return _radius; }

    engine::Handle<engine::Rect> _background;
    engine::Handle<engine::Rect> _handle;
    engine::Handle<engine::Rect> _baseRect;
    bool _pointerDown = false;

private:
    float SnapFloat(float value, bool isHorizontal) const;

    float _handleRange = 1;
    float _deadZone = 0;
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    engine::Vec2 _radius{1};
    engine::Vec2 _input{0};
};

enum class JoystickType { Fixed, Floating, Dynamic, Swipe };

/// What a pad hears of a mouse and keys, where there are any.
enum class DesktopInput {
    None,
    Keys,  ///< WASD and the arrows hold it at full tilt.
    Mouse, ///< The captured mouse swipes it.
};

/// The pads of the player: fixed, floating under the finger, dragged along by it, or reporting each swipe.
class VariableJoystick final : public Joystick {
public:
    struct Spec {
        JoystickType Type = JoystickType::Fixed;
        /// Past this share of the radius a dynamic pad follows the finger.
        float MoveThreshold = 1;
        /// The background is hidden while not fixed, until a finger comes down.
        bool Hide = false;
        DesktopInput Desktop = DesktopInput::None;
        /// A mouse moves much further than a thumb for the same turn; this scales its travel.
        float MouseShare = 1;
        float InactiveAlpha = 0.4f;
        float ActiveAlpha = 1;
        float AlphaDuration = 1;
        float ActiveScale = 1.25f;
        float InactiveScale = 0.9f;
        float ScaleDuration = 1;
    };

    /// `object` is a rectangle of a canvas: the area that takes the pad's touches. The group fades it, and the
    /// follower trails the background; either may be null.
    static VariableJoystick& Build(engine::Object& object, engine::Rect& background, engine::Rect& handle,
                                   engine::Group* group, engine::Rect* follower, const Spec& spec);

    JoystickType Type() const { return _joystickType; }
    void SetMode(JoystickType type);

    void PointerDown(const engine::PointerEvent* pointer) override;
    void Drag(const engine::PointerEvent* pointer) override;
    void EndDrag() override;

private:
    void Start() override;
    void Update() override;
    void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) override;
    void ReadDesktop();
    void Fade(float alpha);
    void ScaleFollower(float scale);

    Spec _spec;
    JoystickType _joystickType = JoystickType::Fixed;
    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Rect> _followTransform;
    float _activeFollowSpeed = 0.2f;
    float _inactiveFollowSpeed = 0.08f;
    float _followSpeed = 1;
    engine::Vec2 _fixedPosition{0};
    engine::Vec2 _targetAnchoredPosition{0};
    /// The parity of the frame of the last swipe, or -1.
    int _drop = -1;
    int _frameInd = 0;
    bool _isDrivenByKeys = false;
};

} // namespace sequora
