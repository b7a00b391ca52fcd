/*
 * Offsets and turns a camera at random each frame, scaled by a fade that climbs to 1 while the
 * shake is enabled and sinks to 0 afterwards. Each frame starts from the pose stored in Start, so
 * the offsets do not add up, and a fade of 0 gives back that pose.
 */
#include "player/movement/camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

using namespace engine;

namespace sequora {

CameraShake& CameraShake::Build(Object& object, Object& camera, float acceleration) {
    auto& shake = object.Add<CameraShake>();
    shake._cameraTransform = camera;
    shake._shakeAcceleration = acceleration;
    return shake;
}

void CameraShake::Start() {
    _originalPosition = _cameraTransform->LocalPosition();
    _originalRotation = _cameraTransform->LocalRotation();
}

void CameraShake::EnableShake(float force, float amplitude) {
    _isShakeActive = true;
    _shakeForce = force;
    _shakeAmplitude = amplitude;
}

void CameraShake::Update() {
    if (!_isCameraActive) return;
    RandomSource& random = Random();
    Object& camera = *_cameraTransform;
    camera.SetLocalPosition(_originalPosition + random.InsideUnitSphere() * _shakeAmplitude * _accelerationCoef);
    // Each part of the rotation is nudged by up to the same reach, and the result made a rotation again.
    const float reach = _shakeAmplitude * _shakeForce * _accelerationCoef;
    Quat rotation = _originalRotation;
    rotation.x += random.Range(-reach, reach);
    rotation.y += random.Range(-reach, reach);
    rotation.z += random.Range(-reach, reach);
    camera.SetLocalRotation(glm::normalize(rotation));
    // The fade moves after the pose is set, so a shake from rest begins one frame late. At an
    // acceleration of 2, a frame of 0.02 s moves it by 0.04.
    const float change = Time::Delta() * _shakeAcceleration;
    _accelerationCoef = Clamp01(_accelerationCoef + (_isShakeActive ? change : -change));
}

} // namespace sequora
