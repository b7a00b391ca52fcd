#pragma once

#include "combat/weapons_list.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"

#include <vector>

namespace engine {
class Group;
class Image;
} // namespace engine

namespace sequora {

class Joystick;
class NPC;
enum class MiniGames;
enum class ToolTypes;

/// The shot buttons, shown while a weapon is in hand. It turns touches into the three input events, locks itself
/// after a press until the weapon has reloaded, hides while a station is open or a body is carried, and looks like
/// the control of the weapon in hand: one shot a press, or fire while held.
class ShotUIPanel final : public engine::Behaviour {
public:
    static inline engine::Event<> OnTouchShotButtonEvent;
    static inline engine::Event<> OnPressShotButtonEvent;
    static inline engine::Event<> OnReleaseShotButtonEvent;

    /// The buttons hand their fingers on to `lookPad`, so that a thumb that fires can turn the view as well.
    static ShotUIPanel& Build(engine::Object& object, Joystick* lookPad);

    // What the buttons call.
    void OnTouchShotButton();
    void OnPressShotButton(int buttonNumber);
    void OnReleaseShotButton();

    void Show();
    void Activate();
    void Hide();
    void Deactivate();

    ShotButtonControlType ControlType() const { return _currentControlType; }
    bool IsShown() const { return _isActive; }
    bool IsLocked() const;

private:
    void OnEnable() override;
    void OnActivateToolType(ToolTypes type);
    void OnUpdateActiveWeapon(const WeaponSettingsSO& settings);
    void OnReloadWeapon();
    void OnStartMiniGame(MiniGames game);
    void OnExitMiniGame(MiniGames game);
    void OnGrabRagdoll(NPC& npc);
    void OnUngrabRagdoll(NPC& npc);
    void HideAway();
    bool IsHeldBack() const { return _isMiniGameActive || _isGrabbing; }

    engine::Handle<engine::Group> _panelGroup;
    std::vector<engine::Handle<engine::Object>> _shotButtons;
    std::vector<engine::Handle<engine::Image>> _shotButtonsImages;
    ShotButtonControlType _currentControlType = ShotButtonControlType::Press;
    bool _isActive = false;
    bool _isMiniGameActive = false;
    bool _isGrabbing = false;
};

/// One shot button. It takes the finger first and hands the same finger on to the look pad beneath, so that the thumb
/// that fires also aims: going down touches, lifting releases, and lifting completes the press, wherever the finger
/// went meanwhile. A finger that came down while the panel was locked presses nothing.
class ShotButton final : public engine::Behaviour, public engine::PointerHandler {
public:
    ShotButton(ShotUIPanel& panel, int number, Joystick* lookPad);

private:
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;

    engine::Handle<ShotUIPanel> _panel;
    engine::Handle<Joystick> _lookPad;
    int _number;
    bool _isPressing = false;
};

/// On a weapon's animated rig: turns the shot frame of its clips into the signal that makes the weapon in hand
/// attack.
class WeaponAnimatorSignalHandler final : public engine::Behaviour {
public:
    static inline engine::Event<> OnShotAnimationSignal;
    /// The clip event that marks the shot frame.
    static constexpr std::string_view ShotEvent = "Shot";

    /// Hears the animator on the same object.
    static WeaponAnimatorSignalHandler& Build(engine::Object& object);
    void Shot() { OnShotAnimationSignal.Raise(); }

private:
    void OnEnable() override;
};

} // namespace sequora
