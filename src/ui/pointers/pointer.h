#pragma once

#include "engine/canvas/box.h"
#include "engine/scene/behaviour.h"
#include "player/stations/mini_games.h"
#include "ui/pointers/pointer_types.h"

#include <limits>
#include <optional>

namespace engine {
class Camera;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct PointerSettingsSO;

/// A marker on the screen that leads to a place in the world. It sits on the target while the target is in view,
/// and at the screen's edge with an arrow when it is not; it shrinks with distance and tells the metres.
class Pointer final : public engine::Behaviour {
public:
    /// The target no longer exists.
    static inline engine::Event<Pointer&> OnLostTarget;

    static Pointer& Build(engine::Object& object);

    /// `player` is where the distance and the direction are measured from: a point just ahead of the eye.
    void Initialize(PointerTypes type, engine::Object& target, engine::Object& player, engine::Vec2 offset,
                    const std::string& tip);
    void ClearTarget();

    PointerTypes Type() const { return _type; }
    bool HasTarget() const { return _hasTarget; }
    engine::Object* Target() const { return _target.Get(); }
    /// Where the icon sits, in canvas units from the screen's centre, and whether it is held at an edge.
    engine::Vec2 IconPosition() const;
    bool IsAtEdge() const;
    float ArrowAngle() const;
    float IconScale() const;
    const std::string& DistanceText() const;
    /// What the icon covers with its arrow and its words, in the units of `IconPosition`.
    engine::Area Footprint() const;

    /// The metres a pointer shows for a distance of `delta`: height counts a little more than it measures.
    static float DisplayedMeters(engine::Vec3 delta, float meterCoefficient);
    /// The point where the line from `from` to `to` leaves the camera's view; `to` itself while it is in view.
    static engine::Vec3 PointInView(const engine::Camera& camera, engine::Vec3 from, engine::Vec3 to);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void UpdateTarget();
    /// `screenPoint` in pixels from the bottom left; `halfWidth` in canvas units.
    void SetIconPosition(engine::Vec2 screenPoint, float halfWidth, bool hideOnBorder);
    enum class DistancePlace { Below, Above, Right, Left };
    /// The nearest spot along the edge that the distance's place implies, within `room`, where an icon held at that
    /// edge is off the parts of the screen that the layer keeps clear and, if asked, off the pointers placed before
    /// it; none if the edge has no such room.
    std::optional<float> FreeSpot(engine::Vec2 position, DistancePlace place, const engine::Area& room,
                                  bool isAmongPointers) const;
    engine::Area FootprintAt(DistancePlace place, engine::Vec2 at) const;
    /// Puts the distance where `_distancePlace` says.
    void PlaceDistance();
    void SetScale(float distance);
    void SetDistanceText(engine::Vec3 delta);
    void OnStartMiniGame(MiniGames);
    void OnExitMiniGame(MiniGames);
    void FadeTo(float alpha);

    const PointerSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Object> _pointerIcon;
    engine::Handle<engine::Image> _pointerIconImage;
    engine::Handle<engine::Object> _pointerRotate;
    engine::Handle<engine::Group> _pointerGroup;
    engine::Handle<engine::Text> _pointerDistanceText;
    engine::Handle<engine::Text> _pointerTipText;

    engine::Handle<engine::Object> _target;
    engine::Handle<engine::Object> _player;
    PointerTypes _type = PointerTypes::Default;
    engine::Vec2 _offset{0};
    std::string _meterSuffix;
    float _iconWidth = 0;
    /// How far the edge arrow reaches beyond the icon, in canvas units.
    float _arrowRoom = 0;
    float _lastMagnitude = -1;
    float _lastDistance = std::numeric_limits<float>::max();
    float _arrowAngle = 0;
    bool _hasTarget = false;
    DistancePlace _distancePlace = DistancePlace::Below;
};

} // namespace sequora
