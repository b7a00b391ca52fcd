/*
 * Turns fingers on the shot buttons into touch, release and press events, and decides when the
 * buttons are seen and when they take input. A ShotButton reports to the panel, which raises the
 * events that weapons listen to; a press locks the panel, and the weapon's reload event unlocks
 * it. _isActive remembers that a weapon is in hand even while a mini game or a carried body hides
 * the buttons, so they can come back afterwards. The animator handler passes the shot frame on as
 * a signal of its own.
 */
#include "combat/weapons/shot_ui_panel.h"

#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_handler.h"
#include "engine/animation/animator.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/controls/joystick.h"
#include "player/stations/mini_game.h"
#include "player/tools/tool_handler.h"

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view PressLook = "combat/shot_press";
constexpr std::string_view HoldLook = "combat/shot_hold";

} // namespace

void ShotUIPanel::OnEnable() {
    Listen(ToolHandler::OnActivateToolType, &ShotUIPanel::OnActivateToolType);
    Listen(WeaponsHandler::OnUpdateActiveWeapon, &ShotUIPanel::OnUpdateActiveWeapon);
    Listen(Weapon::OnReloadWeapon, &ShotUIPanel::OnReloadWeapon);
    Listen(MiniGame::OnStartMiniGame, &ShotUIPanel::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &ShotUIPanel::OnExitMiniGame);
    // A held weapon stops firing when an ad opens.
    Listen(AdsSystem::OnShowInterstitial, [this] { OnReleaseShotButton(); });
    Listen(AdsSystem::OnShowRewarded, [this] { OnReleaseShotButton(); });
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, &ShotUIPanel::OnGrabRagdoll);
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, &ShotUIPanel::OnUngrabRagdoll);
    // Starts hidden: the buttons appear once the weapon tool is activated.
    Hide();
}

void ShotUIPanel::OnTouchShotButton() {
    OnTouchShotButtonEvent.Raise();
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

void ShotUIPanel::OnPressShotButton(int buttonNumber) {
    // A held weapon works by touch and release alone, so lifting the finger neither raises a press
    // nor locks the panel.
    if (_currentControlType == ShotButtonControlType::Hold) return;
    OnPressShotButtonEvent.Raise();
    Deactivate();
    // A number without a button loses just the animation: the press has already been raised and
    // the panel locked.
    if (buttonNumber < 0 || buttonNumber >= static_cast<int>(_shotButtons.size())) return;
    Object& button = *_shotButtons[static_cast<std::size_t>(buttonNumber)];
    // Ends a punch still running, so that quick presses do not start the next one from a
    // half-scaled button.
    tween::Complete(button);
    tween::PunchScale(button, {.Strength = Vec3{0.05f}, .Duration = 0.4f, .Vibrato = 10, .Elasticity = 1});
}

void ShotUIPanel::OnReleaseShotButton() { OnReleaseShotButtonEvent.Raise(); }

void ShotUIPanel::Show() {
    // Set even while the panel is held back, so that the end of the mini game or of the carrying
    // knows to show it.
    _isActive = true;
    if (!IsHeldBack()) _panelGroup->SetAlpha(1);
}

void ShotUIPanel::Activate() {
    if (IsHeldBack()) return;
    _panelGroup->SetTakesInput(true);
    _panelGroup->SetAlpha(1);
}

void ShotUIPanel::Hide() {
    _isActive = false;
    // Buttons that are not seen take no touches either: the look pad lies under them.
    HideAway();
}

void ShotUIPanel::Deactivate() {
    _panelGroup->SetTakesInput(false);
    // While a weapon is in hand, a locked panel stays visible at half strength; otherwise it is
    // fully transparent.
    _panelGroup->SetAlpha(_isActive ? 0.5f : 0);
}

bool ShotUIPanel::IsLocked() const { return !_panelGroup->IsInteractable(); }

void ShotUIPanel::HideAway() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
}

void ShotUIPanel::OnActivateToolType(ToolTypes type) {
    if (type == ToolTypes::Weapon) {
        Show();
        Activate();
    } else {
        Hide();
        Deactivate();
    }
}

void ShotUIPanel::OnUpdateActiveWeapon(const WeaponSettingsSO& settings) {
    _currentControlType = settings.ControlType;
    const std::string_view look = _currentControlType == ShotButtonControlType::Hold ? HoldLook : PressLook;
    for (const Handle<Image>& image : _shotButtonsImages) image->SetSprite(look);
}

void ShotUIPanel::OnReloadWeapon() {
    // The cooldown may end after the weapon has been put away, and the buttons must then stay
    // hidden.
    if (_isActive) Activate();
}

void ShotUIPanel::OnStartMiniGame(MiniGames /*game*/) {
    _isMiniGameActive = true;
    HideAway();
}

void ShotUIPanel::OnExitMiniGame(MiniGames /*game*/) {
    _isMiniGameActive = false;
    if (_isActive && !_isGrabbing) {
        Show();
        Activate();
    }
}

void ShotUIPanel::OnGrabRagdoll(NPC& /*npc*/) {
    _isGrabbing = true;
    HideAway();
}

void ShotUIPanel::OnUngrabRagdoll(NPC& /*npc*/) {
    _isGrabbing = false;
    if (_isActive) {
        Show();
        Activate();
    }
}

ShotButton::ShotButton(ShotUIPanel& panel, int number, Joystick* lookPad)
    : _panel(panel), _lookPad(lookPad), _number(number) {}

void ShotButton::OnPointerDown(const PointerEvent& pointer) {
    // Read before the touch event goes out, so that a listener that changes the lock cannot alter
    // this finger's press.
    _isPressing = !_panel->IsLocked();
    _panel->OnTouchShotButton();
    if (_lookPad) _lookPad->PointerDown(&pointer);
}

void ShotButton::OnPointerUp(const PointerEvent& pointer) {
    _panel->OnReleaseShotButton();
    // The release has gone out before the press. Clearing the flag as it is read means that a
    // second lift without a new touch presses nothing.
    if (std::exchange(_isPressing, false)) _panel->OnPressShotButton(_number);
    if (_lookPad) _lookPad->PointerUp(&pointer);
}

void ShotButton::OnDrag(const PointerEvent& pointer) {
    if (_lookPad) _lookPad->Drag(&pointer);
}

void ShotButton::OnEndDrag(const PointerEvent& /*pointer*/) {
    if (_lookPad) _lookPad->EndDrag();
}

WeaponAnimatorSignalHandler& WeaponAnimatorSignalHandler::Build(Object& object) {
    return object.Add<WeaponAnimatorSignalHandler>();
}

void WeaponAnimatorSignalHandler::OnEnable() {
    if (Animator* animator = Owner().Get<Animator>())
        Listen(animator->OnClipEvent, [this](std::string_view name) {
            if (name == ShotEvent) Shot();
        });
}

} // namespace sequora
