#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class CapsuleCollider;

struct CharacterShape {
    float Radius = 0.35f;
    float Height = 2;
    float StepHeight = 0.35f;
    float SlopeLimit = 50;
};

/// Moves an upright capsule, whose feet are at its object's position, through the solid colliders that its layer
/// meets: along walls, up steps and slopes, and down under gravity. It adds a capsule collider and a kinematic body
/// to its object, so it sets off triggers and pushes dynamic bodies, which never hold it up.
class CharacterMotor final : public Behaviour {
public:
    explicit CharacterMotor(const CharacterShape& shape = {}) : _shape(shape), _wantedHeight(shape.Height) {}

    Vec3 Position() const { return Owner().Position(); }
    /// Teleports. The ground is found again by the next move.
    void SetPosition(Vec3 position);
    Quat Rotation() const { return Owner().Rotation(); }
    void SetRotation(Quat rotation) { Owner().SetRotation(rotation); }
    /// Turns about the vertical only, by at most `maxAngle`.
    void RotateTowards(Vec3 direction, float maxAngle);

    float Radius() const { return _shape.Radius; }
    float Height() const { return _shape.Height; }
    /// The feet stay where they are. Under a low ceiling the capsule grows only once there is room.
    void SetHeight(float height);

    /// Walks at a level velocity for `seconds`.
    void Move(Vec3 velocity, float seconds);
    /// Leaves the ground, or changes the speed of a flight.
    void SetVerticalSpeed(float speed);
    float VerticalSpeed() const { return _verticalSpeed; }
    bool IsGrounded() const { return _isGrounded; }
    /// What the last move achieved.
    Vec3 Velocity() const { return _velocity; }

private:
    class Surroundings;

    void OnAttach() override;
    void Resize(float height);
    Vec3 Advance(const Surroundings& surroundings, Vec3 feet, Vec3 stride, float seconds);
    float FindHeight(const Surroundings& surroundings, Vec3 feet, float strideLength, float seconds);

    CharacterShape _shape;
    float _wantedHeight;
    Handle<CapsuleCollider> _capsule;
    Vec3 _velocity;
    float _verticalSpeed = 0;
    bool _isGrounded = false;
};

} // namespace engine
