/*
 * Supplies the weapon tests with a target that records what is done to it, a plain wall, and
 * settings with round numbers. A weapon or projectile asks the target whether a hit is fatal and
 * then calls Kill or TryToAffectHit; the target keeps no rule of its own and just changes its
 * health and counters, which the tests read. Health and immunity are public so that a test can set
 * them before it fires.
 */
#pragma once

#include "combat/hittable.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons_list.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace sequora {

/// A target on a bench: a box of solid collider with health, that records what was done to it.
class BenchTarget final : public engine::Behaviour, public IHittable {
public:
    static BenchTarget& Make(engine::Vec3 position, HittableKind kind = HittableKind::NPC, float health = 100) {
        engine::Object& object = engine::Object::Create("Target");
        object.SetPosition(position);
        auto& collider = object.Add<engine::BoxCollider>(engine::Vec3{0.5f, 1.8f, 0.5f});
        auto& target = object.Add<BenchTarget>();
        // Set after Add, which builds the target without arguments; Collider() may be used from
        // here on.
        target._collider = collider;
        target._kind = kind;
        target.Health = health;
        return target;
    }

    engine::Collider& Collider() const { return *_collider; }

    // Damage equal to the health is fatal. This merely answers: health changes in the two calls
    // below.
    bool IsFatalHit(const engine::Collider&, float damage) const override { return Health <= damage; }
    void AddForceToRagdoll(engine::Collider&, engine::Vec3 direction, float impulse) override {
        // Direction and strength are stored as one vector, so the number of entries is the number
        // of pushes.
        Pushes.push_back(direction * impulse);
    }
    void TryToAffectHit(engine::Collider&, engine::Vec3, float damage) override {
        // Health may fall to zero or below here without counting as a kill, so Hits and Kills stay
        // apart.
        Health -= damage;
        ++Hits;
    }
    void TryToAddProjectile(Projectile& projectile) override { Projectiles.emplace_back(projectile); }
    void Kill(bool) override {
        Health = 0;
        ++Kills;
    }
    bool IsImmutable() const override { return Immutable; }
    // Read from the health, so a target made with 0 is dead while its Kills is still 0.
    bool IsDead() const override { return Health <= 0; }
    bool IsHeadShot(const engine::Collider&) const override { return false; }
    HittableKind Kind() const override { return _kind; }

    float Health = 100;
    bool Immutable = false;
    int Hits = 0;
    int Kills = 0;
    std::vector<engine::Vec3> Pushes;
    // Handles, because the arrows belong to the pool and not to the target.
    std::vector<engine::Handle<Projectile>> Projectiles;

private:
    engine::Handle<engine::Collider> _collider;
    HittableKind _kind = HittableKind::NPC;
};

/// A wall of solid collider with no target on it.
inline engine::Collider& MakeWall(engine::Vec3 position) {
    engine::Object& object = engine::Object::Create("Wall");
    object.SetPosition(position);
    // Thin along z, so it faces shots fired along +Z.
    return object.Add<engine::BoxCollider>(engine::Vec3{4, 4, 0.2f});
}

/// A weapon's settings with round numbers: 10 damage a hit, 5 push, at every level.
inline WeaponSettingsSO BenchSettings(WeaponTypes type = WeaponTypes::Pistol_Default) {
    // A copy, so the changes below don't reach the shared list; what is not set here stays as the
    // weapon has it.
    WeaponSettingsSO settings = WeaponsListSO::Load().Get(type);
    settings.Damage = 10;
    settings.DamageCoefficient = {1};
    settings.Impulse = {5};
    settings.ShotSound = {};
    settings.HitSound = {};
    settings.HitImpactFx = "bullet_impact";
    return settings;
}

} // namespace sequora
