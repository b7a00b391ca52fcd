#pragma once

#include "engine/scene/behaviour.h"
#include "npc/npc_navigation_target.h"
#include "zones/camp/camp_types.h"
#include "zones/zone_types.h"

#include <optional>

namespace engine {
class Animator;
}

namespace sequora {

class NPC;
class NPCMeshHandler;
struct NPCAnimationSettingsSO;

/// Chooses what an NPC's body and face play, by its health and by what it is doing, and turns its head to the player.
class NPCAnimator final : public engine::Behaviour {
public:
    static NPCAnimator& Build(engine::Object& object, NPC& npc);

    /// Takes over a new body, and forgets the last life.
    void Create(NPCMeshHandler& body);

    void Set(ZoneTargetPointAnimationType pose);
    /// Someone seated stands up first.
    void SetIdle();
    /// A walk by the NPC's state of health; it cancels a stand-up or a vaccine reaction still under way.
    void Walk();
    void SetCampAnimationState(CampLivingHouseAnimationTypes pose);
    /// Moves the lips for a moment, as a phrase is said.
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

    bool IsSitting() const { return _isSitting; }
    bool HasBribe() const { return _hasBribe; }
    bool IsNeckTurned() const { return _updateNeckActive; }
    float CheckPoseWeight() const { return _checkPoseWeight; }

private:
    void OnDisable() override;
    void LateUpdate() override;

    void Idle();
    void SetSit();
    void SetAnimatorState(int number);
    void SetFaceAnimatorState(int number);
    void SetFaceByHealth();
    void SetCheckPoseWeight(float weight);
    void CancelPendingIdle();
    int IdleNumber() const;
    int MoveNumber() const;
    int FaceNumber() const;

    engine::Routine StandUp();
    engine::Routine ReactToVaccine();
    engine::Routine HoldCheckPose();

    float SqrDistanceToCamera() const;
    void UpdateNeck(float seconds);

    const NPCAnimationSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<NPC> _npc;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Object> _neck;

    engine::RoutineHandle _checkZoneLayerRoutine;
    /// A stand-up or a vaccine reaction, which ends in an idle.
    engine::RoutineHandle _pendingIdle;
    engine::Vec3 _currentNeckAngle{0};
    float _checkPoseWeight = 0;
    bool _isNeckAlive = false;
    bool _updateNeckActive = false;
    bool _isSitting = false;
    /// The vaccine holds the neck still for as long as its reaction plays.
    bool _isReactingToVaccine = false;
    bool _isInCamp = false;
    bool _isInCampAndNeckNotActive = false;
    bool _hasBribe = false;
};

} // namespace sequora
