#pragma once

#include "engine/scene/behaviour.h"
#include "ui/tutorial/tutorial_actions_types.h"

namespace sequora {

class FirstPersonCharacter;
class NPC;
struct ControlSettings;

/// Turns the look pad into yaw for the body and pitch for the camera.
class FirstPersonCharacterLookInput final : public engine::Behaviour {
public:
    /// A turn of more than a flick: the tutorial waits for one.
    static inline engine::Event<TutorialActionsTypes> OnRotate;
    /// The squared size of a look input, after sensitivity, above which it is a turn.
    static constexpr float MinRotateMagnitude = 10;
    static constexpr float MinPitch = -80;
    static constexpr float MaxPitch = 80;

    static FirstPersonCharacterLookInput& Build(engine::Object& object);

    /// Every frame, from the controller.
    void MobileInput(engine::Vec2 input);
    void ClearLookInput();
    void Pause() { _isActive = false; }
    void Continue() { _isActive = true; }

    /// Level 5 is 1, level 0 is 0.4 and level 10 is 1.6.
    static float SensitivityOf(int level);
    void OnChangeSettingsSensitivity();
    engine::Vec2 Sensitivity() const;

    /// Up on the pad looks up.
    bool invertLook = true;

private:
    void Awake() override;
    void OnEnable() override;
    void OnStartGrab(NPC&);
    void OnFinishGrab(NPC&);

    const ControlSettings* _settings = nullptr;
    engine::Handle<FirstPersonCharacter> _character;
    engine::Vec2 _lookInput{0};
    float _settingsSensitivity = 1;
    float _grabRotateSpeedCoefficient = 1;
    bool _isActive = true;
};

} // namespace sequora
