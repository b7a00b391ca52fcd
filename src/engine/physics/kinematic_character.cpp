/*
 * Turns a wished direction into smooth walking. Each frame the walk velocity closes in on the
 * wanted one at a limited rate, and the motor carries the result out; jumping only sets the
 * motor's vertical speed.
 */
#include "engine/physics/kinematic_character.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float GroundAcceleration = 35;
constexpr float AirAcceleration = 10;
constexpr float JumpSpeed = 4;
constexpr float CutJumpShare = 0.5f;

} // namespace

void KinematicCharacter::AddYawInput(float angle) {
    _motor->SetRotation(AngleAxis(angle, axis::Up) * _motor->Rotation());
}

void KinematicCharacter::Jump() {
    if (_motor->IsGrounded()) _motor->SetVerticalSpeed(JumpSpeed);
}

void KinematicCharacter::StopJumping() {
    if (_motor->VerticalSpeed() > 0) _motor->SetVerticalSpeed(_motor->VerticalSpeed() * CutJumpShare);
}

float KinematicCharacter::ClampAngle(float angle, float minimum, float maximum) {
    if (angle >= minimum && angle <= maximum) return angle;
    // Working from the middle of the range drops whole turns: between -60 and 60, an angle of 350
    // becomes -10.
    const float middle = (minimum + maximum) / 2;
    return Clamp(middle + DeltaAngle(middle, angle), minimum, maximum);
}

void KinematicCharacter::OnAttach() {
    _motor = Owner().Get<CharacterMotor>();
    if (!_motor) _motor = Owner().Add<CharacterMotor>();
}

void KinematicCharacter::Update() {
    const Vec3 wanted = MoveTowards(Vec3(), Flat(_movementDirection), 1) * _maxWalkSpeed;
    const float acceleration = _motor->IsGrounded() ? GroundAcceleration : AirAcceleration;
    const Vec3 before = _walkVelocity;
    _walkVelocity = MoveTowards(before, wanted, acceleration * Time::Delta());
    // The mean of old and new velocity gives the true distance under steady acceleration, whatever
    // the frame rate.
    _motor->Move((before + _walkVelocity) * 0.5f, Time::Delta());
}

} // namespace engine
