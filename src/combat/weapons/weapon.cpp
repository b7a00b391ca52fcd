/*
 * Carries a weapon from button press to damage. A press fixes the upgrade level and starts the
 * cooldown whose end unlocks the buttons; Hit later uses that level for both damage and push.
 * Health, upgrade levels and blood mode are read from the save on each call, so changes to them
 * count at once.
 */
#include "combat/weapons/weapon.h"

#include "combat/hittable.h"
#include "combat/weapons/shot_ui_panel.h"
#include "economy/shop/shop_data.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"

#include <cmath>

using namespace engine;

namespace sequora {

Vec3 HitDirection(Vec3 from, Vec3 to) {
    Vec3 direction = to - from;
    const float length = glm::length(direction);
    direction = length > 1e-5f ? direction / length : Vec3{0};
    // Flipping y after normalising keeps the length: from (0, 4, 0) to (3, 0, 0) gives (0.6, -0.8,
    // 0), which becomes (0.6, 0.8, 0).
    direction.y = std::abs(direction.y);
    return direction;
}

float Weapon::Cooldown() const { return _weaponConfig->GetCooldown(SaveSystem::Data().Health); }

bool Weapon::IsBloodMode() { return SaveSystem::Data().IsBloodMode; }

int Weapon::ModelLevel() const { return SaveSystem::Data().Shop.Weapons.GetModelLevel(ToInt(Type())); }

void Weapon::OnEnable() {
    // The handlers call virtual methods, so a derived weapon changes its response by overriding,
    // without subscribing again.
    Listen(ShotUIPanel::OnTouchShotButtonEvent, [this] { OnTouchShotButtonEvent(); });
    Listen(ShotUIPanel::OnPressShotButtonEvent, [this] { OnPressShotButtonEvent(); });
    Listen(ShotUIPanel::OnReleaseShotButtonEvent, [this] { OnReleaseShotButtonEvent(); });
    Listen(WeaponAnimatorSignalHandler::OnShotAnimationSignal, [this] { OnShotAnimationSignal(); });
}

void Weapon::OnPressShotButtonEvent() {
    _choosenModelLevel = ModelLevel();
    // Routines end with the object: a weapon put away during its cooldown unlocks nothing.
    StartRoutine(VLQLibrary::DelayedCall([] { OnReloadWeapon.Raise(); }, Cooldown()));
}

void Weapon::Hit(IHittable& hittable, Collider& hitCollider, const Object& shotPoint) {
    if (hittable.IsImmutable()) {
        log::Info("Игнорируем попадание");
        return;
    }
    // Set after the immutable check, so a refused hit does not count as the last one.
    _lastHitTime = Time::Now();
    const Vec3 direction = HitDirection(shotPoint.Position(), hitCollider.Owner().Position());
    const float damage = _weaponConfig->GetDamageCoefficient(_choosenModelLevel) * _weaponConfig->Damage;
    if (hittable.IsFatalHit(hitCollider, damage)) {
        // A target already dead still gets the push below, but no second kill or kill event.
        if (!hittable.IsDead()) Kill(hittable);
        hittable.AddForceToRagdoll(hitCollider, direction, _weaponConfig->GetImpulse(_choosenModelLevel));
    } else {
        hittable.TryToAffectHit(hitCollider, direction, damage);
    }
}

void Weapon::Kill(IHittable& hittable) {
    if (hittable.Kind() != HittableKind::Destroyable) {
        OnKillHittable.Raise(hittable);
        OnKillByWeapon.Raise(*this);
    }
    hittable.Kill(true);
}

} // namespace sequora
