/*
 * Turns an attack into a ray or a flying projectile and plays what goes with it. An attack plays
 * the shot effects, asks ShotSource where to shoot from and GetCalculatedBaseDirection which way,
 * and passes both to the virtual Shot. The ray version hands the first solid collider to Hit when
 * it belongs to a target, and then shows blood or an impact. The derived guns bend this path by
 * overriding single steps, so a change to the base Shot also reaches pistols, shotguns, rifles and
 * the flame. SetUp has to come first, because nearly every step uses the handles it stores.
 */
#include "combat/weapons/gun.h"

#include "combat/hittable.h"
#include "combat/weapons/projectile.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/npc.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"

#include <map>

using namespace engine;

namespace sequora {
namespace {

constexpr float AimLength = 100;
// Where the eye's ray meets nothing, the aim point lies this near, although the ray itself reaches
// AimLength.
constexpr float SkyAimDistance = 10;
/// What the eye looks at must lie so far past the muzzle for the shot to leave from the muzzle.
constexpr float MuzzleClearance = 0.05f;
/// Effects and flashes go back to the pool after this.
constexpr float EffectLife = 5;

float Health() { return SaveSystem::Data().Health; }

// A vector too short to have a direction gives zero instead of a division by almost nothing, so
// callers have to expect a zero result.
Vec3 Normalised(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 1e-5f ? direction / length : Vec3{0};
}

void PlaySound(const AudioClip& clip, float volume = 1) {
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(clip, volume);
}

/// A recipe for each look, kept for the program's life so that each look has one pool.
const Template<ParticleSystem>& EffectTemplate(const std::string& look) {
    // A std::map leaves its entries in place as it grows, so a returned reference stays valid when
    // later looks are added. The recipe captures its own copy of the name, since it outlives this
    // call.
    static std::map<std::string, Template<ParticleSystem>, std::less<>> templates;
    auto [entry, isNew] = templates.try_emplace(look);
    if (isNew)
        entry->second = {"Fx " + look, [look](Object& object) -> ParticleSystem& {
                             ParticleLook particles = LoadSettings<ParticleLook>("effects/" + look);
                             particles.PlaysOnEnable = true;
                             return object.Add<ParticleSystem>(particles);
                         }};
    return entry->second;
}

} // namespace

void SpawnEffect(const std::string& look, Vec3 position, Vec3 forward, float seconds) {
    if (look.empty()) return;
    const Vec3 axis = Normalised(forward);
    // A zero forward has no direction to look along, so the effect keeps the identity rotation.
    const Quat rotation = glm::length(axis) > 0 ? LookRotation(axis) : Quat{1, 0, 0, 0};
    ParticleSystem& fx = Pool::Spawn(EffectTemplate(look), {.Position = position, .Rotation = rotation});
    Pool::Release(fx.Owner(), seconds);
}

void Gun::SetUp(const WeaponSettingsSO& config, Animator& animator, Object& shotSourcePoint) {
    Weapon::SetUp(config);
    _animator = animator;
    _shotSourcePoint = shotSourcePoint;
    _shotLayer = LayerMasks::Shots;
}

// Walks the hits in the order RaycastAll lists them and takes the first solid one as what the eye
// sees, so it relies on the nearest coming first. Triggers are passed over, or an invisible volume
// would catch the aim.
Vec3 Gun::GetCollisionPoint() const {
    // With no player, as on a test bench, the gun aims along its own barrel.
    const auto player = PlayerManager::Instance();
    const Object& eye = player ? player->CameraPoint() : *_shotSourcePoint;
    const Vec3 origin = eye.Position();
    const Vec3 forward = Normalised(eye.Forward());
    for (const RayHit& hit : physics::RaycastAll(origin, forward, AimLength, _shotLayer))
        if (hit.Collider && !hit.Collider->IsTrigger()) return hit.Point;
    return origin + forward * SkyAimDistance;
}

const Object& Gun::ShotSource() const {
    const auto player = PlayerManager::Instance();
    if (!player) return *_shotSourcePoint;
    const Object& eye = player->CameraPoint();
    const Vec3 view = Normalised(eye.Forward());
    // Both distances are measured along the view, so a muzzle held to the side of the eye counts
    // just by how far forward it is. With the muzzle 0.60 m ahead, an aim point at 0.64 m is under
    // 0.65 and the shot leaves from the eye; at 0.70 m it leaves from the muzzle.
    const float aim = glm::dot(GetCollisionPoint() - eye.Position(), view);
    const float muzzle = glm::dot(_shotSourcePoint->Position() - eye.Position(), view);
    return aim > muzzle + MuzzleClearance ? *_shotSourcePoint : eye;
}

Vec3 Gun::GetCalculatedBaseDirection() const {
    const Object& source = ShotSource();
    // From the eye, the view itself is the direction. From the muzzle, the line has to slant
    // towards the aim point, because the muzzle sits beside the eye and a parallel shot would miss
    // what the player looks at.
    if (&source != _shotSourcePoint.Get()) return Normalised(source.Forward());
    return Normalised(GetCollisionPoint() - source.Position());
}

// The speed is the inverse of the cooldown coefficient: a coefficient of 1.25 plays the clip at
// 0.8 of its speed. The coefficient must not be zero.
void Gun::SetHealthSpeed() {
    _animator->SetFloat(_weaponConfig->AnimatorHealthSpeedKey,
                        1 / _weaponConfig->GetHealthCooldownCoefficient(Health()));
}

void Gun::OnPressShotButtonEvent() {
    Weapon::OnPressShotButtonEvent();
    SetHealthSpeed();
    _animator->SetTrigger(_shotAnimationState);
}

void Gun::Attack() {
    PlayShotEffects();
    Shot(ShotSource(), GetCalculatedBaseDirection());
}

// Sound, vibration and shake are each skipped when their system or the player is absent, so a gun
// can also fire on a bench without them.
void Gun::PlayShotEffects() {
    PlaySound(_weaponConfig->ShotSound);
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(_weaponConfig->Taptic);
    if (const auto player = PlayerManager::Instance())
        player->Controller().ShotShake(
            {_weaponConfig->ShakeAmplitude, _weaponConfig->ShakeFrequency, _weaponConfig->ShakeDuration});
    if (_shotFlash) Pool::Release(Pool::Spawn(_shotFlash, *_shotSourcePoint).Owner(), EffectLife);
}

void Gun::PlayHitSound() { PlaySound(_weaponConfig->HitSound); }

// Casts one ray and acts on the first solid hit. The sound, Hit and SpawnHitFX are virtual, which
// is how the flame silences some of them and adds its fire.
void Gun::Shot(const Object& source, Vec3 direction) {
    direction = Normalised(direction);
    for (const RayHit& hit :
         physics::RaycastAll(source.Position(), direction, _weaponConfig->MaxDistance, _shotLayer)) {
        if (!hit.Collider || hit.Collider->IsTrigger()) continue;
        PlayHitSound();
        Collider& collider = *hit.Collider;
        if (IHittable* target = FindHittable(collider)) {
            // Hit is given the muzzle even when the ray started at the eye.
            Hit(*target, collider, *_shotSourcePoint);
            // Destroyable and immutable targets still get the sound and the call to Hit, but they
            // show no blood.
            if (target->Kind() != HittableKind::Destroyable && !target->IsImmutable()) {
                const bool isBoss = target->Kind() == HittableKind::Boss;
                SpawnHitFX(target->IsHeadShot(collider) ? _weaponConfig->GetHeadshotBlood(IsBloodMode(), isBoss)
                                                        : _weaponConfig->GetHitBlood(IsBloodMode(), isBoss),
                           hit);
            }
        } else {
            SpawnHitFX(_weaponConfig->HitImpactFx, hit);
        }
        // A ray never passes through a solid collider.
        break;
    }
    OnShoot.Raise();
}

void Gun::SpawnHitFX(const std::string& effect, const RayHit& hit) {
    // The effect faces back against the muzzle's forward, not along the normal of the surface that
    // was hit.
    SpawnEffect(effect, hit.Point, -_shotSourcePoint->Forward(), EffectLife);
}

void Shotgun::Attack() {
    PlayShotEffects();
    // The spread is a sideways offset added to a direction of length one, not an angle. An offset
    // of 0.1 turns the pellet by about 5.7 degrees.
    const Vec2 spread = _weaponConfig->Spread.GetStartSpreadRange(Health());
    const Object& muzzle = *_shotSourcePoint;
    const Object& source = ShotSource();
    for (int pellet = 0; pellet < _weaponConfig->BulletPerShot; ++pellet) {
        const float a = Random().Range(-spread.x, spread.x);
        const float b = Random().Range(-spread.y, spread.y);
        Shot(source, Normalised(GetCalculatedBaseDirection() + a * muzzle.Right() + b * muzzle.Up()));
    }
}

void AutoRifle::SetMuzzle(Object& parent, Template<ParticleSystem> flash) {
    _muzzleParent = parent;
    _muzzleFxTemplate = std::move(flash);
}

// A held weapon ignores the press event, so the model level and the animation speed are taken
// here, once for each touch.
void AutoRifle::OnTouchShotButtonEvent() {
    _choosenModelLevel = ModelLevel();
    SetHealthSpeed();
    _animator->SetBool(_shotAnimationState, true);
}

void AutoRifle::OnReleaseShotButtonEvent() { _animator->SetBool(_shotAnimationState, false); }

void AutoRifle::Attack() {
    PlayShotEffects();
    const Vec3 base = GetCalculatedBaseDirection();
    const float health = Health();
    const WeaponSpreadSettings& spread = _weaponConfig->Spread;
    // This comes before the spread is worked out, so the first shot after a long enough pause is
    // already exact.
    if (Time::Now() - _lastShotTimer > spread.GetClearExtraSpreadCooldown(health)) _spreadCounter = 0;
    const Vec2 extra = spread.GetExtraSpreadPerShot(health);
    const Vec2 most = spread.GetMaxExtraSpread(health);
    // The spread grows in steps up to its maximum. With 0.01 for each shot and a maximum of 0.03,
    // successive shots may stray by 0, 0.01, 0.02, 0.03 and 0.03 again. A negative maximum is
    // raised to zero, because std::clamp needs an upper bound no lower than its lower one.
    const float ax = std::clamp(extra.x * static_cast<float>(_spreadCounter), 0.0f, std::max(most.x, 0.0f));
    const float ay = std::clamp(extra.y * static_cast<float>(_spreadCounter), 0.0f, std::max(most.y, 0.0f));
    const float a = Random().Range(-ax, ax);
    const float b = Random().Range(-ay, ay);
    _lastShotTimer = Time::Now();
    // Counted after use, which leaves the first shot of a burst without spread.
    ++_spreadCounter;
    const Object& muzzle = *_shotSourcePoint;
    // The sum is longer than one once spread is added; Shot normalises it.
    Shot(ShotSource(), base + a * muzzle.Right() + b * muzzle.Up());

    if (!_muzzleFxTemplate) return;
    // A flash that went back to the pool leaves the list, so the list holds only what is out now.
    std::erase_if(_muzzleFxs, [](const Handle<Object>& flash) { return !flash || Pool::IsReleased(*flash); });
    ParticleSystem& flash = Pool::Spawn(_muzzleFxTemplate, *_muzzleParent);
    Pool::Release(flash.Owner(), EffectLife);
    _muzzleFxs.emplace_back(flash.Owner());
}

// Puts the flashes that are still out back at once instead of leaving them for the rest of their
// five seconds.
void AutoRifle::OnDisable() {
    for (const Handle<Object>& flash : _muzzleFxs)
        if (flash && !Pool::IsReleased(*flash)) Pool::Release(*flash);
    _muzzleFxs.clear();
}

void FlowGun::SetFlame(ParticleSystem& flame, AudioSource& fireSound, std::string fireDamageFx) {
    _muzzleFx = flame;
    _fireAudioSource = fireSound;
    _fireDamageFxTemplate = std::move(fireDamageFx);
}

// Follows the flame's emission, not the button or the animation flag.
bool FlowGun::IsFiring() const { return _muzzleFx->IsEmitting(); }

void FlowGun::OnTouchShotButtonEvent() {
    _choosenModelLevel = ModelLevel();
    SetHealthSpeed();
    _animator->SetBool(_shotAnimationState, true);
    _muzzleFx->Play();
    if (Settings::IsSoundOn()) _fireAudioSource->Play();
}

void FlowGun::OnReleaseShotButtonEvent() {
    _animator->SetBool(_shotAnimationState, false);
    _muzzleFx->Stop();
    // Stopped without asking the sound setting, which may have been switched off since the touch.
    _fireAudioSource->Stop();
}

// Covers a gun that is disabled while the button is still held, when no release has stopped the
// flame and its sound.
void FlowGun::OnDisable() {
    _muzzleFx->Stop();
    _fireAudioSource->Stop();
}

// The ordinary hit is dealt first, and then an NPC that is not immutable is set alight. The cast
// throws if something else reports the NPC kind, so that kind must stay reserved for NPC objects.
void FlowGun::Hit(IHittable& hittable, Collider& hitCollider, const Object& shotPoint) {
    Weapon::Hit(hittable, hitCollider, shotPoint);
    if (hittable.Kind() != HittableKind::NPC || hittable.IsImmutable()) return;
    // One fire to a body: it burns on with the body until its ragdoll is frozen again.
    dynamic_cast<NPC&>(hittable).MeshHandler().ShowDamageFX(EffectTemplate(_fireDamageFxTemplate));
}

void Bow::Attack() {
    PlayShotEffects();
    Shot(ShotSource(), GetCalculatedBaseDirection());
}

// Replaces the ray completely: hits are left to the projectile, and the base version's sound,
// blood and event do not run. SetProjectile must have been called before the first shot.
void Bow::Shot(const Object& source, Vec3 direction) {
    Projectile& projectile =
        Pool::Spawn(_projectileTemplate, {.Position = source.Position(), .Rotation = source.Rotation()});
    projectile.Owner().SetPosition(source.Position());
    // The projectile is spawned with the source's rotation, while the aim, which may slant away
    // from it, is passed separately.
    projectile.Activate(*_weaponConfig, source, _choosenModelLevel, Normalised(direction));
}

} // namespace sequora
