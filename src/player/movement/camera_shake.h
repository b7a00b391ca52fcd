#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Jitters a camera about the pose that it had at start, fading the jitter in and out.
class CameraShake final : public engine::Behaviour {
public:
    /// `acceleration` is the change of the fade per second: 2 fades in or out in half a second.
    static CameraShake& Build(engine::Object& object, engine::Object& camera, float acceleration);

    void Activate() { _isCameraActive = true; }
    void Deactivate() { _isCameraActive = false; }
    /// `amplitude` is metres, and degrees before `force`.
    void EnableShake(float force, float amplitude);
    void DisableShake() { _isShakeActive = false; }
    float Strength() const { return _accelerationCoef; }

private:
    void Start() override;
    void Update() override;

    engine::Handle<engine::Object> _cameraTransform;
    float _shakeAcceleration = 1;
    engine::Vec3 _originalPosition{0};
    engine::Quat _originalRotation{1, 0, 0, 0};
    float _shakeForce = 0.7f;
    float _shakeAmplitude = 0.1f;
    float _accelerationCoef = 0;
    bool _isCameraActive = false;
    bool _isShakeActive = false;
};

} // namespace sequora
