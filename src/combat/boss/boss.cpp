/*
 * Holds the parts that a boss is built from and the health rules that tie them together.
 * Initialize takes health and armour from the settings and gives them to the view as the full
 * amounts; StartFight then ends the time in which IsImmutable is true. A hit is scaled by bone,
 * taken from armour first and health second, and shown through the view as shares. Kill empties
 * both, raises OnDeath and saves. The mesh handler keeps the ragdoll, which a throw loosens and a
 * timer freezes.
 */
#include "combat/boss/boss.h"

#include "combat/boss/boss_settings.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "foundation/global_constants.h"
#include "foundation/global_game_tags.h"
#include "foundation/layers.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "npc/appearance/bone_reactions.h"
#include "npc/npc_scanner_capsule.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view TriggerParameter = "AnimTrigger";
constexpr std::string_view StateParameter = "AnimState";
constexpr std::string_view SpeedParameter = "Speed";

} // namespace

// The view

void BossView::Initialize(float health, float armor, std::string_view name) {
    _startHealth = health;
    _startArmor = armor;
    OnInitializeBoss.Raise(name);
}

void BossView::UpdateHealth(float health, float armor) const {
    // Without the armour test, a boss that started with none would divide by zero. With 300 left
    // of 1200, health is sent as 0.25.
    OnUpdateBossHealth.Raise(health / _startHealth, _startArmor > 0 ? armor / _startArmor : 0);
}

// The body

BossMeshHandler::BossMeshHandler(const GiantBossSettingsSO& settings, Animator& animator, BoneReactions& reactions)
    : _settings(settings), _animator(animator), _reactions(reactions) {}

void BossMeshHandler::FindRagdoll(Object& figure) {
    // The test guards the loop alone, so a repeated call adds no second ragdoll but still looks up
    // the head again.
    if (_ragdollRb.empty())
        for (const Handle<RigidBody>& body : engine::AddRagdoll(figure, _settings.Mass)) {
            body->SetDrag(_settings.DefaultDrag);
            body->SetAngularDrag(_settings.DefaultAngularDrag);
            body->Owner().SetLayer(Layers::Body);
            body->Owner().SetTag(GlobalGameTags::ScannerCapsuleTag);
            _ragdollRb.push_back(body);
            if (Collider* collider = body->Owner().Get<Collider>()) _ragdollCol.emplace_back(*collider);
        }
    if (Object* head = figure.Find("head")) _headCollider = head->Get<Collider>();
}

void BossMeshHandler::DeleteRagdoll() {
    for (const Handle<Collider>& collider : _ragdollCol)
        if (collider) collider->SetEnabled(false);
    for (const Handle<RigidBody>& body : _ragdollRb) {
        if (!body) continue;
        Object& bone = body->Owner();
        bone.SetTag(GlobalGameTags::UntaggedTag);
        if (Joint* joint = bone.Get<Joint>()) joint->SetEnabled(false);
        if (NPCScannerCapsule* mark = bone.Get<NPCScannerCapsule>()) mark->SetEnabled(false);
        body->SetEnabled(false);
    }
    // With the lists empty, a freeze that is still pending finds no body to touch, and
    // IsRagdollCollider is false for every collider.
    _ragdollRb.clear();
    _ragdollCol.clear();
    _headCollider = {};
    _isLoose = false;
}

void BossMeshHandler::Start() { DisableRagdoll(); }

float BossMeshHandler::GetBoneDamage(std::string_view boneName) const {
    return _settings.BoneDamage.GetDamage(boneName);
}

bool BossMeshHandler::IsRagdollCollider(const Collider& collider) const {
    return std::ranges::any_of(_ragdollCol, [&](const Handle<Collider>& listed) { return listed == &collider; });
}

void BossMeshHandler::OnDamage(Collider& collider) {
    if (IsRagdollCollider(collider)) _reactions->Hit(collider.Owner());
}

void BossMeshHandler::DisableRagdoll() {
    _isLoose = false;
    for (const Handle<RigidBody>& body : _ragdollRb) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
}

void BossMeshHandler::EnableRagdoll() {
    _isLoose = true;
    _reactions->Clear();
    // An enabled animator would go on posing the bones against the physics. DisableRagdoll does
    // not switch it back on, so the body keeps the pose it fell into.
    _animator->SetEnabled(false);
    for (const Handle<RigidBody>& body : _ragdollRb) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
    for (const Handle<Collider>& collider : _ragdollCol) collider->SetEnabled(true);
    // Thrown at 0 s and again at 2 s with a cooldown of 3, the body freezes at 5 s; without the
    // cancel, the first timer could freeze it at 3 s.
    CancelInvoke("Freeze");
    Invoke("Freeze", _settings.DisableRagdollCooldown, [this] { DisableRagdoll(); });
}

void BossMeshHandler::AddForceToRagdoll(Collider& collider, Vec3 direction, float impulse) {
    const Vec3 push = direction * impulse * _settings.ImpulseCoefficient;
    for (const Handle<RigidBody>& body : _ragdollRb) body->AddImpulse(push);
    // A struck bone whose body is in the list takes the push twice, so it moves ahead of the rest.
    if (RigidBody* own = collider.Owner().Get<RigidBody>()) own->AddImpulse(push);
}

// The legs

BossAgent::BossAgent(NavAgent* agent) {
    if (agent) _animator = *agent;
}

// The sounds

void BossAudio::Play(const AudioClip& clip, float volume) const {
    // With no settings instance, the sound counts as on.
    const bool isSoundOn = !Settings::Instance() || Settings::Instance()->Sound();
    if (isSoundOn && _source) _source->PlayOneShot(clip, volume);
}

// The boss

void Boss::Initialize(int bossNumber, std::string_view name, float coefficient, float lastHealth, float lastArmor) {
    _isFightActive = false;
    _bossNumber = bossNumber;
    _healthPoints = static_cast<float>(_bossSettings->GetHealth(bossNumber, coefficient, lastHealth));
    _armorPoints = static_cast<float>(_bossSettings->GetArmor(bossNumber, coefficient, lastArmor));
    // Must follow the two assignments above, since the view keeps these values as the full amounts
    // that later updates are divided by.
    _view->Initialize(_healthPoints, _armorPoints, name);
    _animator->SetFloat(SpeedParameter, _bossSettings->GetAttackSpeed(bossNumber));
}

void Boss::StartFight() {
    _isFightActive = true;
    _view->UpdateHealth(_healthPoints, _armorPoints);
}

void Boss::SetAnimationState(int number) {
    _animator->SetTrigger(TriggerParameter);
    _animator->SetInteger(StateParameter, number);
}

float Boss::BoneDamage(const Collider& collider, float damage) const {
    // The bone is looked up by the name of the collider's object: a table value of 2 turns 30
    // damage into 60.
    return _meshHandler->GetBoneDamage(collider.Owner().Name()) * damage;
}

bool Boss::IsFatalHit(const Collider& collider, float damage) const {
    // Armour counts too, and an exact match is fatal: 30 health and 20 armour fall to a bone
    // damage of 50.
    return _healthPoints + _armorPoints <= BoneDamage(collider, damage);
}

void Boss::AddForceToRagdoll(Collider& collider, Vec3 direction, float impulse) {
    // The bodies must be loose first, as a kinematic body does not respond to an impulse.
    _meshHandler->EnableRagdoll();
    _meshHandler->AddForceToRagdoll(collider, direction, impulse);
}

void Boss::TryToAffectHit(Collider& collider, Vec3, float damage) {
    const float hit = BoneDamage(collider, damage);
    _meshHandler->OnDamage(collider);
    // The whole-health cap limits only how much armour one blow can strip.
    const float absorbed = std::clamp(std::min(_armorPoints, hit), 0.0f, GlobalConstants::BossFullHP);
    _armorPoints -= absorbed;
    // With 50 armour, if that is below the cap, a hit of 80 strips all 50 and passes 30 on to
    // health, which stops at zero.
    if (hit - absorbed > 0) _healthPoints = std::max(0.0f, _healthPoints - (hit - absorbed));
    _view->UpdateHealth(_healthPoints, _armorPoints);
}

void Boss::Kill(bool withRagdoll) {
    if (IsDead()) return;
    if (withRagdoll) _meshHandler->EnableRagdoll();
    // Both reach zero before OnDeath is raised, so its listeners find IsDead already true; a
    // second Kill then returns at the top.
    _healthPoints = 0;
    _armorPoints = 0;
    _animator->SetEnabled(false);
    OnDeath.Raise(*this);
    if (const auto save = SaveSystem::Instance()) save->Save(false, false);
}

bool Boss::IsHeadShot(const Collider& collider) const { return _meshHandler->IsHeadShot(collider); }

} // namespace sequora
