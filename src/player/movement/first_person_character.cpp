/*
 * Holds the camera's pitch apart from the body's yaw and turns distance walked into footstep
 * events. Look input only changes the stored pitch, which LateUpdate then writes to the camera's
 * parent, while SetPitch writes it at once.
 */
#include "player/movement/first_person_character.h"

#include "player/movement/surface_handler.h"

using namespace engine;

namespace sequora {
namespace {

/// Strides in bushes are short and soft.
constexpr float BushesStepCoefficient = 0.33f;

} // namespace

FirstPersonCharacter& FirstPersonCharacter::Build(Object& object, Object& cameraParent) {
    auto& character = object.Add<FirstPersonCharacter>();
    character._cameraParent = cameraParent;
    return character;
}

void FirstPersonCharacter::OnEnable() {
    // Strides are measured from where the body stands now; from the default origin, a distant
    // spawn would count as a step on the first frame.
    _lastStepPosition = Position();
    Listen(SurfaceHandler::OnChangeBushes,
           [this](bool isInside) { _footstepDistanceCoefficient = isInside ? BushesStepCoefficient : 1; });
}

void FirstPersonCharacter::AddControlYawInput(float value) {
    if (value != 0) AddYawInput(value);
}

void FirstPersonCharacter::AddControlPitchInput(float value, float minPitch, float maxPitch) {
    if (value != 0) _cameraPitch = ClampAngle(_cameraPitch + value, minPitch, maxPitch);
}

void FirstPersonCharacter::SetPitch(float value) {
    _cameraPitch = value;
    UpdateCameraParentRotation();
}

void FirstPersonCharacter::UpdateCameraParentRotation() { _cameraParent->SetLocalEuler({_cameraPitch, 0, 0}); }

void FirstPersonCharacter::LateUpdate() {
    UpdateCameraParentRotation();
    const Vec3 position = Position();
    OnUpdatePlayerPositionY.Raise(position.y);
    // Height is left out, and the distance is a straight line from the last step, not the path
    // walked: circling inside one stride makes no step.
    const Vec2 travel(position.x - _lastStepPosition.x, position.z - _lastStepPosition.z);
    // Squared distance against the plain product: a stride of about 2.45 m, and 1.41 m in bushes.
    if (glm::dot(travel, travel) >= _footStepDistance * _footstepDistanceCoefficient) {
        _lastStepPosition = position;
        OnFootStep.Raise(position);
    }
}

} // namespace sequora
