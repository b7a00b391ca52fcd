#include "ui/pointers/pointer.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "player/stations/mini_game.h"
#include "ui/pointers/pointer_settings.h"

#include <cmath>
#include <limits>
#include <utility>

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = 0.2f;
constexpr Vec2 DistanceSize{160, 28};

} // namespace

float Pointer::DisplayedMeters(Vec3 delta, float meterCoefficient) {
    const Vec3 scaled{delta.x / meterCoefficient, delta.y * GlobalConstants::MetersCoef, delta.z / meterCoefficient};
    return Length(scaled);
}

Vec3 Pointer::PointInView(const Camera& camera, Vec3 from, Vec3 to) {
    const Vec3 delta = to - from;
    const float distance = Length(delta);
    const Vec3 direction = distance > 0.00001f ? delta / distance : Vec3(0);
    const Frustum frustum = camera.GetFrustum();
    float nearest = std::numeric_limits<float>::infinity();
    // The four sides only: the near and far planes do not bound where a player can look.
    for (int side = 0; side < 4; ++side) {
        const FrustumPlane& plane = frustum.Planes[side];
        const float speed = glm::dot(direction, plane.Normal);
        if (std::abs(speed) < 8 * std::numeric_limits<float>::min()) continue;
        const float enter = (-glm::dot(from, plane.Normal) - plane.Distance) / speed;
        if (enter > 0) nearest = std::min(nearest, enter);
    }
    return from + direction * std::clamp(nearest, 0.f, distance);
}

void Pointer::Awake() { _meterSuffix = " " + Localize("Pointer_Meter"); }

void Pointer::OnEnable() {
    Listen(MiniGame::OnStartMiniGame, &Pointer::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &Pointer::OnExitMiniGame);
}

void Pointer::OnDisable() { tween::Kill(*_pointerGroup); }

void Pointer::Initialize(PointerTypes type, Object& target, Object& player, Vec2 offset, const std::string& tip) {
    _hasTarget = true;
    _type = type;
    _pointerIconImage->SetSprite(_settings->GetIcon(type));
    _target = target;
    _player = player;
    _offset = offset;
    _lastDistance = std::numeric_limits<float>::max();
    // The arrow goes round the icon, so the edges keep room for it as well.
    _iconWidth = Rect::Of(*_pointerIcon).SizeDelta().x / 2 + _arrowRoom;
    _pointerTipText->Owner().SetActive(!tip.empty());
    _pointerTipText->SetText(tip);
    _pointerDistanceText->SetText("");
    _pointerGroup->SetAlpha(0);
    FadeTo(1);
    UpdateTarget();
}

void Pointer::ClearTarget() {
    _hasTarget = false;
    _target = {};
    FadeTo(0);
}

void Pointer::FadeTo(float alpha) {
    tween::Kill(*_pointerGroup);
    tween::Fade(*_pointerGroup, alpha, FadeTime);
}

void Pointer::OnStartMiniGame(MiniGames) {
    if (_hasTarget) FadeTo(0);
}

void Pointer::OnExitMiniGame(MiniGames) {
    if (_hasTarget) FadeTo(_settings->MarkerAlpha);
}

void Pointer::LateUpdate() {
    if (!_hasTarget) return;
    if (!_target.IsSameLife() || !_player) {
        _hasTarget = false;
        OnLostTarget.Raise(*this);
        return;
    }
    UpdateTarget();
}

void Pointer::UpdateTarget() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 from = _player->Position();
    const Vec3 delta = _target->Position() - from;
    const float distance = Length(delta);
    const Vec3 screenPoint = camera->WorldToScreen(PointInView(*camera, from, _target->Position()));
    SetIconPosition(screenPoint, _iconWidth, false);
    if (distance != _lastMagnitude) {
        _lastMagnitude = distance;
        SetScale(distance);
        SetDistanceText(delta);
    }
}

void Pointer::SetIconPosition(Vec2 screenPoint, float halfWidth, bool hideOnBorder) {
    // In canvas units from the centre of the safe area, which the pointers' layer covers.
    const float scale = Canvas::ScaleFactor();
    const Screen::Area safe = Screen::SafeArea();
    const Vec2 size = (safe.Max - safe.Min) / scale;
    Vec2 position = (screenPoint - (safe.Min + safe.Max) * 0.5f) / scale + _offset;
    const float w = halfWidth;
    const auto across = [](float value, float extent) { return Clamp01((value + extent / 2) / extent); };
    bool isClamped = false;
    const bool isAtBottom = position.y < 1.1f * w - size.y / 2;
    if (isAtBottom) {
        position.y = 1.1f * w - size.y / 2;
        _arrowAngle = 150 + 60 * across(position.x, size.x);
        isClamped = true;
    }
    // Below the icon the distance would sit on the arrow.
    if (std::exchange(_isDistanceAbove, isAtBottom) != isAtBottom)
        Rect::Of(_pointerDistanceText->Owner())
            .SetBox(isAtBottom ? box::Around(anchor::Top, {0, _arrowRoom + 16}, DistanceSize)
                               : box::Around(anchor::Bottom, {0, -16}, DistanceSize));
    if (position.y > size.y / 2 - 1.5f * w) {
        position.y = size.y / 2 - 1.5f * w;
        _arrowAngle = 390 - 60 * across(position.x, size.x);
        isClamped = true;
    }
    if (position.x < 1.2f * w - size.x / 2) {
        position.x = 1.2f * w - size.x / 2;
        _arrowAngle = 60 + 60 * across(position.y, size.y);
        isClamped = true;
    }
    if (position.x > size.x / 2 - 1.2f * w) {
        position.x = size.x / 2 - 1.2f * w;
        _arrowAngle = 240 + 60 * across(position.y, size.y);
        isClamped = true;
    }
    Rect::Of(*_pointerIcon).SetAnchoredPosition(position);
    _pointerRotate->SetActive(isClamped);
    if (isClamped) _pointerRotate->SetLocalEuler({0, 0, _arrowAngle});
    _pointerIcon->SetActive(!(hideOnBorder && isClamped));
}

void Pointer::SetScale(float distance) {
    const float scale = _settings->NearScale +
                        (_settings->FarScale - _settings->NearScale) * Clamp01(distance / _settings->MaxDistance);
    _pointerIcon->SetLocalScale(Vec3(scale));
}

void Pointer::SetDistanceText(Vec3 delta) {
    const float meters = DisplayedMeters(delta, _settings->MeterCoefficient);
    if (meters == _lastDistance) return;
    _lastDistance = meters;
    if (meters < _settings->MetersToHideText) return _pointerDistanceText->SetText("");
    const float tenths = std::round(meters * 10) / 10;
    _pointerDistanceText->SetText(
        Format("{0}.{1} {2}", static_cast<int>(tenths), static_cast<int>(std::lround(tenths * 10)) % 10, _meterSuffix));
}

Vec2 Pointer::IconPosition() const { return Rect::Of(*_pointerIcon).AnchoredPosition(); }

bool Pointer::IsAtEdge() const { return _pointerRotate->IsActiveSelf(); }

float Pointer::ArrowAngle() const { return _arrowAngle; }

float Pointer::IconScale() const { return _pointerIcon->LocalScale().x; }

const std::string& Pointer::DistanceText() const { return _pointerDistanceText->GetText(); }

} // namespace sequora
