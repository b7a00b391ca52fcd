/*
 * Flies a pooled shot from Activate until something stops it or its time runs out. Each physics
 * step moves the object and casts along the path flown, and physics trigger callbacks enter by the
 * same OnTriggerEnter, so both ways of meeting a collider obey one set of rules. _isActive gates
 * them both, and _hitTargets keeps a target met twice from being hurt twice. SetUp must come
 * before Activate, which clears what the last flight left behind.
 */
#include "combat/weapons/projectile.h"

#include "combat/hittable.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "foundation/layers.h"
#include "foundation/sound/sound_system.h"

#include <algorithm>

using namespace engine;

namespace sequora {

void Projectile::SetUp(Collider& collider, RigidBody& body, float speed, float gravityForce, float lifeDuration,
                       float maxFlightDuration) {
    _collider = collider;
    _rigidbody = body;
    _speed = speed;
    _gravityForce = gravityForce;
    _lifeDuration = lifeDuration;
    _maxFlightDuration = maxFlightDuration;
    collider.SetEnabled(false);
}

void Projectile::Activate(const WeaponSettingsSO& config, const Object& spawnPoint, int level, Vec3 direction) {
    _config = &config;
    _level = level;
    _direction = direction;
    _isActive = true;
    _hitTargets.clear();
    _launchTime = Time::Now();
    _lastPos = spawnPoint.Position();
    Owner().SetPosition(_lastPos);
    if (glm::length(direction) > 1e-5f) Owner().SetRotation(LookRotation(direction));
    // Switched on after the move, so that the collider is not live at the place where the last
    // flight left it.
    _collider->SetEnabled(true);
}

void Projectile::FixedUpdate() {
    if (!_isActive) return;
    if (Time::Now() - _launchTime > _maxFlightDuration) {
        // Nothing met: it falls still where it is, and lets go of whatever it drags.
        Deactivate();
        return;
    }
    Object& self = Owner();
    // The drift is a constant velocity, not an acceleration: at speed 30 along +Z with
    // _gravityForce -2, half a second moves it 15 m forward and 1 m down.
    self.SetPosition(self.Position() + (_direction * _speed + Vec3{0, _gravityForce, 0}) * Time::FixedDelta);
    const Vec3 path = self.Position() - _lastPos;
    const float length = glm::length(path);
    if (length <= 0) return;
    // What a bullet would meet: bodies by their bones, not by the capsules with which they walk.
    for (const RayHit& hit : physics::RaycastAll(_lastPos, path, length, LayerMasks::Shots)) {
        // An earlier hit in this list may have ended the flight, and the rest must then be left
        // untouched.
        if (!_isActive) break;
        if (!hit.Collider || hit.Collider->Owner().IsWithin(self)) continue;
        OnTriggerEnter(*hit.Collider);
    }
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (!_isActive || !LayerMasks::Shots.Has(other.Owner().GetLayer())) return;
    OnHit(other, other.ClosestPoint(Owner().Position()));
}

void Projectile::OnHit(Collider& collider, Vec3 closestPoint) {
    if (collider.IsTrigger()) return;
    IHittable* hittable = FindHittable(collider);
    if (!hittable) return OnHitObstacle(collider);
    // The path test sees every target flown past on every step; each is met once a flight.
    if (!hittable->IsImmutable() && IsFirstHitOf(*hittable)) OnHitHittable(collider, *hittable, closestPoint);
}

void Projectile::OnHitObstacle(Collider& /*collider*/) { Deactivate(); }

bool Projectile::IsFirstHitOf(IHittable& hittable) {
    const Handle<Behaviour> target(AsBehaviour(hittable));
    if (std::ranges::find(_hitTargets, target) != _hitTargets.end()) return false;
    _hitTargets.push_back(target);
    return true;
}

void Projectile::OnHitHittable(Collider& collider, IHittable& hittable, Vec3 /*closestPoint*/) {
    if (hittable.IsImmutable()) return;
    const float damage = _config->GetDamageCoefficient(_level) * _config->Damage;
    // A killing hit does not stop the projectile, which flies on. A target already dead is pushed
    // but not killed again.
    if (hittable.IsFatalHit(collider, damage)) {
        if (!hittable.IsDead()) {
            if (hittable.Kind() != HittableKind::Destroyable) OnKillHittable.Raise(hittable);
            hittable.Kill(true);
        }
        hittable.AddForceToRagdoll(collider, _direction, _config->GetImpulse(_level));
        return;
    }
    hittable.TryToAffectHit(collider, _direction, damage);
    if (hittable.Kind() == HittableKind::HordeZombie) return;
    // Stopped first, so that the collider is off before the object becomes a child of what it
    // struck.
    Deactivate();
    Connect(collider, hittable);
}

void Projectile::Connect(Collider& collider, IHittable& hittable) {
    Owner().SetParent(collider.Owner());
    hittable.TryToAddProjectile(*this);
}

void Projectile::TryToDeactivate() { Pool::Release(Owner(), _lifeDuration); }

void Projectile::Release() {
    _isActive = false;
    Pool::Release(Owner());
}

void Projectile::Deactivate() {
    _isActive = false;
    _collider->SetEnabled(false);
    if (const auto sound = SoundSystem::Instance(); sound && _config) sound->PlaySound(_config->HitSound, 0.25f);
}

void Projectile::OnDisable() {
    _isActive = false;
    if (_collider) _collider->SetEnabled(false);
}

} // namespace sequora
