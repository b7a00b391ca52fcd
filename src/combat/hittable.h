#pragma once

#include "engine/core/math.h"

namespace engine {
class Behaviour;
class Collider;
} // namespace engine

namespace sequora {

class Projectile;

/// What a target is, where a weapon treats kinds apart: bosses bleed their own blood, a blade hits a horde zombie
/// on every contact and a projectile flies on through one, and a destroyable thing pays nothing and never bleeds.
enum class HittableKind {
    NPC,
    Destroyable,
    HordeZombie,
    Boss,
};

/// Whatever a weapon can hurt. A weapon finds it on the collider that it hit, or on one of that collider's parents.
class IHittable {
public:
    /// Would this hit kill? Asking changes nothing.
    virtual bool IsFatalHit(const engine::Collider& collider, float damageCoefficient) const = 0;
    virtual void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) = 0;
    /// A hit that does not kill.
    virtual void TryToAffectHit(engine::Collider& collider, engine::Vec3 direction, float damageCoefficient) = 0;
    /// The projectile has stuck in it. A target that keeps it must give it back (`Projectile::Release`) when its
    /// body leaves the world, and free it (`Projectile::StickToBone`) when the body is picked up.
    virtual void TryToAddProjectile(Projectile&) {}
    virtual void Kill(bool withRagdoll) = 0;
    /// It ignores hits for now.
    virtual bool IsImmutable() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsHeadShot(const engine::Collider& collider) const = 0;
    virtual HittableKind Kind() const = 0;

protected:
    ~IHittable() = default;
};

/// The nearest target on the collider's object or its parents; null if there is none.
IHittable* FindHittable(const engine::Collider& collider);
/// The behaviour that is the target, so that it can be kept as a handle.
engine::Behaviour& AsBehaviour(IHittable& hittable);

} // namespace sequora
