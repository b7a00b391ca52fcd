#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"

namespace engine {
class CharacterMotor;
class VirtualCamera;
} // namespace engine

namespace sequora {

class FirstPersonCharacter;
class FirstPersonCharacterInput;
class FirstPersonCharacterLookInput;
class VariableJoystick;

/// A tremble of the view that swells for `Duration` seconds and dies away in as many. At gains of 1 the view wanders
/// by about a degree, about once a second.
struct ShakeSettings {
    float Amplitude = 0;
    float Frequency = 0;
    float Duration = 0;
};

/// Hands the two pads to the character every frame, and does to the player's view what the game asks for.
class MobileController final : public engine::Behaviour {
public:
    /// `object` already has the character and its two inputs.
    static MobileController& Build(engine::Object& object, engine::VirtualCamera& camera, VariableJoystick& movePad,
                                   VariableJoystick& lookPad, const ShakeSettings& damageShake);

    /// The pads are not read before this.
    void Init() { _isInitialized = true; }
    /// Shows the pads and reads them; or lets go of them and hides them.
    void Enable();
    void Disable();
    // The same, by the names that the scene's events use.
    void ShowJoysticks() { Enable(); }
    void HideJoysticks() { Disable(); }
    void Resume() { Enable(); }
    void Pause() { Disable(); }
    bool IsActive() const { return _isActive; }

    void SetPosition(engine::Vec3 position);
    /// Turns to the target within `duration` seconds, following it as it moves. It ends early if the target goes.
    void LookAt(engine::Object& target, float duration);
    /// Moves to the stuck player's safe spot: the arena's during a fight.
    void OnTeleportPlayer();
    /// For a wound.
    void Shake();
    /// For a weapon's recoil.
    void ShotShake(const ShakeSettings& recoil);

    engine::CharacterMotor& Controller() const { return *_controller; }
    engine::Object& CameraTransform() const;
    FirstPersonCharacterLookInput& LookInput() const { return *_lookInput; }
    VariableJoystick& MoveJoystick() const { return *_moveJoystick; }
    VariableJoystick& RotateJoystick() const { return *_rotateJoystick; }

private:
    void OnEnable() override;
    void Update() override;
    void LoadJoystick();
    void OnChangeJoystick(bool isDynamic);
    void OnUpdateSittingStatus(bool isSitting);
    void OnUpdateHealth(float health);
    void SetJoysticksShown(bool isShown);

    engine::Routine LookAtRoutine(engine::Handle<engine::Object> target, float remaining);
    void StartShake(const ShakeSettings& shake);

    engine::Handle<engine::CharacterMotor> _controller;
    engine::Handle<FirstPersonCharacter> _character;
    engine::Handle<FirstPersonCharacterLookInput> _lookInput;
    engine::Handle<FirstPersonCharacterInput> _moveInput;
    engine::Handle<engine::VirtualCamera> _virtualCamera;
    engine::Handle<VariableJoystick> _moveJoystick;
    engine::Handle<VariableJoystick> _rotateJoystick;
    float _standPlayerHeight = 2;
    float _crawlPlayerHeight = 1;

    ShakeSettings _damageShake;
    /// The first half of the shake that runs, if one does.
    engine::Tween _shakeTween;
    bool _isActive = true;
    bool _isInitialized = false;
};

} // namespace sequora
