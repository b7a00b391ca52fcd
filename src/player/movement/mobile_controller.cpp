/*
 * Feeds the two on-screen pads to the look and move inputs each frame, and steers the body and
 * camera itself for look-ats, teleports and shakes. Mini-games switch it off and on, which also
 * hides and shows the pads. Stance changes reach it as events and resize the character motor. The
 * shakes work through the noise gains of the virtual camera, apart from the pose that the look
 * input drives.
 */
#include "player/movement/mobile_controller.h"

#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/render/virtual_camera.h"
#include "foundation/game_controller.h"
#include "foundation/settings/settings.h"
#include "monetization/ads_system.h"
#include "player/controls/joystick.h"
#include "player/health/player_health_handler.h"
#include "player/movement/first_person_character.h"
#include "player/movement/first_person_character_input.h"
#include "player/movement/first_person_character_look_input.h"
#include "player/stations/mini_game.h"
#include "ui/pause/pause_ui.h"

using namespace engine;

namespace sequora {
namespace {

// Normalizing a zero vector would divide by zero, so an eye this close to its target gets a zero
// direction instead.
constexpr float TinyDistance = 0.00001f;
/// The turn of a look-at is allowed this many degrees over the time that remains.
constexpr float LookAtTurn = 180;

} // namespace

MobileController& MobileController::Build(Object& object, VirtualCamera& camera, VariableJoystick& movePad,
                                          VariableJoystick& lookPad, const ShakeSettings& damageShake) {
    auto& controller = object.Add<MobileController>();
    // The motor, the character and both inputs are looked up here, so they must be on the object
    // before Build is called.
    controller._controller = object.Get<CharacterMotor>();
    controller._character = object.Get<FirstPersonCharacter>();
    controller._lookInput = object.Get<FirstPersonCharacterLookInput>();
    controller._moveInput = object.Get<FirstPersonCharacterInput>();
    controller._virtualCamera = camera;
    controller._moveJoystick = movePad;
    controller._rotateJoystick = lookPad;
    controller._damageShake = damageShake;
    return controller;
}

void MobileController::OnEnable() {
    Listen(PlayerHealthHandler::OnUpdateHealth, &MobileController::OnUpdateHealth);
    Listen(PauseUI::OnChangeJoystick, &MobileController::OnChangeJoystick);
    Listen(GameController::OnLoadScene, &MobileController::LoadJoystick);
    // Lets go of the move pad, so that a tilt held when the ad appears does not carry on.
    Listen(AdsSystem::OnShowInterstitial, [this] { _moveJoystick->PointerUp(nullptr); });
    Listen(MiniGame::OnStartMiniGame, &MobileController::Disable);
    Listen(MiniGame::OnExitMiniGame, &MobileController::Enable);
    Listen(PauseUI::OnPlayerStuck, &MobileController::OnTeleportPlayer);
    Listen(FirstPersonCharacterInput::OnUpdateSittingStatus, &MobileController::OnUpdateSittingStatus);
}

void MobileController::Update() {
    if (!_isInitialized || !_isActive) return;
    // Look goes first, so this frame's yaw is handed over before the move input asks the character
    // for Right and Forward.
    _lookInput->MobileInput(_rotateJoystick->Direction());
    _moveInput->MobileInput(_moveJoystick->Direction());
}

void MobileController::Enable() {
    _isActive = true;
    SetJoysticksShown(true);
}

void MobileController::Disable() {
    _isActive = false;
    SetJoysticksShown(false);
}

void MobileController::SetJoysticksShown(bool isShown) {
    for (VariableJoystick* pad : {_moveJoystick.Get(), _rotateJoystick.Get()}) {
        if (!pad) continue;
        // The pad is released before its object is switched off, so it does not come back with an
        // old tilt.
        if (!isShown) pad->PointerUp(nullptr);
        pad->Owner().SetActive(isShown);
    }
}

void MobileController::LoadJoystick() {
    if (const auto settings = Settings::Instance()) OnChangeJoystick(settings->Joystick());
}

void MobileController::OnChangeJoystick(bool isDynamic) {
    _moveJoystick->SetMode(isDynamic ? JoystickType::Dynamic : JoystickType::Fixed);
}

Object& MobileController::CameraTransform() const { return _virtualCamera->Owner(); }

void MobileController::SetPosition(Vec3 position) { _controller->SetPosition(position); }

void MobileController::OnTeleportPlayer() {
    if (const auto game = GameController::Instance()) SetPosition(game->GetTeleportPoint().Position());
}

void MobileController::OnUpdateSittingStatus(bool isSitting) {
    _controller->SetHeight(isSitting ? _crawlPlayerHeight : _standPlayerHeight);
}

void MobileController::OnUpdateHealth(float health) {
    // Tests the level, not the change: an update to 0.99 shakes the view, one to 1 does not.
    if (health < 1) Shake();
}

void MobileController::LookAt(Object& target, float duration) { StartRoutine(LookAtRoutine(target, duration)); }

Routine MobileController::LookAtRoutine(Handle<Object> target, float remaining) {
    // The handle ends the routine if the target goes away. Testing for >= 0 lets a duration of 0
    // still run one frame.
    while (remaining >= 0 && target) {
        _lookInput->ClearLookInput();
        // Eye and target are read again each frame, so the view follows a target that moves.
        const Vec3 eye = CameraTransform().Position();
        const Vec3 point = target->Position();
        const Vec3 offset = point - eye;
        const Vec3 direction = glm::length(offset) <= TinyDistance ? Vec3(0) : glm::normalize(offset);
        // On the last frame the remaining time may be 0: then the turn is made in full.
        const float maxTurn = remaining > 0 ? Time::Delta() * LookAtTurn / remaining : LookAtTurn;
        // The allowance grows as time runs out: with frames of 0.1 s it is 36 degrees at 0.5 s
        // left and 180 at 0.1 s, enough for a half turn.
        _controller->RotateTowards(direction, maxTurn);
        // The sign is flipped because positive pitch looks down: a target 1 m up and 1 m away
        // gives -45. Pitch is set in full on each frame, unlike the limited turn of the body.
        const float pitch = -glm::degrees(std::atan2(offset.y, glm::length(Vec2(offset.x, offset.z))));
        _character->SetPitch(pitch);
        remaining -= Time::Delta();
        co_await NextFrame();
    }
}

void MobileController::Shake() { StartShake(_damageShake); }

void MobileController::ShotShake(const ShakeSettings& recoil) { StartShake(recoil); }

void MobileController::StartShake(const ShakeSettings& shake) {
    // Completing the running shake would begin its fade; the new one starts over from nothing instead.
    if (_shakeTween.IsActive()) _shakeTween.Complete();
    // This must follow Complete, whose callback starts a fade on the camera. It also ends a fade
    // left from an earlier shake, which _shakeTween does not track, so two tweens do not fight
    // over the gains.
    tween::Kill(*_virtualCamera);
    // The settings are captured by copy because the tweens outlive this call and its reference
    // parameter.
    const auto setGains = [camera = _virtualCamera, shake](float share) {
        camera->AmplitudeGain = shake.Amplitude * share;
        camera->FrequencyGain = shake.Frequency * share;
    };
    _shakeTween = tween::Value(*_virtualCamera, 0.0f, 1.0f, shake.Duration, [setGains](float v) { setGains(v); });
    // The rise and the fade each take the full Duration, so 0.25 s makes a shake of half a second.
    _shakeTween.OnComplete(*this, [this, setGains, shake] {
        tween::Value(*_virtualCamera, 0.0f, 1.0f, shake.Duration, [setGains](float v) {
            setGains(1 - v);
        }).OnComplete(*_virtualCamera, [setGains] { setGains(0); });
    });
}

} // namespace sequora
