/*
 * Carries one zombie of the horde from spawn to death, split into an agent that moves it, a view
 * that animates it and the zombie itself, which holds health and joins the two. Spawn places it
 * and starts the chase, in which the agent measures the distance to the player at intervals and
 * raises an event when reach is gained or lost. The zombie turns those events into animation and
 * voice, and the attack clip in turn signals the blow. Hits take health and shove the body, but
 * only Kill ends its life. The object is used again, so Spawn has to restore what Kill switched
 * off.
 */
#include "combat/horde/horde_zombie.h"

#include "combat/horde/horde_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/timed_sound_player.h"
#include "player/player_manager.h"

#include <cmath>

using namespace engine;

namespace sequora {
namespace {

// These names have to match the parameters and the trigger of the animator that Build adds.
constexpr std::string_view StateParameter = "AnimState";
constexpr std::string_view GaitParameter = "Gait";
constexpr std::string_view HitTrigger = "HitTrigger";
/// The longest wait before a killed zombie falls, so that a crowd does not drop as one.
constexpr float MaxDeathDelay = 0.2f;
/// Seconds in which a zombie that has walked to its point turns as the point faces.
constexpr float ArrivalTurnDuration = 0.5f;

} // namespace

// The agent

HordeZombieAgent::HordeZombieAgent(const HordeZombieSettingsSO& settings, NavAgent& agent)
    : _settings(settings), _agent(agent) {}

// Walk orders arrive through the zombie's own event, so the zombie must already sit on the same
// object; Build adds it before the agent.
void HordeZombieAgent::OnEnable() {
    if (auto* zombie = Owner().Get<HordeZombie>()) Listen(zombie->OnStartMoving, &HordeZombieAgent::MoveTo);
}

// With a MoveSpeed of 2 the draw lies between 1.6 and 2.4, which keeps a crowd from moving in
// step.
float HordeZombieAgent::RandomSpeed() const { return _settings.MoveSpeed * Random().Range(0.8f, 1.2f); }

void HordeZombieAgent::Spawn() {
    _isAttackPlayer = false;
    _agent->SetEnabled(true);
    _agent->SetStopped(false);
    _isAttackPlayer = true;
    // The chase of an earlier life may still be waiting out its cooldown. With the flag true again
    // it would carry on beside the new one, so it is stopped first.
    _attackRoutine.Stop();
    _attackRoutine = StartRoutine(AttackRoutine());
}

void HordeZombieAgent::AttackPlayer() {
    _isAttackPlayer = true;
    _attackRoutine.Stop();
    _attackRoutine = StartRoutine(AttackRoutine());
}

Routine HordeZombieAgent::AttackRoutine() {
    _targetType = HordeNavigationTarget::Player;
    _isMoving = true;
    if (const auto player = PlayerManager::Instance()) _target = player->Owner();
    // A walk or a shove still under way would go on setting the destination or the position
    // against the chase.
    _moveRoutine.Stop();
    _moveAwayRoutine.Stop();
    _agent->SetEnabled(true);
    _agent->SetStopped(false);
    _agent->SetSpeed(RandomSpeed());
    _agent->SetAngularSpeed(_settings.RotationSpeed);
    // The agent slows to a halt short of the player, rather than running on into them between two looks.
    _agent->SetStoppingDistance(0.8f * std::sqrt(_settings.DistanceToAttack));
    while (_isAttackPlayer && _target) {
        const Vec3 target = _target->Position();
        _agent->SetDestination(target);
        // DistanceToAttack is a squared distance: 4 means a reach of 2, and the stopping distance
        // above is then 1.6, inside that reach.
        if (SqrDistance(Owner().Position(), target) <= _settings.DistanceToAttack) {
            // Held in place, it neither looks round at its neighbours nor gives way to them: those behind go round.
            _agent->SetSpeed(0);
            _agent->SetStopped(true);
            // The exchange lets the signal out once on coming within reach, not at every look
            // while the zombie stands there.
            if (!std::exchange(_isAttackSignalSended, true)) {
                OnReadyToAttack.Raise();
                _lookRoutine.Stop();
                _lookRoutine = StartRoutine(LookAtPlayerRoutine());
            }
        } else {
            if (std::exchange(_isAttackSignalSended, false)) OnBreakAttackDistance.Raise();
            _agent->SetStopped(false);
            // The speed was set to 0 within reach, so it has to be given back; a new one is drawn
            // at each look.
            _agent->SetSpeed(RandomSpeed());
            _lookRoutine.Stop();
        }
        co_await Seconds(_settings.UpdateAttackCooldown);
    }
}

void HordeZombieAgent::MoveTo(HordeNavigationTarget type, Object& point) {
    // Sent walking, it leaves the chase, which would keep it going for ever.
    _isAttackPlayer = false;
    _attackRoutine.Stop();
    _lookRoutine.Stop();
    _targetType = type;
    _target = point;
    _isMoving = true;
    _agent->SetEnabled(true);
    _agent->SetStopped(false);
    // It walks right up to the point, unlike the chase, which halts short of the player.
    _agent->SetStoppingDistance(0);
    _agent->SetDestination(point.Position());
    _agent->SetSpeed(_settings.MoveSpeed);
    _agent->SetAngularSpeed(_settings.RotationSpeed);
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(MoveRoutine());
}

// The wait comes first, so even a zombie sent to where it stands reports its arrival only after
// one cooldown. The point may vanish during that wait, hence the second check; the walk then ends
// with no arrival event. MovePrecision is squared, so 0.25 means within 0.5.
Routine HordeZombieAgent::MoveRoutine() {
    while (_target) {
        co_await Seconds(_settings.UpdateTargetCooldown);
        if (!_target) break;
        const Vec3 point = _target->Position();
        if (SqrDistance(Owner().Position(), point) > _settings.MovePrecision || _isAttackPlayer) {
            _agent->SetDestination(point);
            continue;
        }
        // Stopping comes before the event, so that a listener who sends the zombie on at once does
        // not have its new order undone.
        StopMove();
        OnReachDestination.Raise(_targetType);
        break;
    }
}

// Reads the target unchecked: the caller must have just made sure that it still exists.
void HordeZombieAgent::StopMove() {
    _isMoving = false;
    _isAttackPlayer = false;
    _agent->SetStopped(true);
    _agent->SetEnabled(false);
    const float turn = _target->Euler().y;
    tween::Rotate(Owner(), {0, turn, 0}, ArrivalTurnDuration).SetEase(Ease::Linear);
}

Routine HordeZombieAgent::LookAtPlayerRoutine() {
    while (_isAttackPlayer && _target) {
        const Vec3 toPlayer = Flat(_target->Position() - Owner().Position());
        // Standing on the same spot as the player gives no direction to face, so the last rotation
        // is kept.
        if (SqrLength(toPlayer) > 1e-6f) Owner().SetRotation(LookRotation(toPlayer));
        co_await NextFrame();
    }
}

void HordeZombieAgent::UpdateAgent(float distance) {
    const HordeZombieMovementOptimizationData& row = _settings.GetAgentSettings(distance);
    _agent->SetAvoidance(row.Avoidance);
    _agent->SetAvoidancePriority(static_cast<int>(Random().Range(row.PriorityRange)));
}

void HordeZombieAgent::TryToMoveAway(Vec3 direction, float impulse) {
    // No impulse gives a strength of 1 and MaxImpulse gives 2, so even the weakest hit shoves by
    // the full random offset.
    const float strength = impulse / GlobalConstants::MaxImpulse + 1;
    const Vec3 target = Owner().Position() + Vec3(direction.x, 0, direction.z) * strength * _settings.GetRandomOffset();
    _moveAwayRoutine.Stop();
    _moveAwayRoutine = StartRoutine(MoveAway(target, _settings.GetRandomDuration()));
}

Routine HordeZombieAgent::MoveAway(Vec3 target, float seconds) {
    const Vec3 start = Owner().Position();
    for (float time = 0; time < seconds;) {
        co_await NextFrame();
        time += Time::Delta();
        Owner().SetPosition(Lerp(start, target, time / seconds));
    }
    // A living zombie walks on from wherever the mesh lets it stand; a shove never leaves one inside a wall.
    if (_agent->IsRunning()) _agent->Warp(Owner().Position());
}

void HordeZombieAgent::Pause() {
    if (_isMoving) _agent->SetStopped(true);
}

void HordeZombieAgent::Unpause() {
    // A zombie halted within reach stays halted after the pause; the others move on.
    if (_isMoving) _agent->SetStopped(_isAttackSignalSended);
}

// The chase is not stopped by its handle: the cleared flag ends it once its wait is over. A shove
// already begun plays out, so the body still slides from the last hit.
void HordeZombieAgent::Die() {
    _isMoving = false;
    _isAttackPlayer = false;
    if (_agent->IsEnabled()) {
        _agent->SetStopped(true);
        _agent->SetEnabled(false);
    }
    _lookRoutine.Stop();
    _moveRoutine.Stop();
}

// The view

HordeZombieView::HordeZombieView(const HordeZombieSettingsSO& settings, Animator& animator)
    : _settings(settings), _animator(animator) {}

void HordeZombieView::OnEnable() {
    // The event is shared by all zombies and does not say which one struck; other clip events are
    // ignored.
    Listen(_animator->OnClipEvent, [](std::string_view name) {
        if (name == "OnAttack") OnAttackSignal.Raise();
    });
}

void HordeZombieView::OnSpawn() {
    _animator->SetSpeed(1);
    _animator->SetInteger(StateParameter, _settings.MoveState);
    _animator->SetInteger(GaitParameter, Random().Range(0, _settings.GaitCount));
}

void HordeZombieView::SetAnimatorState(int state) { _animator->SetInteger(StateParameter, state); }

void HordeZombieView::OnReadyToAttack() { _animator->SetInteger(StateParameter, _settings.AttackState); }

void HordeZombieView::MoveToAttackPlayer() { _animator->SetInteger(StateParameter, _settings.MoveState); }

void HordeZombieView::OnHit() { _animator->SetTrigger(HitTrigger); }

void HordeZombieView::OnDeath() {
    // The death state is picked when the delay ends, not when the zombie is killed.
    Invoke("Death", Random().Range(0.0f, MaxDeathDelay),
           [this] { _animator->SetInteger(StateParameter, _settings.GetDeathState()); });
}

void HordeZombieView::Pause() { _animator->SetSpeed(0); }

void HordeZombieView::Unpause() { _animator->SetSpeed(1); }

// The zombie

void HordeZombie::OnEnable() {
    Listen(_agent->OnReadyToAttack, [this] {
        _view->OnReadyToAttack();
        _voice->PlayEvent(Sound::SoundEventType::ReadyForAttack);
    });
    Listen(_agent->OnBreakAttackDistance, [this] { _view->MoveToAttackPlayer(); });
    Listen(_agent->OnReachDestination,
           [this](HordeNavigationTarget type) { OnReachDestinationEvent.Raise(*this, type); });
}

void HordeZombie::UpdateAgent(float distance) { _agent->UpdateAgent(distance); }

void HordeZombie::Spawn(Vec3 position, float health) {
    _isAlive = true;
    _health = health;
    // The position is set before the agent is enabled, so that the chase starts from the spawn
    // point.
    Owner().SetPosition(position);
    _view->OnSpawn();
    _agent->Spawn();
    _moans->Resume();
    for (const Handle<Collider>& collider : _colliders) collider->SetEnabled(true);
}

void HordeZombie::SetIsNear(bool isNear) {
    _isNear = isNear;
    for (const Handle<MeshRenderer>& eye : _eyes) eye->SetEnabled(isNear);
    for (const Handle<MeshRenderer>& caster : _shadowCasters) caster->CastsShadow = isNear;
    for (const Handle<MeshRenderer>& renderer : _renderers)
        renderer->FinestLevel = isNear ? FinestNearLevel : FinestFarLevel;
}

void HordeZombie::Pause() {
    _agent->Pause();
    _view->Pause();
    _voice->Pause();
    _moans->Pause();
}

void HordeZombie::Unpause() {
    _agent->Unpause();
    _view->Unpause();
    _voice->Resume();
    // Kill has silenced the moans, and a body must not take them up again after a pause.
    if (_isAlive) _moans->Resume();
}

// Damage equal to the health kills: at 30 health a hit of 30 is fatal, one of 29 is not. This only
// answers and takes no health.
bool HordeZombie::IsFatalHit(const Collider&, float damage) const { return _health <= damage; }

// There is no ragdoll here; the force becomes a shove along the ground.
void HordeZombie::AddForceToRagdoll(Collider&, Vec3 direction, float impulse) {
    _agent->TryToMoveAway(direction, impulse);
}

// Never kills, even when health falls to 0 or below. The shove uses a fixed impulse of 1, whatever
// the damage.
void HordeZombie::TryToAffectHit(Collider&, Vec3 direction, float damage) {
    if (!_isAlive) return;
    _health -= damage;
    _view->OnHit();
    _agent->TryToMoveAway(direction, 1);
}

void HordeZombie::Kill(bool) {
    // A second call finds the zombie dead and returns, so each life raises OnDeath once. The event
    // comes last: listeners see the agent stopped and the hit volume off.
    if (!std::exchange(_isAlive, false)) return;
    _health = 0;
    _agent->Die();
    _view->OnDeath();
    _moans->Pause();
    for (const Handle<Collider>& collider : _colliders) collider->SetEnabled(false);
    OnDeath.Raise(*this);
}

} // namespace sequora
