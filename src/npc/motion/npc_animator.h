#pragma once

#include "engine/scene/behaviour.h"
#include "npc/npc_navigation_target.h"
#include "zones/camp/camp_types.h"
#include "zones/zone_types.h"

namespace engine {
class Animator;
}

namespace sequora {

class NPC;
class NPCMeshHandler;

/// Chooses what an NPC's body and face play, by its health and by what it is doing, and turns its head to the player.
class NPCAnimator final : public engine::Behaviour {
public:
    static NPCAnimator& Build(engine::Object& object, NPC& npc);

    /// Takes over a new body, and forgets the last life.
    void Create(NPCMeshHandler& body);

    void Set(ZoneTargetPointAnimationType pose);
    /// Someone seated stands up first.
    void SetIdle();
    void SetCampAnimationState(CampLivingHouseAnimationTypes pose);
    /// Moves the lips for a moment.
    void Talk();

    /// Holds out the arms whenever the player is near. A bribe is offered only at the first check.
    void OnReachCheckZone(NPCNavigationTarget spot, bool hasBribe);
    void OnExitCheckZone();
    void TryToClearBribe();
    /// Returns the seconds that the reaction takes.
    float OnUseVaccine();

    void MoveToAttackPlayer();
    void OnReadyToAttack();
    void OnDeath();

    /// What pointers and rifles aim at.
    engine::Object& Neck() const { return *_neck; }

private:
    void OnEnable() override;
    void LateUpdate() override;

    void Walk();
    void Idle();
    void SetSit();
    void SetAnimatorState(int number);
    void SetFaceAnimatorState(int number);
    void SetFaceByHealth();
    void SetCheckPoseWeight(float weight);
    void CancelPendingIdle();

    engine::Routine StandUp();
    engine::Routine ReactToVaccine();
    engine::Routine HoldCheckPose();

    float SqrDistanceToCamera() const;
    engine::Vec3 NeckAngleToCamera() const;

    engine::Handle<NPC> _npc;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Object> _neck;

    engine::RoutineHandle _checkZoneLayerRoutine;
    /// A stand-up or a vaccine reaction, which ends in an idle.
    engine::RoutineHandle _pendingIdle;
    /// Empty while the neck is left to the clips.
    std::optional<engine::Vec3> _currentNeckAngle;
    float _checkPoseWeight = 0;
    bool _canTurnNeck = false;
    bool _isSitting = false;
    bool _isInCamp = false;
    bool _isInCampAndNeckNotActive = false;
    bool _hasBribe = false;
};

} // namespace sequora
