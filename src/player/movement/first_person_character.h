#pragma once

#include "engine/physics/kinematic_character.h"

namespace sequora {

/// The player's walking body. Its object turns with the yaw, and the camera's parent alone carries the pitch.
class FirstPersonCharacter final : public engine::KinematicCharacter {
public:
    /// With where the foot fell.
    static inline engine::Event<engine::Vec3> OnFootStep;
    /// Every frame.
    static inline engine::Event<float> OnUpdatePlayerPositionY;

    static FirstPersonCharacter& Build(engine::Object& object, engine::Object& cameraParent);

    void AddControlYawInput(float value);
    void AddControlPitchInput(float value, float minPitch, float maxPitch);
    void ClearControlPitchInput() { SetPitch(0); }
    /// Positive looks down. Unlike the look input, this knows no limit.
    void SetPitch(float value);
    float Pitch() const { return _cameraPitch; }
    float Yaw() const { return Owner().Euler().y; }

private:
    void OnEnable() override;
    void LateUpdate() override;
    void UpdateCameraParentRotation();

    engine::Handle<engine::Object> _cameraParent;
    /// The square of a stride's length.
    float _footStepDistance = 6;
    float _footstepDistanceCoefficient = 1;
    engine::Vec3 _lastStepPosition{0};
    float _cameraPitch = 0;
};

} // namespace sequora
