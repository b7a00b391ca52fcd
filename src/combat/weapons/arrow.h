#pragma once

#include "combat/weapons/projectile.h"
#include "engine/audio/audio_clip.h"

namespace engine {
class LockedJoint;
}

namespace sequora {

/// An arrow or a bolt. It sticks in what stops it; one that kills an NPC drags the body along on a joint and pins
/// it where the arrow stops, until the body is picked up.
class Arrow final : public Projectile {
public:
    static Arrow& Build(engine::Object& object, std::string_view model, engine::AudioClip fleshHit);

    void Activate(const WeaponSettingsSO& config, const engine::Object& spawnPoint, int level,
                  engine::Vec3 direction) override;
    void StickToBone() override;
    bool HasAttachedBody() const { return _hasAttachedBody; }

private:
    void OnHitObstacle(engine::Collider& collider) override;
    void OnHitHittable(engine::Collider& collider, IHittable& hittable, engine::Vec3 closestPoint) override;
    void Deactivate() override;
    void AttachToBone(engine::RigidBody& bone, engine::Vec3 hitPoint);
    void FreeJoint();

    engine::Handle<engine::LockedJoint> _joint;
    engine::AudioClip _hitFleshClip;
    float _arrowDefaultMass = 250;
    float _arrowStickedMass = 1;
    engine::Handle<engine::RigidBody> _boneRb;
    bool _hasAttachedBody = false;
};

} // namespace sequora
