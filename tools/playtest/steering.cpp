#include "playtest/steering.h"

#include "playtest/interruptions.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/rect.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "player/controls/joystick.h"
#include "player/movement/first_person_character.h"
#include "player/movement/first_person_character_look_input.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"
#include "playtest/failure.h"
#include "playtest/hands.h"
#include "playtest/session.h"

#include <fmt/ranges.h>

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr float FacePatience = 6;
constexpr float YawTolerance = 1.5f;
constexpr float PitchTolerance = 2;
/// A swipe of a whole pad's radius in one frame is the most the look pad takes.
constexpr float LongestStep = 0.8f;
/// While walking the view turns at a stroll.
constexpr float WalkingTurnStep = 0.12f;
constexpr float CornerReach = 0.25f;
constexpr float ArrivalReach = 0.3f;
constexpr float SlowingDistance = 1.2f;
constexpr float SlowestTilt = 0.3f;
constexpr float StuckSeconds = 3;
constexpr float StuckProgress = 0.25f;

sequora::PlayerManager& Player() {
    const auto player = sequora::PlayerManager::Instance();
    if (!player) throw Failure("there is no player");
    return *player;
}

/// The centre and the radius, in pixels, of a pad's background.
struct PadPlace {
    Vec2 Centre;
    Vec2 Radius;
};

/// Whether a finger put down there lands on the pad, and not on a button that lies over it.
bool IsOnPad(Object& area, Vec2 point) {
    const Object* target = canvas::PressTargetAt(point);
    return target && (target->IsWithin(area) || area.IsWithin(*target));
}

/// A pad that follows the finger is worked from the middle of its area, or beside a button that has come up over
/// it, such as the one that draws the weapon; a fixed one from its rest.
PadPlace PlaceOf(const sequora::VariableJoystick& pad) {
    Rect::LayOutNow();
    Object& area = pad.Owner();
    const Rect& background = Rect::Of(area.Require("Background"));
    const bool isFixed = pad.Type() == sequora::JoystickType::Fixed;
    const Area screen = (isFixed ? background : Rect::Of(area)).ScreenArea();
    Vec2 centre = screen.Center();
    if (!isFixed && !IsOnPad(area, centre))
        for (const Vec2 share : {Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f), Vec2(0.3f, 0.5f), Vec2(0.7f, 0.5f),
                                 Vec2(0.3f, 0.2f), Vec2(0.7f, 0.8f)})
            if (IsOnPad(area, screen.PointAt(share))) {
                centre = screen.PointAt(share);
                break;
            }
    return {centre, background.Size() * 0.5f * Canvas::ScaleFactor()};
}

/// Degrees of yaw and pitch to look from the eye at the point. Positive pitch looks down.
Vec2 AnglesTo(Vec3 point) {
    const Vec3 offset = point - Player().CameraPoint().Position();
    const float yaw = glm::degrees(std::atan2(offset.x, offset.z));
    const float pitch = -glm::degrees(std::atan2(offset.y, glm::length(Vec2(offset.x, offset.z))));
    // The look pad turns the view no further up or down than this.
    constexpr float Steepest = sequora::FirstPersonCharacterLookInput::MaxPitch - PitchTolerance;
    return {yaw, std::clamp(pitch, -Steepest, Steepest)};
}

/// A finger on the look pad that swipes the view round by so many degrees a frame.
class LookFinger {
public:
    LookFinger() : _pad(PlaceOf(Player().Controller().RotateJoystick())) {
        const sequora::MobileController& controller = Player().Controller();
        _degreesPerPixel = controller.LookInput().Sensitivity() / _pad.Radius;
        Put();
    }
    ~LookFinger() { Input::Current().LiftFinger(finger::Looking); }

    /// Turns towards the angles by at most `share` of the pad's radius this frame.
    void Turn(Vec2 yawAndPitch, float share) {
        // A finger that ran out of room comes down again in the middle, which turns nothing.
        if (!_isDown) return Put();
        const sequora::FirstPersonCharacter& character = Player().Character();
        const float yawError = DeltaAngle(character.Yaw(), yawAndPitch.x);
        const float pitchError = yawAndPitch.y - character.Pitch();
        const Vec2 longest = _pad.Radius * share;
        const Vec2 step = glm::clamp(Vec2(yawError, -pitchError) / _degreesPerPixel, -longest, longest);
        _point += step;
        const Vec2 screen = Screen::Size();
        if (_point.x < 0.45f * screen.x || _point.x > 0.99f * screen.x || _point.y < 0.02f * screen.y ||
            _point.y > 0.98f * screen.y) {
            Input::Current().LiftFinger(finger::Looking);
            _isDown = false;
            return;
        }
        Input::Current().MoveFinger(finger::Looking, _point);
    }

    /// Takes the finger off the pad; the next turn puts it down again.
    void Lift() {
        if (_isDown) Input::Current().LiftFinger(finger::Looking);
        _isDown = false;
    }

    static bool IsFacing(Vec2 yawAndPitch) {
        const sequora::FirstPersonCharacter& character = Player().Character();
        return std::abs(DeltaAngle(character.Yaw(), yawAndPitch.x)) < YawTolerance &&
               std::abs(yawAndPitch.y - character.Pitch()) < PitchTolerance;
    }

private:
    void Put() {
        _point = _pad.Centre;
        Input::Current().PressFinger(finger::Looking, _point);
        _isDown = true;
    }

    PadPlace _pad;
    Vec2 _degreesPerPixel{0.2f};
    Vec2 _point{0};
    bool _isDown = false;
};

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// The objects whose colliders are within a stride of `point`, but for the player's own, for a failure to name.
std::string WhatBlocks(Vec3 point) {
    std::vector<std::string> names;
    for (const Handle<Collider>& collider : physics::OverlapSphere(point, 0.6f)) {
        const Object& owner = collider->Owner();
        if (owner.GetLayer() == Layer(sequora::Layers::Player)) continue;
        const Object* parent = owner.Parent();
        names.push_back(parent ? fmt::format("{}/{}", parent->Name(), owner.Name()) : owner.Name());
    }
    if (names.empty()) return "nothing near";
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

void Face(Session& session, Object& target, float height) {
    const Handle<Object> aim(target);
    const auto point = [&] { return aim->Position() + Vec3(0, height, 0); };
    LookFinger finger;
    session.Frame();
    for (float waited = 0; !LookFinger::IsFacing(AnglesTo(point())); waited += Session::FrameTime) {
        if (IsInterrupted()) {
            // A hint that opens on the way stops the pads; it is read and closed, and the turn goes on.
            finger.Lift();
            CloseInterruptions(session);
            waited = 0;
            continue;
        }
        if (waited > FacePatience) {
            const sequora::FirstPersonCharacter& character = Player().Character();
            throw Failure("the view does not turn to {}: it is {:.1f} degrees across and {:.1f} up or down off",
                          target.Name(), DeltaAngle(character.Yaw(), AnglesTo(point()).x),
                          AnglesTo(point()).y - character.Pitch());
        }
        finger.Turn(AnglesTo(point()), LongestStep);
        session.Frame();
    }
}

namespace {

enum class Walk { Arrived, Stuck };

/// Follows one planned path to `goal` with the movement pad, the view turning along. Stuck if it makes no headway
/// for a while.
Walk FollowPath(Session& session, const Handle<Object>& goal, const PadPlace& pad, LookFinger& look) {
    NavPath path = navigation::FindPath(Player().Position(), goal->Position());
    if (path.Corners.empty()) path.Corners = {Player().Position(), goal->Position()};
    Input::Current().PressFinger(finger::Moving, pad.Centre);
    session.Frame();
    for (std::size_t corner = 1; corner < path.Corners.size(); ++corner) {
        const bool isLast = corner + 1 == path.Corners.size();
        const Vec3 point = isLast ? goal->Position() : path.Corners[corner];
        const float reach = isLast ? ArrivalReach : CornerReach;
        float sinceProgress = 0;
        float nearest = std::numeric_limits<float>::max();
        for (;;) {
            const sequora::FirstPersonCharacter& character = Player().Character();
            const Vec3 way = Flat(point - character.Position());
            const float distance = glm::length(way);
            if (distance < reach) break;
            if (IsInterrupted()) {
                Input::Current().LiftFinger(finger::Moving);
                look.Lift();
                CloseInterruptions(session);
                Input::Current().PressFinger(finger::Moving, pad.Centre);
                sinceProgress = 0;
                session.Frame();
                continue;
            }
            if (distance < nearest - StuckProgress) {
                nearest = distance;
                sinceProgress = 0;
            } else if ((sinceProgress += Session::FrameTime) > StuckSeconds) {
                return Walk::Stuck;
            }
            const Vec3 direction = way / distance;
            const float tilt = isLast ? std::clamp(distance / SlowingDistance, SlowestTilt, 1.0f) : 1.0f;
            const Vec2 local(glm::dot(direction, character.Right()), glm::dot(direction, character.Forward()));
            Input::Current().MoveFinger(finger::Moving, pad.Centre + local * tilt * pad.Radius * 0.98f);
            look.Turn({glm::degrees(std::atan2(direction.x, direction.z)), 0}, WalkingTurnStep);
            session.Frame();
        }
    }
    return Walk::Arrived;
}

/// Steps aside, and a little back, from what stopped the player, as from a person standing in the way: `side` is 1
/// for the right and -1 for the left.
void StepAside(Session& session, const PadPlace& pad, float side) {
    constexpr float StepSeconds = 0.7f;
    Input::Current().PressFinger(finger::Moving, pad.Centre);
    session.Frame();
    Input::Current().MoveFinger(finger::Moving, pad.Centre + glm::normalize(Vec2(side, -0.5f)) * pad.Radius * 0.98f);
    session.Wait(StepSeconds);
    Input::Current().LiftFinger(finger::Moving);
    session.Frame();
}

} // namespace

void GoTo(Session& session, Object& target) {
    // A player pushed off the way, or caught on a corner, looks again for a way from where they stand, after a step
    // to one side and then to the other.
    constexpr int Plans = 4;
    const Handle<Object> goal(target);
    const PadPlace pad = PlaceOf(Player().Controller().MoveJoystick());
    LookFinger look;
    for (int plan = 1;; ++plan) {
        const Walk walk = FollowPath(session, goal, pad, look);
        Input::Current().LiftFinger(finger::Moving);
        session.Frame();
        if (walk == Walk::Arrived) return;
        if (plan > 1 && plan < Plans) StepAside(session, pad, plan % 2 == 0 ? 1.0f : -1.0f);
        if (plan == Plans) {
            const Vec3 at = Player().Position();
            const Vec3 way = Flat(goal->Position() - at);
            throw Failure("the player is stuck at ({:.1f}, {:.1f}), {:.1f} m short of {}, against {}", at.x, at.z,
                          glm::length(way), target.Name(),
                          WhatBlocks(at + glm::normalize(way) * 0.5f + Vec3(0, 0.9f, 0)));
        }
    }
}

} // namespace playtest
