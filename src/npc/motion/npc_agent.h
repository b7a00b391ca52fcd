#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"
#include "npc/npc_navigation_target.h"

namespace engine {
class NavAgent;
}

namespace sequora {

class NPC;

/// Walks an NPC to a point, or after the player. It looks at its progress a few times a second.
class NPCAgent final : public engine::Behaviour {
public:
    engine::Event<NPCNavigationTarget> OnReachDestination;
    /// The chase has come within striking distance.
    engine::Event<> OnReadyToAttack;
    /// The player has got out of it again.
    engine::Event<> OnBreakAttackDistance;

    static NPCAgent& Build(engine::Object& object, NPC& npc);

    /// Forgets the last life.
    void Create();
    /// Chases the player until death.
    void AttackPlayer();
    /// Reels from a hit for a moment.
    void TryToMoveAway();
    /// Leaves the navigation mesh, and the object's pose to the game.
    void TryToStopAgent();
    void OnDeath();

    bool IsMoving() const { return _isMoving; }
    bool IsAttackPlayer() const { return _isAttackPlayer; }

private:
    void OnEnable() override;

    void MoveTo(NPCNavigationTarget targetType, engine::Object& point);
    void SetOff(NPCNavigationTarget targetType, engine::Object& target);
    void StopMove();
    void SetSpeedCoefficient(float coefficient);
    void ApplySpeed();
    float SqrDistanceToTarget() const;

    engine::Routine MoveRoutine();
    engine::Routine AttackRoutine();
    engine::Routine LookAtPlayerRoutine();
    void StandAndStrike();
    void Pursue();

    engine::Handle<NPC> _npc;
    engine::Handle<engine::NavAgent> _agent;

    engine::Handle<engine::Object> _target;
    NPCNavigationTarget _targetType = NPCNavigationTarget::QueuePoint;
    engine::RoutineHandle _moveRoutine;
    engine::RoutineHandle _lookRoutine;
    engine::Tween _finalTurn;
    float _underAttackSpeedCoefficient = 1;
    bool _isMoving = false;
    bool _isAttackPlayer = false;
    bool _isAttackSignalSended = false;
};

} // namespace sequora
