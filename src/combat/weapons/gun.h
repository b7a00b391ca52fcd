#pragma once

#include "combat/weapons/weapon.h"
#include "engine/scene/template.h"

#include <limits>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
struct RayHit;
} // namespace engine

namespace sequora {

class Projectile;

/// A ranged weapon: an attack is a ray from the muzzle towards what the player's eye looks at, stopped by the
/// first solid collider; from the eye itself when that is nearer than the muzzle. The family below differs in control,
/// spread, effects, and the bow's flying projectile.
class Gun : public Weapon {
public:
    /// After every ray shot, hit or miss; once for each pellet; never for a bow.
    static inline engine::Event<> OnShoot;

    /// What the eye looks at within 100 m, or a point 10 m ahead of it.
    engine::Vec3 GetCollisionPoint() const;
    /// From the muzzle towards the aim point; zero when they meet. Along the view when the shot leaves from the eye.
    engine::Vec3 GetCalculatedBaseDirection() const;
    /// Where a shot leaves from: the muzzle, or the eye when what it looks at is no farther than the muzzle, as a
    /// zombie pressed against the player is. A shot from the muzzle would then start inside it, or past it, and fly
    /// back over the player's shoulder.
    const engine::Object& ShotSource() const;

    void OnPressShotButtonEvent() override;
    void Attack() override;

    /// For the templates: the rig that plays the shot clips, and the muzzle.
    void SetUp(const WeaponSettingsSO& config, engine::Animator& animator, engine::Object& shotSourcePoint);
    /// A flash at the muzzle with every shot's sound, for a gun that shows none of its own.
    void SetShotFlash(engine::Template<engine::ParticleSystem> flash) { _shotFlash = std::move(flash); }

protected:
    virtual void PlayShotEffects();
    virtual void Shot(const engine::Object& source, engine::Vec3 direction);
    virtual void PlayHitSound();
    virtual void SpawnHitFX(const std::string& effect, const engine::RayHit& hit);
    /// Sets the animation's speed by the player's health.
    void SetHealthSpeed();

    engine::Handle<engine::Animator> _animator;
    /// The trigger of a press weapon's shot clip, or the flag of a held weapon's firing loop.
    std::string _shotAnimationState = "Shot";
    engine::Handle<engine::Object> _shotSourcePoint;
    /// What shots can hit: the world, people and targets, not the player or the look volumes.
    engine::LayerMask _shotLayer;
    engine::Template<engine::ParticleSystem> _shotFlash;
};

/// One ray along the aim.
class Pistol final : public Gun {};

/// `BulletPerShot` rays spread about the aim.
class Shotgun final : public Gun {
public:
    void Attack() override;
};

/// Fires while held, with a spread that grows shot by shot and clears after a pause, and a flash at the muzzle.
class AutoRifle final : public Gun {
public:
    void OnTouchShotButtonEvent() override;
    void OnPressShotButtonEvent() override {}
    void OnReleaseShotButtonEvent() override;
    void Attack() override;

    void SetMuzzle(engine::Object& parent, engine::Template<engine::ParticleSystem> flash);
    int SpreadCounter() const { return _spreadCounter; }
    int ShownFlashes() const { return static_cast<int>(_muzzleFxs.size()); }

private:
    void OnDisable() override;

    engine::Handle<engine::Object> _muzzleParent;
    engine::Template<engine::ParticleSystem> _muzzleFxTemplate;
    /// The flashes still out of the pool; each leaves the list when it goes back.
    std::vector<engine::Handle<engine::Object>> _muzzleFxs;
    float _lastShotTimer = std::numeric_limits<float>::lowest();
    int _spreadCounter = 0;
};

/// A flame while held: a ray along the aim at every shot frame, that sets NPCs alight, with no shot sound, shake or
/// blood of its own.
class FlowGun final : public Gun {
public:
    void OnTouchShotButtonEvent() override;
    void OnPressShotButtonEvent() override {}
    void OnReleaseShotButtonEvent() override;
    void Hit(IHittable& hittable, engine::Collider& hitCollider, const engine::Object& shotPoint) override;

    void SetFlame(engine::ParticleSystem& flame, engine::AudioSource& fireSound, std::string fireDamageFx);
    bool IsFiring() const;

private:
    void PlayShotEffects() override {}
    void PlayHitSound() override {}
    void SpawnHitFX(const std::string& /*effect*/, const engine::RayHit& /*hit*/) override {}
    void OnDisable() override;

    engine::Handle<engine::ParticleSystem> _muzzleFx;
    std::string _fireDamageFxTemplate;
    engine::Handle<engine::AudioSource> _fireAudioSource;
};

/// One flying projectile along the aim, from a pool.
class Bow final : public Gun {
public:
    void Attack() override;
    void SetProjectile(engine::Template<Projectile> projectile) { _projectileTemplate = std::move(projectile); }

private:
    void Shot(const engine::Object& source, engine::Vec3 direction) override;

    engine::Template<Projectile> _projectileTemplate;
};

/// Puts a pooled effect of that look at the point, its +Z along `forward`, back in the pool after `seconds`.
/// Nothing for an empty name.
void SpawnEffect(const std::string& look, engine::Vec3 position, engine::Vec3 forward, float seconds = 5);

} // namespace sequora
