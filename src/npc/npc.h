#pragma once

#include "combat/hittable.h"
#include "engine/scene/behaviour.h"
#include "foundation/global_constants.h"
#include "npc/npc_navigation_target.h"
#include "npc/npc_save_data.h"

#include <memory>

namespace engine {
class Collider;
}

namespace sequora {

namespace Sound {
class TimedSoundPlayer;
}
class SoundController;
class NPCAgent;
class NPCAnimator;
class NPCBaggage;
class NPCBribe;
class NPCLungs;
class NPCHealth;
class NPCInfo;
class NPCInspection;
class NPCMeshHandler;
class NPCThought;
struct BribeData;
struct ClothesData;
struct NPCAttackSettingsSO;
struct NPCMeshSettingsSO;

/// One person at the post. It owns the saved record, and turns each step of a life (arrival, decision, attack,
/// death) into calls on its parts. NPCs are pooled: whoever keeps one across frames asks Handle::IsSameLife.
class NPC final : public engine::Behaviour, public IHittable {
public:
    /// With the zone that the player chose, and whether this was a re-check.
    static inline engine::Event<NPC&, ZoneTypes, bool> OnInspection;
    static inline engine::Event<NPC&, NPCNavigationTarget> OnReachDestinationEvent;
    static inline engine::Event<NPC&> OnDeath;
    static inline engine::Event<NPC&> OnStartAttackPlayer;
    /// A corpse has lain through the night.
    static inline engine::Event<NPC&> OnTryToRemoveNPCOnNewDay;

    /// With the point walked to.
    engine::Event<NPCNavigationTarget, engine::Object&> OnStartMoving;

    static NPC& Build(engine::Object& object);

    // Coming into the world

    /// Begins a new life in that body, with a new identity and nothing left of the last.
    void Create(const NPCMeshSettingsSO& body);
    /// After Create with the record's body: becomes the saved NPC, and from now on works on that very record.
    void Load(std::shared_ptr<NPCSaveData> record);
    void SetHealth(HealthStatusData health);
    void SetBaggage(NPCBaggageSaveData baggage);
    void SetBribe(const BribeData& bribe);
    void SetClothes(const ClothesData& clothes);
    void SetLocation(ZoneTypes zone, int pointNumber) { _saveData->Location = {zone, pointNumber}; }

    // Moving

    /// Stands there at once. The offsets are along, and about, the world's axes.
    void SetStartPoint(const engine::Object& point, engine::Vec3 positionOffset = {}, engine::Vec3 rotationOffset = {});
    /// If the point is already within reach, the arrival is reported inside this call.
    void MoveTo(NPCNavigationTarget target, engine::Object& point);
    /// Settles exactly onto the point, and takes the pose.
    void ReachIdlePoint(const engine::Object& point, ZoneTargetPointAnimationType pose);
    void SetAnimatorState(ZoneTargetPointAnimationType pose);

    // What happens to it

    /// The player's decision. An infected NPC may turn on the player a moment later.
    void OnInspectionCompleted(ZoneTypes decision);
    void TryToAttackPlayer(ZoneTypes decision);
    /// One night of illness.
    void ProccessHealthEvolution();
    void SetZombieState();
    /// It has reached its place in the Sequora zone; it may be called back only from a clean one.
    void OnEnterSequoraZone(bool isZoneContaminated);
    void SetInjectedState();
    /// The cure takes hold part of the way through the reaction.
    void SetVaccinedState();
    void OnCollectBribe();
    /// A mechanism has taken the corpse, so the player may no longer grab it.
    void OnStartDestroyProccess() { _isInDestroyProccess = true; }
    /// Destroys the body. NPCManager::ReleaseNPC is how an NPC leaves the world.
    void Remove();

    // As a target

    /// Any hit kills someone who is not infected, or who is still waiting or being inspected.
    bool IsFatalHit(const engine::Collider& collider, float damageCoefficient) const override;
    void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) override;
    void TryToAffectHit(engine::Collider& collider, engine::Vec3 direction, float damageCoefficient) override;
    void Kill(bool withRagdoll) override;
    /// The occupants of the Sequora zone are out of reach.
    bool IsImmutable() const override;
    bool IsDead() const override { return _isDead; }
    bool IsHeadShot(const engine::Collider& collider) const override;
    HittableKind Kind() const override { return HittableKind::NPC; }
    /// Keeps an arrow that pins the body, to free it when the body is carried and give it back when it goes.
    void TryToAddProjectile(Projectile& projectile) override;

    // Its record and its parts

    NPCSaveData& Data() const { return *_saveData; }
    /// The same record, brought up to date for the save.
    std::shared_ptr<NPCSaveData> GetSaveData();
    NPCMeshHandler& MeshHandler() const { return *_meshHandler; }
    NPCBaggage& Baggage() const { return *_baggage; }
    engine::Handle<NPCLungs> Lungs() const { return _lungs; }
    const NPCMeshSettingsSO& MeshSettings() const { return *_meshSettings; }
    NPCHealth& Health() const { return *_health; }
    NPCInfo& Info() const { return *_info; }
    NPCInspection& Inspection() const { return *_inspection; }
    NPCThought& Thought() const { return *_thought; }
    NPCAnimator& Animator() const { return *_animator; }
    NPCAgent& Agent() const { return *_agent; }

    bool IsMoving() const;
    /// It is attacking the player.
    bool IsAttacked() const { return _isInAttackState; }
    bool IsInDestroyProccess() const { return _isInDestroyProccess; }
    float HealthPoints() const { return _healthPoints; }
    float ArmorPoints() const { return _armorPoints; }

    bool IsHealthy() const { return Data().Health->IsHealthy(); }
    bool IsSuspicious() const { return Data().Health->IsSuspicious(); }
    bool IsSuspiciousHealthy() const { return Data().Health->IsSuspiciousHealthy(); }
    bool IsSuspiciousInfected() const { return Data().Health->IsSuspiciousInfected(); }
    bool IsInfected() const { return Data().Health->IsInfected(); }
    bool IsZombie() const { return Data().Health->IsZombie(); }
    /// Infected, a zombie, or about to be infected.
    bool IsSick() const { return IsInfected() || IsZombie() || IsSuspiciousInfected(); }
    bool IsInjected() const { return Data().Health->IsInjectSyringe; }
    bool NotInjectedYet() const { return !IsInjected(); }
    bool IsVaccined() const { return Data().Health->IsInjectVaccine; }
    bool NotVaccinedYet() const { return !IsVaccined(); }

private:
    void OnEnable() override;
    void OnNewDay();
    void OnLaunchBossFightMode();

    void ResetLife();
    void OnReachDestination(NPCNavigationTarget target);
    void StandForInspection(NPCNavigationTarget spot);
    void SettleInCamp();
    void AttackPlayer();
    bool IsIn(ZoneTypes zone) const { return Data().Location.Zone == zone; }
    float DamageAt(const engine::Collider& collider, float damageCoefficient) const;
    engine::Routine RollForAttack(ZoneTypes decision, float seconds);
    engine::Routine TakeVaccine(float seconds);
    /// A zombie, or one who has turned on the player, moans now and then; anyone else keeps quiet.
    void UpdateVoice();

    const NPCAttackSettingsSO* _attackSettings = nullptr; ///< Lives as long as the world.
    engine::Handle<NPCAgent> _agent;
    engine::Handle<NPCAnimator> _animator;
    engine::Handle<NPCHealth> _health;
    engine::Handle<NPCInfo> _info;
    engine::Handle<NPCInspection> _inspection;
    engine::Handle<NPCBaggage> _baggage;
    engine::Handle<NPCBribe> _bribe;
    /// Made with each body.
    engine::Handle<NPCLungs> _lungs;
    engine::Handle<NPCThought> _thought;
    engine::Handle<SoundController> _voice;
    engine::Handle<Sound::TimedSoundPlayer> _moans;
    /// The upright capsule that blocks the player and opens doors. It leaves the head free to be looked at.
    engine::Handle<engine::Collider> _walkerCollider;
    std::vector<engine::Handle<Projectile>> _projectiles;

    engine::Handle<NPCMeshHandler> _meshHandler;
    const NPCMeshSettingsSO* _meshSettings = nullptr; ///< Lives as long as the world.
    std::shared_ptr<NPCSaveData> _saveData = std::make_shared<NPCSaveData>();
    engine::RoutineHandle _attackRoll;
    engine::RoutineHandle _vaccine;
    float _healthPoints = GlobalConstants::FullHP;
    float _armorPoints = 0;
    bool _isDead = false;
    bool _isInAttackState = false;
    bool _isInDestroyProccess = false;
};

} // namespace sequora
