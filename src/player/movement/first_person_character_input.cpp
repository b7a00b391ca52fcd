/*
 * Turns the pad's tilt into a movement direction and places the head. The controller calls
 * MobileInput each frame, and UpdateMovement multiplies the tilt by the speed factors. The event
 * listeners for crouching, bushes, health and grabbing mostly just store factors, which take
 * effect at the next UpdateMovement or Update. Update then builds the head's height from the
 * stance, the bob's phase and the health factor.
 */
#include "player/movement/first_person_character_input.h"

#include "engine/core/time.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/controls/control_ui.h"
#include "player/health/player_health_handler.h"
#include "player/movement/control_settings.h"
#include "player/movement/crawl_button.h"
#include "player/movement/first_person_character.h"
#include "player/movement/surface_handler.h"
#include "player/stations/mini_game.h"

using namespace engine;

namespace sequora {
namespace {

/// Below this on both axes the pad counts as let go.
constexpr float StillTilt = 0.1f;
/// A diagonal made of unit vectors falls short of 1 by a rounding error, and must still count as a full tilt.
constexpr float FullTiltTolerance = 1e-4f;
constexpr float JumpSeconds = 0.1f;

} // namespace

FirstPersonCharacterInput& FirstPersonCharacterInput::Build(Object& object, Object& head) {
    auto& input = object.Add<FirstPersonCharacterInput>();
    // Awake reads the head's position, so the handle has to be set before Awake runs.
    input._headTransform = head;
    return input;
}

void FirstPersonCharacterInput::Awake() {
    _settings = &ControlSettings::Load();
    _character = Owner().Get<FirstPersonCharacter>();
    // The head's placed height serves as the resting height until the first crouch; from then on
    // SitHeight and StandHeight replace it.
    _headHeight = _headTransform->LocalPosition().y;
}

void FirstPersonCharacterInput::OnEnable() {
    // Nothing on the controls raises it: the game has no jump button.
    Listen(ControlUI::OnJumpButtonClick, &FirstPersonCharacterInput::Jump);
    Listen(MiniGame::OnStartMiniGame, &FirstPersonCharacterInput::OnStartMiniGame);
    Listen(SurfaceHandler::OnChangeBushes, &FirstPersonCharacterInput::OnChangeBushes);
    Listen(CrawlButton::OnSitButtonClick, &FirstPersonCharacterInput::OnSitButtonClick);
    Listen(PlayerHealthHandler::OnUpdateHealth, &FirstPersonCharacterInput::OnUpdateHealth);
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, &FirstPersonCharacterInput::OnStartGrab);
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, &FirstPersonCharacterInput::OnFinishGrab);
}

void FirstPersonCharacterInput::OnDisable() { _sittingTween.Kill(); }

void FirstPersonCharacterInput::MobileInput(Vec2 input) {
    _moveInput = input;
    UpdateMovement();
}

void FirstPersonCharacterInput::UpdateMovement() {
    if (!_isActive) {
        _moveInput = Vec2(0);
        OnStop.Raise();
        return;
    }
    const Vec3 right = _character->Right();
    const Vec3 forward = _character->Forward();
    const float x = _moveInput.x;
    const float y = _moveInput.y;
    // Compares squares: a tilt of (0.6, 0.8) gives 1 and counts as full, while (0.7, 0.7) gives
    // 0.98 and does not.
    if (x * x + y * y >= MinMovementMagnitude - FullTiltTolerance) OnMovement.Raise(TutorialActionsTypes::Move);
    if (std::abs(x) >= StillTilt || std::abs(y) >= StillTilt) {
        OnMove.Raise();
        _headFloatingCoef += Time::Delta() * _settings->HeadFloatSpeed;
        // Subtracting 1 instead of resetting to 0 keeps the excess, so 1.02 goes on from 0.02 and
        // the bob stays even.
        if (_headFloatingCoef >= 1) _headFloatingCoef -= 1;
        if (_accelerationCoef == 0 && !_accelerationTween.IsActive()) {
            _accelerationTween = tween::Value(*this, 0.0f, 1.0f, _settings->AccelerationDuration,
                                              [this](float value) { _accelerationCoef = value; });
        }
        _character->SetMaxWalkSpeed(_settings->MaxWalkSpeed);
    } else {
        OnStop.Raise();
    }
    // The factors multiply: crouched (0.5), at no health (0.6) and dragging a body (0.9), with the
    // acceleration at 1, the direction keeps 0.27 of the tilt.
    const float factor =
        _sitMoveSpeedCoefficient * _accelerationCoef * _healthSpeedCoefficient * _grabMoveSpeedCoefficient;
    _character->SetMovementDirection((right * x + forward * y) * factor);
}

void FirstPersonCharacterInput::Update() {
    const Curve& curve = _settings->HeadBobFloatingCurve;
    if (curve.Keys.empty()) return;
    // The phase stands still when the player does, so the head rests wherever the bob stopped.
    // With a curve value of 1.02, a height of 1.62 and a health factor of 0.925, the head sits at
    // about 1.53.
    _headTransform->SetLocalPosition(
        {0, curve.Evaluate(_headFloatingCoef) * _headHeight * _healthHeadHeightCoeffient, 0});
}

void FirstPersonCharacterInput::Jump() {
    if (!_isActive) return;
    _character->Jump();
    tween::DelayedCall(*this, JumpSeconds, [this] { _character->StopJumping(); }).OnRealTime();
    OnJump.Raise(1);
}

void FirstPersonCharacterInput::OnSitButtonClick() {
    _isSitting = !_isSitting;
    // The old tween must go first, or two would write _headHeight at once. The new one starts from
    // the present height: a press at 1.2 on the way down rises from 1.2 to StandHeight, over the
    // full SittingDuration.
    _sittingTween.Kill();
    const float target = _isSitting ? _settings->SitHeight : _settings->StandHeight;
    _sittingTween = tween::Value(*this, _headHeight, target, _settings->SittingDuration,
                                 [this](float height) { _headHeight = height; });
    _sitMoveSpeedCoefficient = _isSitting ? _settings->SittingMoveCoefficient : 1;
    OnUpdateSittingStatus.Raise(_isSitting);
}

// Leaving bushes restores full speed even to a player who still sits.
void FirstPersonCharacterInput::OnChangeBushes(bool isInside) {
    // Bushes and crouching share this one factor, so the later event wins and they do not
    // multiply: crouched in bushes gives 0.5, not 0.25.
    _sitMoveSpeedCoefficient = isInside ? _settings->SittingMoveCoefficient : 1;
}

void FirstPersonCharacterInput::OnStartGrab(NPC&) { _grabMoveSpeedCoefficient = _settings->GrabMoveCoefficient; }
void FirstPersonCharacterInput::OnFinishGrab(NPC&) { _grabMoveSpeedCoefficient = 1; }

void FirstPersonCharacterInput::OnUpdateHealth(float health) {
    // The clamp keeps both factors within their settings' ranges. A health of 0.25 gives a speed
    // of 0.6 + 0.4 * 0.25 = 0.7 and a head height of 0.8875 with the default settings.
    const float t = Clamp01(health);
    const Vec2 speed = _settings->HealthValueSpeedCoefficient;
    const Vec2 height = _settings->HealthHeadHeightCoefficient;
    _healthSpeedCoefficient = speed.x + (speed.y - speed.x) * t;
    _healthHeadHeightCoeffient = height.x + (height.y - height.x) * t;
}

void FirstPersonCharacterInput::OnStartMiniGame(MiniGames kind) {
    // At these the player stays on their feet and may walk off while the panel is open.
    if (kind == MiniGames::CampResource || kind == MiniGames::CampLiving || kind == MiniGames::SequoraUpgrade) return;
    _moveInput = Vec2(0);
    _character->SetMovementDirection(Vec3(0));
    OnStop.Raise();
}

} // namespace sequora
