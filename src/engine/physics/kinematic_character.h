#pragma once

#include "engine/physics/character_motor.h"

namespace engine {

/// Base of a character that walks where it is told, every frame. It uses the CharacterMotor on its object, and adds
/// one if there is none yet.
class KinematicCharacter : public Behaviour {
public:
    CharacterMotor& Motor() const { return *_motor; }
    Vec3 Position() const { return Owner().Position(); }
    Vec3 Right() const { return Owner().Right(); }
    Vec3 Forward() const { return Owner().Forward(); }

    /// In world space; it holds until it is set again. Its length, capped at 1, scales the walking speed.
    void SetMovementDirection(Vec3 direction) { _movementDirection = direction; }
    Vec3 MovementDirection() const { return _movementDirection; }
    void SetMaxWalkSpeed(float speed) { _maxWalkSpeed = speed; }
    float MaxWalkSpeed() const { return _maxWalkSpeed; }

    /// Turns right by so many degrees.
    void AddYawInput(float angle);
    /// Only from the ground.
    void Jump();
    /// Cuts the rise of a jump short.
    void StopJumping();

protected:
    /// Moves the angle by whole turns into the range; if it still lies outside, takes the nearer limit.
    static float ClampAngle(float angle, float minimum, float maximum);

private:
    void OnAttach() final;
    void Update() final;

    Handle<CharacterMotor> _motor;
    Vec3 _movementDirection;
    Vec3 _walkVelocity;
    float _maxWalkSpeed = 5;
};

} // namespace engine
