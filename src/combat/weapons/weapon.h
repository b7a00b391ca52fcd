#pragma once

#include "combat/weapons_list.h"
#include "engine/scene/behaviour.h"

#include <limits>

namespace engine {
class Collider;
}

namespace sequora {

class IHittable;

/// Base of every weapon model in the player's hand. Only the model in hand is enabled, and so only it hears the
/// shot buttons and the shot frame of its animation. It shares one way of hitting: damage by the model's upgrade
/// level, a push that never points down, and the kill events, raised while the target is still alive.
class Weapon : public engine::Behaviour {
public:
    /// The cooldown of the last press has passed: the shot buttons may be pressed again.
    static inline engine::Event<> OnReloadWeapon;
    /// Just before a weapon kills a target other than a destroyable thing, while it is still alive.
    static inline engine::Event<IHittable&> OnKillHittable;
    /// Right after OnKillHittable, with the weapon that kills.
    static inline engine::Event<Weapon&> OnKillByWeapon;

    const WeaponSettingsSO& Config() const { return *_weaponConfig; }
    WeaponTypes Type() const { return _weaponConfig->Type; }
    /// Seconds from a press until the buttons unlock, at the player's present health.
    float Cooldown() const;
    static bool IsBloodMode();
    int ChoosenModelLevel() const { return _choosenModelLevel; }

    // The shot panel's events and the animation's shot frame reach the weapon in hand here.
    virtual void OnTouchShotButtonEvent() {}
    /// Takes the model's level and unlocks the buttons after the cooldown.
    virtual void OnPressShotButtonEvent();
    virtual void OnReleaseShotButtonEvent() {}
    /// The shot frame: the animation decides when an attack happens.
    virtual void OnShotAnimationSignal() { Attack(); }
    virtual void Attack() {}
    /// One target reached by a shot or a blade. `shotPoint` is where the hit came from.
    virtual void Hit(IHittable& hittable, engine::Collider& hitCollider, const engine::Object& shotPoint);

protected:
    /// For the templates of every weapon.
    void SetUp(const WeaponSettingsSO& config) { _weaponConfig = &config; }
    /// Subscribes to the shot panel and the animation; a derived hook calls it first.
    void OnEnable() override;
    /// Raises the kill events, then kills. Called only from Hit.
    void Kill(IHittable& hittable);
    /// The shop's upgrade level of this model.
    int ModelLevel() const;

    const WeaponSettingsSO* _weaponConfig = nullptr; ///< Settings live as long as the program.
    /// Seconds in which a blade hits the same target once.
    float _hitCooldown = 0.3f;
    /// Game time of the last hit that a target accepted.
    float _lastHitTime = std::numeric_limits<float>::lowest();
    /// Taken at the last press, or when a held weapon starts firing.
    int _choosenModelLevel = 0;
};

/// Fills `object` with the model of the weapon, its rig and the Weapon of its kind; `controller` plays the shots
/// of a gun.
Weapon& BuildWeaponModel(engine::Object& object, const WeaponSettingsSO& config, std::string_view controller);

/// The push of a hit: from the shot point to the collider, never downward; none when they meet.
engine::Vec3 HitDirection(engine::Vec3 from, engine::Vec3 to);

} // namespace sequora
