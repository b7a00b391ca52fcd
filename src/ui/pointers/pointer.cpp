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
#include "ui/pointers/pointer_canvas.h"
#include "ui/pointers/pointer_settings.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = 0.2f;
constexpr Vec2 DistanceSize{160, 28};
/// Between an icon at the edge and whatever it keeps off, in canvas units.
constexpr float ClearGap = 8;
/// The distance beside an icon held on a side, and its gap from the disc.
constexpr Vec2 SideDistanceSize{90, 28};
constexpr float DistanceGap = 10;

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
    const Area room{{1.2f * w - size.x / 2, 1.1f * w - size.y / 2}, {size.x / 2 - 1.2f * w, size.y / 2 - 1.5f * w}};
    const bool isAtBottom = position.y < room.Min.y;
    const bool isAtTop = position.y > room.Max.y;
    bool isAtLeft = position.x < room.Min.x;
    bool isAtRight = position.x > room.Max.x;
    position = glm::clamp(position, room.Min, room.Max);
    const bool isClamped = isAtBottom || isAtTop || isAtLeft || isAtRight;
    // The distance stands inwards of an icon on a side, so that more of them fit along it, and over one at the
    // bottom, where the arrow is under it.
    const auto placeFor = [&](bool left, bool right) {
        return left         ? DistancePlace::Right
               : right      ? DistancePlace::Left
               : isAtBottom ? DistancePlace::Above
                            : DistancePlace::Below;
    };
    if (isClamped) {
        // Held on a side it slides up or down, held at the top or bottom it slides across; with no room left there,
        // it goes round the corner onto the nearer side.
        const bool isOnSide = isAtLeft || isAtRight;
        const int axis = isOnSide ? 1 : 0;
        const DistancePlace place = placeFor(isAtLeft, isAtRight);
        const Vec2 corner{position.x < 0 ? room.Min.x : room.Max.x, position.y};
        const DistancePlace cornerPlace = placeFor(corner.x < 0, corner.x >= 0);
        // Free of the other pointers if it can be, or else sharing a spot with one, but never on a button.
        for (const bool isAmongPointers : {true, false}) {
            if (const auto spot = FreeSpot(position, place, room, isAmongPointers)) {
                position[axis] = *spot;
                break;
            }
            if (isOnSide) continue;
            if (const auto spot = FreeSpot(corner, cornerPlace, room, isAmongPointers)) {
                isAtLeft = corner.x < 0;
                isAtRight = !isAtLeft;
                position = {corner.x, *spot};
                break;
            }
        }
    }
    if (isAtBottom) _arrowAngle = 150 + 60 * across(position.x, size.x);
    if (isAtTop) _arrowAngle = 390 - 60 * across(position.x, size.x);
    if (isAtLeft) _arrowAngle = 60 + 60 * across(position.y, size.y);
    if (isAtRight) _arrowAngle = 240 + 60 * across(position.y, size.y);
    const DistancePlace place = placeFor(isAtLeft, isAtRight);
    if (std::exchange(_distancePlace, place) != place) PlaceDistance();
    Rect::Of(*_pointerIcon).SetAnchoredPosition(position);
    _pointerRotate->SetActive(isClamped);
    if (isClamped) _pointerRotate->SetLocalEuler({0, 0, _arrowAngle});
    _pointerIcon->SetActive(!(hideOnBorder && isClamped));
}

void Pointer::PlaceDistance() {
    const float inwards = DistanceGap + SideDistanceSize.x / 2;
    Rect& rect = Rect::Of(_pointerDistanceText->Owner());
    switch (_distancePlace) {
    case DistancePlace::Below: rect.SetBox(box::Around(anchor::Bottom, {0, -16}, DistanceSize)); break;
    case DistancePlace::Above: rect.SetBox(box::Around(anchor::Top, {0, _arrowRoom + 16}, DistanceSize)); break;
    case DistancePlace::Right: rect.SetBox(box::Around(anchor::Right, {inwards, 0}, SideDistanceSize)); break;
    case DistancePlace::Left: rect.SetBox(box::Around(anchor::Left, {-inwards, 0}, SideDistanceSize)); break;
    }
}

std::optional<float> Pointer::FreeSpot(Vec2 position, DistancePlace place, const Area& room,
                                       bool isAmongPointers) const {
    const bool isAlongY = place == DistancePlace::Right || place == DistancePlace::Left;
    const int axis = isAlongY ? 1 : 0;
    const int across = 1 - axis;
    const PointerCanvas* canvas = Owner().Parent() ? Owner().Parent()->Get<PointerCanvas>() : nullptr;
    if (!canvas) return position[axis];
    const Area reach = FootprintAt(place, {0, 0});
    // The spans along the edge where the icon's centre would bring it onto a part that lies across its way.
    std::vector<std::pair<float, float>> blocked;
    const auto block = [&](const std::vector<Area>& areas) {
        for (const Area& part : areas) {
            const Area around = part.Grown(ClearGap);
            if (position[across] + reach.Max[across] <= around.Min[across] ||
                position[across] + reach.Min[across] >= around.Max[across])
                continue;
            blocked.emplace_back(around.Min[axis] - reach.Max[axis], around.Max[axis] - reach.Min[axis]);
        }
    };
    const PointerCanvas::Taken taken = canvas->TakenAreas(*this);
    block(taken.Parts);
    if (isAmongPointers) block(taken.Pointers);
    const auto isFree = [&](float at) {
        return at >= room.Min[axis] && at <= room.Max[axis] &&
               std::ranges::none_of(blocked, [at](const auto& span) { return at > span.first && at < span.second; });
    };
    // Where it would be, or else the nearest end of a span that is free of every other.
    if (isFree(position[axis])) return position[axis];
    std::optional<float> best;
    for (const auto& [from, to] : blocked)
        for (const float end : {from, to})
            if (isFree(end) && (!best || std::abs(end - position[axis]) < std::abs(*best - position[axis]))) best = end;
    return best;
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

Area Pointer::Footprint() const { return FootprintAt(_distancePlace, IconPosition()); }

Area Pointer::FootprintAt(DistancePlace place, Vec2 at) const {
    // In the icon's own units from its centre: the disc, the arrow round it and the distance beside it.
    const float disc = _iconWidth - _arrowRoom;
    const float wide = _iconWidth;
    // The far side of the distance under or over the disc.
    const float words = disc + 16 + DistanceSize.y / 2;
    Area reach{Vec2(-wide), Vec2(wide)};
    switch (place) {
    case DistancePlace::Below: reach.Min.y = -words; break;
    case DistancePlace::Above: reach.Max.y = _arrowRoom + words; break;
    case DistancePlace::Right: reach = {{-wide, -disc}, {disc + DistanceGap + SideDistanceSize.x, disc}}; break;
    case DistancePlace::Left: reach = {{-(disc + DistanceGap + SideDistanceSize.x), -disc}, {wide, disc}}; break;
    }
    const float scale = IconScale();
    return {at + reach.Min * scale, at + reach.Max * scale};
}

bool Pointer::IsAtEdge() const { return _pointerRotate->IsActiveSelf(); }

float Pointer::ArrowAngle() const { return _arrowAngle; }

float Pointer::IconScale() const { return _pointerIcon->LocalScale().x; }

const std::string& Pointer::DistanceText() const { return _pointerDistanceText->GetText(); }

} // namespace sequora
