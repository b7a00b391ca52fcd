#include "engine/physics/character_motor.h"

#include "engine/physics/physics_scene.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

// The capsule that meets walls floats a step above the feet, so that kerbs and stairs pass beneath it; a slimmer
// sphere feels for the ground below, and the feet ease to what it finds.
namespace engine {
namespace {

/// Of the radius. A stride and a push together stay under it, so no wall is ever crossed, however thin.
constexpr float LongestStride = 0.4f;
constexpr float ProbeShare = 0.6f;
constexpr float Tolerance = 0.002f;
constexpr int PushRounds = 8;
/// A surface whose normal has a smaller level part than this is a ceiling or a perch, not a wall.
constexpr float LeastWallLean = 0.2f;
constexpr float StepSpeed = 2.5f;
constexpr float RisePerStride = 1.3f;
constexpr float FastestFall = 40;
constexpr float EdgeInset = 0.02f;

} // namespace

/// The pieces within reach of one move.
class CharacterMotor::Surroundings {
public:
    Surroundings(const CharacterMotor& motor, const geometry::Extent& region) : _shape(motor._shape) {
        const LayerMask layers = physics::LayersCollidingWith(motor.Owner().GetLayer());
        PhysicsScene::Current().ForEachNear(region, layers, Triggers::Ignore, [&](const Collider& collider) {
            const RigidBody* body = collider.Body();
            if (collider.Owner().IsWithin(motor.Owner()) || (body && !body->IsKinematic())) return;
            collider.ForEachPiece(region, {}, [&](const geometry::Convex& piece) {
                _pieces.push_back({piece, geometry::ExtentOf(piece), body != nullptr});
            });
        });
    }

    /// How deep a character of that height is in the scenery. Bodies do not count: one may always squeeze past them.
    float Depth(Vec3 feet, float height) const {
        float depth = 0;
        for (const Piece& piece : _pieces)
            if (const auto gap = piece.IsBody ? std::nullopt : Contact(piece, feet, height))
                depth = std::max(depth, -gap->Distance);
        return depth;
    }

    Vec3 PushedByBodies(Vec3 feet) const {
        Vec3 pushed = feet;
        for (const Piece& piece : _pieces)
            if (const auto gap = piece.IsBody ? Contact(piece, pushed, _shape.Height) : std::nullopt)
                pushed += Flat(WayOut(*gap));
        return MoveTowards(feet, pushed, LongestStride * _shape.Radius);
    }

    Vec3 PushedByScenery(Vec3 feet) const {
        for (int round = 0; round < PushRounds; ++round) {
            // The deepest first: it is the wall itself, and clears the seams between the wall's parts as well.
            geometry::Gap deepest;
            for (const Piece& piece : _pieces) {
                const auto gap = piece.IsBody ? std::nullopt : Contact(piece, feet, _shape.Height);
                if (gap && gap->Distance < deepest.Distance) deepest = *gap;
            }
            if (deepest.Distance > -Tolerance / 10) break;
            feet += WayOut(deepest);
        }
        return feet;
    }

    /// The highest footing from a step above the feet to `reach` below them.
    std::optional<float> Ground(Vec3 feet, float reach) const {
        const Vec3 start = Torso(feet, _shape.Height).From;
        const geometry::Capsule probe{start, start, _shape.Radius * ProbeShare};
        const float length = start.y - probe.Radius - feet.y + reach;
        const geometry::Extent column =
            geometry::ExtentOf(geometry::Capsule{start, start - axis::Up * length, probe.Radius});
        std::optional<float> ground;
        for (const Piece& piece : _pieces) {
            if (!piece.Bounds.Overlaps(column)) continue;
            const auto touch = geometry::Sweep(probe, -axis::Up, length, piece.Shape);
            if (!touch || touch->Point.y > feet.y + _shape.StepHeight + Tolerance || !IsFooting(piece, *touch))
                continue;
            const float height = start.y - probe.Radius - touch->Distance;
            ground = std::max(height, ground.value_or(height));
        }
        return ground;
    }

private:
    struct Piece {
        geometry::Convex Shape;
        geometry::Extent Bounds;
        bool IsBody;
    };

    geometry::Capsule Torso(Vec3 feet, float height) const {
        const float top = height - _shape.Radius;
        const float bottom = std::min(_shape.StepHeight + _shape.Radius, top);
        return {feet + axis::Up * bottom, feet + axis::Up * top, _shape.Radius};
    }

    std::optional<geometry::Gap> Contact(const Piece& piece, Vec3 feet, float height) const {
        const geometry::Capsule torso = Torso(feet, height);
        if (!piece.Bounds.Overlaps(geometry::ExtentOf(torso))) return std::nullopt;
        const geometry::Gap gap = geometry::GapBetween(torso, piece.Shape);
        return gap.Distance < 0 ? std::optional(gap) : std::nullopt;
    }

    /// Sideways wherever that works, so that nothing steep is climbed and no beam presses the feet into the floor.
    Vec3 WayOut(const geometry::Gap& gap) const {
        const Vec3 level = Flat(gap.Normal);
        const Vec3 push = Length(level) > LeastWallLean ? level / SqrLength(level) : gap.Normal;
        return MoveTowards(Vec3(), push * -gap.Distance, 2 * LongestStride * _shape.Radius);
    }

    bool IsFooting(const Piece& piece, const geometry::Gap& touch) const {
        const float leastUp = std::cos(glm::radians(_shape.SlopeLimit));
        if (touch.Normal.y >= leastUp) return true;
        // On an edge the normal tells nothing of the surface, so look just beyond it.
        const Vec3 above = touch.Point - Normalized(Flat(touch.Normal)) * EdgeInset + axis::Up * _shape.StepHeight;
        const auto top = geometry::Sweep({above, above}, -axis::Up, 2 * _shape.StepHeight, piece.Shape);
        return top && top->Normal.y >= leastUp;
    }

    const CharacterShape& _shape;
    std::vector<Piece> _pieces;
};

void CharacterMotor::SetPosition(Vec3 position) {
    Owner().SetPosition(position);
    _verticalSpeed = 0;
    _isGrounded = false;
}

void CharacterMotor::RotateTowards(Vec3 direction, float maxAngle) {
    if (Normalized(Flat(direction)) == Vec3()) return;
    SetRotation(engine::RotateTowards(Rotation(), LookRotation(Flat(direction)), maxAngle));
}

void CharacterMotor::SetHeight(float height) {
    _wantedHeight = height;
    if (height < _shape.Height) Resize(height);
}

void CharacterMotor::Move(Vec3 velocity, float seconds) {
    if (seconds <= 0) return;
    const Vec3 start = Position();
    const float travel = (Length(velocity) + std::abs(_verticalSpeed) + physics::Gravity * seconds) * seconds;
    const Vec3 reach(travel + 2 * _shape.Radius);
    const Surroundings surroundings(*this, geometry::Extent{start, start + axis::Up * _wantedHeight}.Grown(reach));
    if (_wantedHeight > _shape.Height &&
        surroundings.Depth(start, _wantedHeight) <= surroundings.Depth(start, _shape.Height) + Tolerance)
        Resize(_wantedHeight);

    const int strides = 1 + static_cast<int>(travel / (LongestStride * _shape.Radius));
    const float strideTime = seconds / strides;
    Vec3 feet = start;
    for (int stride = 0; stride < strides; ++stride)
        feet = Advance(surroundings, feet, Flat(velocity) * strideTime, strideTime);
    _velocity = (feet - start) / seconds;
    if (feet != start) Owner().SetPosition(feet);
}

void CharacterMotor::SetVerticalSpeed(float speed) {
    _verticalSpeed = speed;
    if (speed > 0) _isGrounded = false;
}

void CharacterMotor::OnAttach() {
    Owner().Add<RigidBody>(Motion::Kinematic);
    _capsule = Owner().Add<CapsuleCollider>(_shape.Radius, _shape.Height);
    Resize(_shape.Height);
}

void CharacterMotor::Resize(float height) {
    _shape.Height = height;
    _capsule->SetHeight(height);
    _capsule->SetCenter(axis::Up * (height / 2));
}

Vec3 CharacterMotor::Advance(const Surroundings& surroundings, Vec3 feet, Vec3 stride, float seconds) {
    const float allowedDepth = std::max(Tolerance, surroundings.Depth(feet, _shape.Height));
    Vec3 next = surroundings.PushedByScenery(surroundings.PushedByBodies(feet + stride));
    if (surroundings.Depth(next, _shape.Height) > allowedDepth) next = feet;

    const Vec3 level = next;
    const float height = FindHeight(surroundings, level, Distance(feet, level), seconds);
    next = surroundings.PushedByScenery({level.x, height, level.z});
    if (surroundings.Depth(next, _shape.Height) > allowedDepth) next = level;
    if (next.y != height) _verticalSpeed = 0;
    return next;
}

float CharacterMotor::FindHeight(const Surroundings& surroundings, Vec3 feet, float strideLength, float seconds) {
    const float speedAfter = std::max(_verticalSpeed - physics::Gravity * seconds, -FastestFall);
    const float rise = (_verticalSpeed + speedAfter) / 2 * seconds;
    const auto ground = rise > 0 ? std::nullopt : surroundings.Ground(feet, _isGrounded ? _shape.StepHeight : -rise);
    _isGrounded = ground.has_value();
    _verticalSpeed = ground ? 0 : speedAfter;
    if (!ground) return feet.y + rise;
    if (std::abs(*ground - feet.y) < Tolerance / 10) return feet.y;
    return MoveTowards(feet.y, *ground, std::max({StepSpeed * seconds, RisePerStride * strideLength, -rise}));
}

} // namespace engine
