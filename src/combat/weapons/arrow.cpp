#include "combat/weapons/arrow.h"

#include "combat/hittable.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/add_model.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/layers.h"
#include "foundation/sound/sound_system.h"
#include "player/interaction/clothes_interactable.h"
#include "player/player_manager.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float Speed = 38;
/// A body on the arrow slows it to this share of its speed, so that it is thrown back rather than carried off.
constexpr float DraggingSpeedShare = 0.3f;
/// A slight sink, in metres a second.
constexpr float Drift = -0.6f;
constexpr float LifeDuration = 6;
constexpr float MaxFlightDuration = 3;
/// How far an arrow that stops with a body steps back out of what stopped it, in metres.
constexpr float StepBack = 0.1f;
/// How far the pinned point may stray once the body hangs from it.
constexpr float HangingSlack = 0.04f;

} // namespace

Arrow& Arrow::Build(Object& object, std::string_view model, AudioClip fleshHit) {
    object.SetLayerOfTree(Layers::Projectile);
    AddModel(object.AddChild("Model"), model);
    auto& body = object.Add<RigidBody>(Motion::Kinematic, 250);
    auto& collider = object.Add<CapsuleCollider>(0.012f, 0.5f, Vec3{0, 0, -0.25f});
    collider.SetTrigger(true);
    auto& arrow = object.Add<Arrow>();
    arrow.Projectile::SetUp(collider, body, Speed, Drift, LifeDuration, MaxFlightDuration);
    arrow._joint = object.Add<LockedJoint>();
    arrow._joint->SetEnabled(false);
    arrow._hitFleshClip = std::move(fleshHit);
    return arrow;
}

void Arrow::Activate(const WeaponSettingsSO& config, const Object& spawnPoint, int level, Vec3 direction) {
    Projectile::Activate(config, spawnPoint, level, direction);
    _speed = Speed;
    FreeJoint();
    _rigidbody->SetMass(_arrowDefaultMass);
    _joint->SetSlack(0);
}

void Arrow::FreeJoint() {
    _hasAttachedBody = false;
    _joint->SetConnectedBody(nullptr);
    _joint->SetEnabled(false);
    _boneRb = {};
}

void Arrow::OnHitObstacle(Collider& collider) {
    // Arrows fly through the player and through clothes.
    if (collider.Owner().GetInParents<PlayerManager>() || collider.Owner().GetInParents<ClothesInteractable>()) return;
    Deactivate();
}

void Arrow::OnHitHittable(Collider& collider, IHittable& hittable, Vec3 closestPoint) {
    if (_hasAttachedBody || hittable.IsImmutable()) return;
    const bool wasDead = hittable.IsDead();
    Projectile::OnHitHittable(collider, hittable, closestPoint);
    if (!hittable.IsDead() || !_isActive) return;
    if (wasDead) {
        // It stays in the body and stops there, so it pushes the body no further.
        Deactivate();
        Connect(collider, hittable);
        return;
    }
    switch (hittable.Kind()) {
    case HittableKind::Boss:
        Deactivate();
        Connect(collider, hittable);
        tween::LocalMove(Owner(), Vec3{0}, GlobalConstants::AnimationDuration10);
        return;
    case HittableKind::HordeZombie:
    case HittableKind::Destroyable: return;
    case HittableKind::NPC:
        hittable.TryToAddProjectile(*this);
        if (RigidBody* bone = collider.Body()) AttachToBone(*bone, closestPoint);
        return;
    }
}

void Arrow::AttachToBone(RigidBody& bone, Vec3 hitPoint) {
    _boneRb = bone;
    _hasAttachedBody = true;
    _joint->SetAnchor(glm::inverse(Owner().Matrix()) * Vec4(hitPoint, 1));
    _joint->SetConnectedBody(&bone);
    _joint->SetEnabled(true);
    _speed = Speed * DraggingSpeedShare;
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(_hitFleshClip, 0.5f);
}

void Arrow::Deactivate() {
    const bool isTimedOut = Time::Now() - _launchTime > _maxFlightDuration;
    Projectile::Deactivate();
    if (!_hasAttachedBody || !_boneRb) {
        FreeJoint();
        TryToDeactivate();
        return;
    }
    if (isTimedOut) {
        // Flown out into nothing: the body falls, and the arrow goes back in time.
        FreeJoint();
        TryToDeactivate();
        return;
    }
    RigidBody& bone = *_boneRb;
    if (!bone.IsKinematic()) {
        bone.SetVelocity(Vec3{0});
        bone.SetAngularVelocity(Vec3{0});
    }
    Owner().SetPosition(Owner().Position() - Owner().Forward() * StepBack);
    // The body hangs from the arrow where it stopped.
    _joint->SetSlack(HangingSlack);
}

void Arrow::StickToBone() {
    if (!_hasAttachedBody || !_boneRb) return;
    Object& bone = _boneRb->Owner();
    FreeJoint();
    _rigidbody->SetMass(_arrowStickedMass);
    Owner().SetParent(bone);
    tween::LocalMove(Owner(), Vec3{0}, GlobalConstants::AnimationDuration05);
    tween::LocalRotate(Owner(), Vec3{0}, GlobalConstants::AnimationDuration05);
}

} // namespace sequora
