#pragma once

#include "engine/core/math.h"

namespace engine {
class Collider;
}

namespace sequora {

class Projectile;

/// Whatever a weapon can hurt. A weapon finds it on the collider that it hit, or on one of that collider's parents.
class IHittable {
public:
    /// Would this hit kill? Asking changes nothing.
    virtual bool IsFatalHit(const engine::Collider& collider, float damageCoefficient) const = 0;
    virtual void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) = 0;
    /// A hit that does not kill.
    virtual void TryToAffectHit(engine::Collider& collider, engine::Vec3 direction, float damageCoefficient) = 0;
    /// The projectile has stuck in it.
    virtual void TryToAddProjectile(Projectile&) {}
    virtual void Kill(bool withRagdoll) = 0;
    /// It ignores hits for now.
    virtual bool IsImmutable() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsHeadShot(const engine::Collider& collider) const = 0;

protected:
    ~IHittable() = default;
};

} // namespace sequora
