/*
 * Turns a finger, the keys or a captured mouse into a direction vector and moves the pad's parts
 * to match. Touches pass from the OnPointer methods to the virtual PointerDown and Drag, and then
 * to HandleInput, which applies the dead zone and the length limit to _input; Horizontal and
 * Vertical read the result. VariableJoystick wraps the same steps with a moving background, fading
 * and desktop input. Set must run before Start, which already uses the rectangles.
 */
#include "player/controls/joystick.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/rect.h"
#include "engine/core/log.h"
#include "engine/input/desktop_controls.h"
#include "engine/input/input.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float Tiny = 0.00001f;

// A vector no longer than Tiny has no usable direction and gives zero, which avoids a division by
// zero.
Vec2 Normalised(Vec2 value) {
    const float length = glm::length(value);
    return length > Tiny ? value / length : Vec2(0);
}

} // namespace

// Joystick

void Joystick::Set(Rect& background, Rect& handle) {
    _background = background;
    _handle = handle;
    _baseRect = Rect::Of(Owner());
}

void Joystick::Start() {
    _handleRange = std::abs(_handleRange);
    _deadZone = std::abs(_deadZone);
    if (!_baseRect->FindCanvas()) log::Error("The Joystick is not placed inside a canvas");
    _background->SetPivot(anchor::Center);
    _handle->SetAnchors(anchor::Center, anchor::Center);
    _handle->SetPivot(anchor::Center);
    _handle->SetAnchoredPosition({});
}

float Joystick::Horizontal() const { return _snapX ? SnapFloat(_input.x, true) : _input.x; }
float Joystick::Vertical() const { return _snapY ? SnapFloat(_input.y, false) : _input.y; }

void Joystick::OnPointerDown(const PointerEvent& pointer) { PointerDown(&pointer); }
void Joystick::OnPointerUp(const PointerEvent& pointer) { PointerUp(&pointer); }
void Joystick::OnDrag(const PointerEvent& pointer) { Drag(&pointer); }

void Joystick::PointerDown(const PointerEvent* pointer) {
    _pointerDown = true;
    Drag(pointer);
}

void Joystick::Drag(const PointerEvent* pointer) {
    if (!pointer) return;
    const Vec2 centre = _background->ScreenArea().Center();
    _radius = _background->Size() / 2.0f;
    // The offset is in screen units, so the canvas radius is scaled before dividing. With a 200 x
    // 200 background, a canvas scale of 2 and a finger 50 right of centre, the input is 50 / (100
    // * 2) = 0.25, and the handle sits 25 canvas units out at range 1.
    _input = (pointer->Position - centre) / (glm::max(_radius, Vec2(Tiny)) * Canvas::ScaleFactor());
    HandleInput(glm::length(_input), Normalised(_input), _radius);
    // Placed after HandleInput, so the handle follows the limited input and not the finger's full
    // distance.
    _handle->SetAnchoredPosition(_input * _radius * _handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
    if (magnitude > _deadZone) {
        if (magnitude > 1) _input = normalised;
    } else {
        _input = Vec2(0);
    }
}

void Joystick::PointerUp(const PointerEvent* /*pointer*/) {
    _pointerDown = false;
    _input = Vec2(0);
    _handle->SetAnchoredPosition({});
}

// Gives -1, 0 or 1. With both axes in use, the angle from straight up decides, and an axis drops
// out within 22.5 degrees of the other. An input of (0.3, 0.9) lies about 18 degrees off, so
// horizontal gives 0 and vertical 1; (0.6, 0.6) at 45 degrees gives 1 on both.
float Joystick::SnapFloat(float value, bool isHorizontal) const {
    if (value == 0) return value;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (_axisOptions != AxisOptions::Both) return sign;
    const float length = glm::length(_input);
    const float angle = length < 1e-15f ? 0 : glm::degrees(std::acos(Clamp(_input.y / length, -1.0f, 1.0f)));
    if (isHorizontal) return angle < 22.5f || angle > 157.5f ? 0 : sign;
    return angle > 67.5f && angle < 112.5f ? 0 : sign;
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 point) const {
    const Vec2 local = _baseRect->ScreenToLocal(point);
    const Vec2 size = _baseRect->Size();
    // Moves the origin from the base's pivot to the background's anchor. For a 400 x 200 base with
    // pivot (0.5, 0.5) and anchor (0, 0), a local point (-150, -60) becomes (50, 40).
    return local - (_background->AnchorMax() - _baseRect->Pivot()) * size;
}

// VariableJoystick

VariableJoystick& VariableJoystick::Build(Object& object, Rect& background, Rect& handle, Group* group, Rect* follower,
                                          const Spec& spec) {
    auto& pad = object.Add<VariableJoystick>();
    pad.Set(background, handle);
    pad._spec = spec;
    pad._joystickType = spec.Type;
    pad._panelGroup = group;
    pad._followTransform = follower;
    if (group) group->SetAlpha(spec.InactiveAlpha);
    if (follower) follower->Owner().SetLocalScale(Vec3(spec.InactiveScale));
    return pad;
}

void VariableJoystick::Start() {
    Joystick::Start();
    _fixedPosition = _background->AnchoredPosition();
    SetMode(_joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    _joystickType = type;
    if (type == JoystickType::Fixed) {
        _background->SetAnchoredPosition(_fixedPosition);
        _background->Owner().SetActive(true);
        return;
    }
    if (_spec.Hide)
        _background->Owner().SetActive(false);
    else
        _background->SetAnchoredPosition(_fixedPosition);
    if (type == JoystickType::Dynamic) EndDrag();
}

void VariableJoystick::PointerDown(const PointerEvent* pointer) {
    if (pointer && _joystickType != JoystickType::Fixed) {
        _targetAnchoredPosition = ScreenPointToAnchoredPosition(pointer->Position);
        // The background moves under the finger before the base call, whose Drag then measures
        // from the new centre and starts near zero.
        _background->SetAnchoredPosition(_targetAnchoredPosition);
        if (_joystickType != JoystickType::Swipe) _background->Owner().SetActive(true);
    }
    _followSpeed = _activeFollowSpeed;
    Fade(_spec.ActiveAlpha);
    ScaleFollower(_spec.ActiveScale);
    _isDrivenByKeys = false;
    Joystick::PointerDown(pointer);
}

void VariableJoystick::Drag(const PointerEvent* pointer) {
    Joystick::Drag(pointer);
    // Moving the background only after the base has measured makes the next drag report just the
    // travel since this one.
    if (pointer && _joystickType == JoystickType::Swipe)
        _background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer->Position));
    _drop = _frameInd;
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    // The background moves by the excess over the threshold. At magnitude 1.5, threshold 1 and
    // radius 100 it shifts 50 units towards the finger, and the follower's target shifts equally.
    if (_joystickType == JoystickType::Dynamic && magnitude > _spec.MoveThreshold) {
        const Vec2 difference = normalised * (magnitude - _spec.MoveThreshold) * radius;
        _targetAnchoredPosition += difference;
        _background->SetAnchoredPosition(_background->AnchoredPosition() + difference);
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

void VariableJoystick::EndDrag() {
    Fade(_spec.InactiveAlpha);
    ScaleFollower(_spec.InactiveScale);
    // A fixed pad rests where it was authored, which is where its anchor puts it.
    _targetAnchoredPosition = Vec2(0);
    _background->SetAnchoredPosition({});
    _followSpeed = _inactiveFollowSpeed;
    if (_joystickType != JoystickType::Fixed && _spec.Hide) _background->Owner().SetActive(false);
}

void VariableJoystick::Update() {
    ReadDesktop();
    // A swipe's input outlives one Update and is cleared by the second unless another swipe comes.
    // A drag at parity 0 sets _drop to 0; the next Update finds them equal and flips the parity to
    // 1, and the one after finds a difference and clears the input.
    if (_joystickType == JoystickType::Swipe && _drop >= 0 && _drop != _frameInd) {
        Joystick::HandleInput(0, Vec2(0), Radius());
        _drop = -1;
    }
    _frameInd = (_frameInd + 1) % 2;
    // Lets go of a pad still marked as held when no touches remain.
    if (engine::Input::Current().TouchCount() == 0 && _pointerDown) PointerUp(nullptr);
    if (_joystickType == JoystickType::Dynamic && _followTransform) {
        const Vec2 at = _followTransform->AnchoredPosition();
        // Each Update closes a share of the gap: at 0.2, a distance of 100 becomes 80, then 64.
        _followTransform->SetAnchoredPosition(at + (_targetAnchoredPosition - at) * Clamp01(_followSpeed));
    }
}

/// A mouse and keys act as a finger would, but only while no real finger holds the pad.
void VariableJoystick::ReadDesktop() {
    if (_pointerDown) return;
    const engine::Input& input = engine::Input::Current();
    if (_spec.Desktop == DesktopInput::Keys) {
        // A window that frees the cursor also keeps the keys from walking the player about behind it.
        const Vec2 keys = MouseCapture::IsWanted() ? input.KeyDirection() : Vec2(0);
        if (keys != Vec2(0)) {
            SetInput(Normalised(keys));
            _handle->SetAnchoredPosition(Input() * _background->Size() * 0.5f * HandleRange());
            _isDrivenByKeys = true;
        } else if (std::exchange(_isDrivenByKeys, false)) {
            PointerUp(nullptr);
        }
    } else if (_spec.Desktop == DesktopInput::Mouse && MouseCapture::IsWanted() && input.MouseLook() != Vec2(0)) {
        const Vec2 radius = glm::max(_background->Size() / 2.0f, Vec2(Tiny));
        const Vec2 swipe = input.MouseLook() * _spec.MouseShare / (radius * Canvas::ScaleFactor());
        // Set before HandleInput, which writes _input only to shorten or clear it. The swipe has
        // the same scale as in Drag, so lengths above 1 are cut there.
        SetInput(swipe);
        HandleInput(glm::length(swipe), Normalised(swipe), radius);
        _drop = _frameInd;
    }
}

void VariableJoystick::Fade(float alpha) {
    if (!_panelGroup) return;
    tween::Kill(*_panelGroup);
    tween::Fade(*_panelGroup, alpha, _spec.AlphaDuration);
}

void VariableJoystick::ScaleFollower(float scale) {
    if (!_followTransform) return;
    tween::Kill(_followTransform->Owner());
    tween::Scale(_followTransform->Owner(), scale, _spec.ScaleDuration);
}

} // namespace sequora
