#pragma once

#include "engine/scene/behaviour.h"
#include "npc/npc_navigation_target.h"

namespace engine {
class NavAgent;
}

namespace sequora {

class NPC;
struct NPCMovementSettingsSO;

/// Walks an NPC to a point, or after the player. It looks at its progress a few times a second.
class NPCAgent final : public engine::Behaviour {
public:
    engine::Event<NPCNavigationTarget> OnReachDestination;
    /// The chase has come within striking distance.
    engine::Event<> OnReadyToAttack;
    /// The player has got out of it again.
    engine::Event<> OnBreakAttackDistance;

    static NPCAgent& Build(engine::Object& object, engine::NavAgent& agent);

    /// Forgets the last life.
    void Create();
    /// If the point is already within reach, the arrival is reported inside this call.
    void MoveTo(NPCNavigationTarget targetType, engine::Object& point);
    /// Chases the player until death.
    void AttackPlayer();
    /// Reels from a hit for a moment.
    void TryToMoveAway();
    /// Leaves the navigation mesh, and the object's pose to the game.
    void TryToStopAgent();
    void OnDeath();

    bool IsMoving() const { return _isMoving; }
    bool IsAttackPlayer() const { return _isAttackPlayer; }
    /// The speed factor that a hit leaves for a moment; 1 otherwise.
    float SpeedCoefficient() const { return _underAttackSpeedCoefficient; }

private:
    void SetOff(NPCNavigationTarget targetType, engine::Object& target, float speed);
    void StopMove();
    float SqrDistanceToTarget() const;
    void StopMoveRoutine() { _moveRoutine.Stop(); }
    void StopLookRoutine() { _lookRoutine.Stop(); }

    engine::Routine MoveRoutine();
    engine::Routine AttackRoutine();
    engine::Routine LookAtPlayerRoutine();
    engine::Routine RestoreSpeed();

    const NPCMovementSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::NavAgent> _agent;
    engine::Handle<engine::Object> _target;
    NPCNavigationTarget _targetType = NPCNavigationTarget::QueuePoint;
    engine::RoutineHandle _moveRoutine;
    engine::RoutineHandle _lookRoutine;
    float _underAttackSpeedCoefficient = 1;
    bool _isMoving = false;
    bool _isAttackPlayer = false;
    bool _isAttackSignalSended = false;
};

} // namespace sequora
