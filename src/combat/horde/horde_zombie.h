#pragma once

#include "combat/hittable.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class NavAgent;
} // namespace engine

namespace sequora {

namespace Sound {
class TimedSoundPlayer;
}
class SoundController;
struct HordeZombieSettingsSO;
class HordeZombie;

/// Where a zombie is sent in its walk mode: the player is the only place there is.
enum class HordeNavigationTarget { Player };

/// Runs the zombie at the player over the navigation mesh and says when the player is within reach.
class HordeZombieAgent final : public engine::Behaviour {
public:
    engine::Event<> OnReadyToAttack;
    engine::Event<> OnBreakAttackDistance;
    /// The walk mode has brought it to its point.
    engine::Event<HordeNavigationTarget> OnReachDestination;

    HordeZombieAgent(const HordeZombieSettingsSO& settings, engine::NavAgent& agent);

    bool IsMoving() const { return _isMoving; }
    bool IsAttackPlayer() const { return _isAttackPlayer; }

    void Spawn();
    /// Starts the chase again, leaving any walk.
    void AttackPlayer();
    /// The walk mode: to `point`, refreshed every few steps, until it stands there, turned as the point is; the horde
    /// never walks, but a fight that leads its zombies somewhere would.
    void MoveTo(HordeNavigationTarget type, engine::Object& point);
    /// With the squared horizontal distance to the player: far zombies steer round one another more cheaply.
    void UpdateAgent(float distance);
    /// Shoved along the ground by a hit; harder hits shove farther.
    void TryToMoveAway(engine::Vec3 direction, float impulse);
    void Pause();
    void Unpause();
    void Die();

private:
    void OnEnable() override;
    engine::Routine AttackRoutine();
    engine::Routine MoveRoutine();
    void StopMove();
    engine::Routine LookAtPlayerRoutine();
    engine::Routine MoveAway(engine::Vec3 target, float seconds);
    float RandomSpeed() const;

    const HordeZombieSettingsSO& _settings;
    engine::Handle<engine::NavAgent> _agent;
    engine::Handle<engine::Object> _target;
    HordeNavigationTarget _targetType = HordeNavigationTarget::Player;
    engine::RoutineHandle _attackRoutine;
    engine::RoutineHandle _moveRoutine;
    engine::RoutineHandle _lookRoutine;
    engine::RoutineHandle _moveAwayRoutine;
    bool _isMoving = false;
    bool _isAttackPlayer = false;
    /// Survives the pool, so a zombie that died in reach and comes back far off plays its run at once.
    bool _isAttackSignalSended = false;
};

/// Plays the zombie's run, attack and death, and tells of the moment an attack lands.
class HordeZombieView final : public engine::Behaviour {
public:
    /// An attack lands; the player's health takes the horde's damage.
    static inline engine::Event<> OnAttackSignal;

    HordeZombieView(const HordeZombieSettingsSO& settings, engine::Animator& animator);

    void OnSpawn();
    void SetAnimatorState(int state);
    void OnReadyToAttack();
    void MoveToAttackPlayer();
    void OnBreakAttackDistance() { MoveToAttackPlayer(); }
    void OnHit();
    void OnDeath();
    void Pause();
    void Unpause();

private:
    void OnEnable() override;

    const HordeZombieSettingsSO& _settings;
    engine::Handle<engine::Animator> _animator;
};

/// One of the horde: pooled, spawned by the horde spawner, hurt by every weapon.
class HordeZombie final : public engine::Behaviour, public IHittable {
public:
    static inline engine::Event<HordeZombie&> OnDeath;
    /// Its walk has brought it where it was sent.
    static inline engine::Event<HordeZombie&, HordeNavigationTarget> OnReachDestinationEvent;
    /// Sends it walking to a point; its agent hears this.
    engine::Event<HordeNavigationTarget, engine::Object&> OnStartMoving;

    /// `model` is a person of the cast, such as "horde_zombie_1".
    static HordeZombie& Build(engine::Object& object, std::string_view model);

    /// Where the death effect goes.
    engine::Object& PointToSpawnFX() const { return *_pointToSpawnFx; }
    HordeZombieAgent& Agent() const { return *_agent; }
    float Health() const { return _health; }
    bool IsAlive() const { return _isAlive; }

    void Spawn(engine::Vec3 position, float health);
    void UpdateAgent(float distance);
    /// One of the few nearest the player: it shows its eyes, casts a shadow and may draw its finer level; the others
    /// draw no finer than their coarse level, as most of them stand behind the nearest.
    void SetIsNear(bool isNear);
    bool IsNear() const { return _isNear; }
    void Pause();
    void Unpause();

    bool IsFatalHit(const engine::Collider& collider, float damage) const override;
    void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) override;
    void TryToAffectHit(engine::Collider& collider, engine::Vec3 direction, float damage) override;
    void Kill(bool withRagdoll) override;
    bool IsImmutable() const override { return !_isAlive; }
    bool IsDead() const override { return !_isAlive; }
    bool IsHeadShot(const engine::Collider&) const override { return false; }
    HittableKind Kind() const override { return HittableKind::HordeZombie; }

private:
    void OnEnable() override;

    engine::Handle<HordeZombieView> _view;
    engine::Handle<HordeZombieAgent> _agent;
    engine::Handle<SoundController> _voice;
    engine::Handle<Sound::TimedSoundPlayer> _moans;
    std::vector<engine::Handle<engine::Collider>> _colliders;
    engine::Handle<engine::Object> _pointToSpawnFx;
    std::vector<engine::Handle<engine::MeshRenderer>> _eyes;
    std::vector<engine::Handle<engine::MeshRenderer>> _shadowCasters;
    std::vector<engine::Handle<engine::MeshRenderer>> _renderers;
    /// The finest levels of detail that the nearest and the others draw. A person's last level is only its shadow's
    /// outline, too coarse for a crowd that may stand a few metres away.
    static constexpr int FinestNearLevel = 1;
    static constexpr int FinestFarLevel = 2;
    float _health = 0;
    bool _isAlive = false;
    bool _isNear = false;
};

} // namespace sequora
