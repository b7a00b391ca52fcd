#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"
#include "ui/tutorial/tutorial_actions_types.h"

namespace sequora {

class FirstPersonCharacter;
class NPC;
enum class MiniGames;
struct ControlSettings;

/// Turns the movement pad into the character's walk: speed factors for sitting, bushes, wounds and a carried body,
/// the head's bob and its height.
class FirstPersonCharacterInput final : public engine::Behaviour {
public:
    /// A full tilt of the pad: the tutorial waits for one.
    static inline engine::Event<TutorialActionsTypes> OnMovement;
    static inline engine::Event<> OnMove;
    static inline engine::Event<> OnStop;
    /// With the seconds of real time until the player is back on their feet.
    static inline engine::Event<float> OnJump;
    static inline engine::Event<bool> OnUpdateSittingStatus;

    /// The square of the tilt that counts as a full one.
    static constexpr float MinMovementMagnitude = 1;

    /// `object` carries the character; `head` is the child whose height the input drives.
    static FirstPersonCharacterInput& Build(engine::Object& object, engine::Object& head);

    /// Every frame, from the controller.
    void MobileInput(engine::Vec2 input);
    void Jump();
    void Pause() { _isActive = false; }
    void Continue() { _isActive = true; }
    bool IsSitting() const { return _isSitting; }
    float HeadHeight() const { return _headHeight; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateMovement();
    void OnSitButtonClick();
    void OnChangeBushes(bool isInside);
    void OnStartGrab(NPC&);
    void OnFinishGrab(NPC&);
    void OnUpdateHealth(float health);
    void OnStartMiniGame(MiniGames kind);

    const ControlSettings* _settings = nullptr; ///< Outlives the scene.
    engine::Handle<engine::Object> _headTransform;
    engine::Handle<FirstPersonCharacter> _character;

    engine::Vec2 _moveInput{0};
    /// The phase of the head's bob, 0..1.
    float _headFloatingCoef = 0;
    float _headHeight = 0;
    float _sitMoveSpeedCoefficient = 1;
    float _grabMoveSpeedCoefficient = 1;
    float _accelerationCoef = 1;
    float _healthSpeedCoefficient = 1;
    float _healthHeadHeightCoeffient = 1;
    engine::Tween _accelerationTween;
    engine::Tween _sittingTween;
    bool _isActive = true;
    bool _isSitting = false;
};

} // namespace sequora
