/*
 * Moves an NPC over the navigation mesh, either to a target object or after the player. Both begin
 * in SetOff, which switches the agent on and gives it target and speed, and go on in a routine
 * that checks the distance at intervals. A walk ends in StopMove and OnReachDestination; a chase
 * alternates between OnReadyToAttack and OnBreakAttackDistance. The two share _moveRoutine, so
 * starting one stops the other. Create resets the flags before the object serves another life.
 */
#include "npc/motion/npc_agent.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/tween.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/global_constants.h"
#include "npc/motion/npc_movement_settings.h"
#include "player/player_manager.h"

namespace sequora {

const NPCMovementSettingsSO& NPCMovementSettingsSO::Load() {
    return engine::LoadSettings<NPCMovementSettingsSO>("npc/movement");
}

void NPCMovementSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(MoveSpeed > 0 && MoveToCampSpeed > 0 && AttackMoveSpeed > 0, "MoveSpeed", "must be above 0");
    in.Require(UpdateTargetCooldown > 0 && UpdateAttackCooldown > 0, "UpdateTargetCooldown", "must be above 0");
    // Arrival is tested with > against a squared distance, so at 0 only an exact hit on the point
    // would count.
    in.Require(MovePrecision > 0, "MovePrecision", "must be above 0");
}

float NPCMovementSettingsSO::GetMoveSpeed(NPCNavigationTarget target) const {
    switch (target) {
    case NPCNavigationTarget::Player: return AttackMoveSpeed;
    case NPCNavigationTarget::Camp: return MoveToCampSpeed;
    default: return MoveSpeed;
    }
}

NPCAgent& NPCAgent::Build(engine::Object& object, engine::NavAgent& agent) {
    NPCAgent& self = object.Add<NPCAgent>();
    self._settings = &NPCMovementSettingsSO::Load();
    self._agent = agent;
    // Off until SetOff needs it, so that the agent does not steer the object before its first
    // walk.
    agent.SetEnabled(false);
    return self;
}

void NPCAgent::Create() {
    StopMoveRoutine();
    StopLookRoutine();
    CancelAllInvokes();
    _isMoving = false;
    _isAttackPlayer = false;
    _isAttackSignalSended = false;
    _underAttackSpeedCoefficient = 1;
    TryToStopAgent();
}

void NPCAgent::MoveTo(NPCNavigationTarget targetType, engine::Object& point) {
    SetOff(targetType, point, _settings->GetMoveSpeed(targetType));
    _moveRoutine = StartRoutine(MoveRoutine());
}

void NPCAgent::SetOff(NPCNavigationTarget targetType, engine::Object& target, float speed) {
    _targetType = targetType;
    _isMoving = true;
    _target = target;
    StopMoveRoutine();
    // The turn begun by StopMove may still be running and would compete with the agent for the
    // rotation.
    engine::tween::Kill(Owner());
    _agent->SetEnabled(true);
    _agent->SetStopped(false);
    _agent->SetDestination(target.Position());
    _agent->SetSpeed(_underAttackSpeedCoefficient * speed);
    _agent->SetAngularSpeed(_settings->RotationSpeed);
}

// Squared, and so are the settings compared with it: a DistanceToAttack of 4 means a reach of 2.
float NPCAgent::SqrDistanceToTarget() const {
    const engine::Vec3 offset = _target->Position() - Owner().Position();
    return glm::dot(offset, offset);
}

engine::Routine NPCAgent::MoveRoutine() {
    while (true) {
        if (!_target) co_return;
        if (SqrDistanceToTarget() > _settings->MovePrecision || _isAttackPlayer) {
            _agent->SetDestination(_target->Position());
            co_await engine::Seconds(_settings->UpdateTargetCooldown);
            continue;
        }
        // Comes before the event: run after it, it would undo a new walk begun by a listener.
        StopMove();
        OnReachDestination.Raise(_targetType);
        co_return;
    }
}

// Needs a live target, which MoveRoutine has just checked. Only the target's yaw is taken, so the
// NPC ends upright, facing the way the point faces.
void NPCAgent::StopMove() {
    _isMoving = false;
    _isAttackPlayer = false;
    TryToStopAgent();
    const float yaw = _target->Euler().y;
    engine::tween::Rotate(Owner(), {0, yaw, 0}, GlobalConstants::AnimationDuration05).SetEase(engine::Ease::Linear);
}

void NPCAgent::TryToStopAgent() {
    if (!_agent->IsEnabled()) return;
    _agent->SetStopped(true);
    _agent->SetEnabled(false);
}

void NPCAgent::AttackPlayer() {
    _isAttackPlayer = true;
    StopMoveRoutine();
    _moveRoutine = StartRoutine(AttackRoutine());
}

engine::Routine NPCAgent::AttackRoutine() {
    const engine::Handle<PlayerManager> player = PlayerManager::Instance();
    if (!player) co_return;
    engine::Object& playerObject = player->Owner();
    // SetOff stops _moveRoutine, yet not this routine: it runs inside StartRoutine up to its first
    // wait, before AttackPlayer stores the new handle. A co_await above this line would break
    // that.
    SetOff(NPCNavigationTarget::Player, playerObject, _settings->AttackMoveSpeed);
    while (_isAttackPlayer && player) {
        _agent->SetDestination(playerObject.Position());
        if (SqrDistanceToTarget() <= _settings->DistanceToAttack) {
            // The agent stays on at speed 0, so the chase resumes by setting the speed alone.
            _agent->SetSpeed(0);
            if (!_isAttackSignalSended) {
                _isAttackSignalSended = true;
                OnReadyToAttack.Raise();
                StopLookRoutine();
                _lookRoutine = StartRoutine(LookAtPlayerRoutine());
            }
        } else {
            // The flag allows one OnReadyToAttack for each approach, and a break only after such a
            // signal.
            if (_isAttackSignalSended) OnBreakAttackDistance.Raise();
            _isAttackSignalSended = false;
            _agent->SetSpeed(_underAttackSpeedCoefficient * _settings->AttackMoveSpeed);
            StopLookRoutine();
        }
        co_await engine::Seconds(_settings->UpdateAttackCooldown);
    }
}

engine::Routine NPCAgent::LookAtPlayerRoutine() {
    while (_isAttackPlayer && _target) {
        Owner().LookAt(_target->Position());
        Owner().SetLocalEuler({0, Owner().LocalEuler().y, 0});
        co_await engine::NextFrame();
    }
}

void NPCAgent::TryToMoveAway() {
    // With a coefficient of 0.5 a speed of 3 drops to 1.5 until RestoreSpeed. SetOff applies it
    // too, so a walk begun meanwhile is also slowed.
    _underAttackSpeedCoefficient = _settings->UnderAttackSpeedCoef;
    _agent->SetSpeed(_underAttackSpeedCoefficient * _settings->GetMoveSpeed(_targetType));
    StartRoutine(RestoreSpeed());
}

engine::Routine NPCAgent::RestoreSpeed() {
    co_await engine::Seconds(_settings->MoveAwayDuration);
    _underAttackSpeedCoefficient = 1;
    _agent->SetSpeed(_settings->GetMoveSpeed(_targetType));
}

void NPCAgent::OnDeath() {
    _isMoving = false;
    _isAttackPlayer = false;
    TryToStopAgent();
    StopLookRoutine();
    StopMoveRoutine();
}

} // namespace sequora
