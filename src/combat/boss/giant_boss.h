#pragma once

#include "combat/boss/boss.h"

namespace engine {
class ParticleSystem;
}

namespace sequora {

enum class GiantBossBehaviourStates { Idle, Prepare, Attack, Death };

/// The ground that one attack strikes: marked while the giant winds up, struck at the blow. Only the zone of the
/// attack under way has its trigger on, and any zone reports the player to the giant.
class GiantBossAttackZone final : public engine::Behaviour {
public:
    static inline engine::Event<> OnPlayerEnterAttackZone;
    static inline engine::Event<> OnPlayerExitAttackZone;

    GiantBossAttackZone(engine::Collider& collider, engine::Object& mark, engine::ParticleSystem& prepareFx,
                        engine::ParticleSystem& attackFx);

    void OnPrepare();
    void OnStartAttack();
    void OnFinishAttack();
    bool IsMarked() const;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::Object> _mark;
    engine::Handle<engine::ParticleSystem> _prepareFx;
    engine::Handle<engine::ParticleSystem> _attackFx;
};

/// The giant's voice: its arrival, a growl before each attack, the blow, the grunt of a hit, and its fall.
class GiantBossAudio final : public BossAudio {
public:
    struct Clips {
        engine::AudioClip Spawn = "giant/spawn";
        engine::AudioClips Prepare = engine::AudioClip::Variants("giant/prepare");
        engine::AudioClips HitFlesh = engine::AudioClip::Variants("giant/flesh");
        engine::AudioClips HitArgh = engine::AudioClip::Variants("giant/argh");
        /// By attack number, from 1.
        engine::AudioClips Attack = engine::AudioClip::Variants("giant/attack");
        engine::AudioClip Death = "giant/death";
    };

    GiantBossAudio(engine::AudioSource& source, Clips clips);

    void Initialize();
    void OnHit();
    void OnPrepareSignal(int number);
    void OnAttackSignal(int number);
    void OnDeath();

private:
    static const engine::AudioClip& Next(const engine::AudioClips& clips, int& number);

    Clips _clips;
    int _hitSoundNumber = 0;
    int _fleshSoundNumber = 0;
    int _growlSoundNumber = 0;
};

/// A boss that stands its ground: it turns to the player, rests, marks the ground of its next blow, and strikes
/// whoever is still inside, each attack in turn from a random first one.
class GiantBoss final : public Boss {
public:
    static GiantBoss& Build(engine::Object& object);

    GiantBossBehaviourStates Behaviour() const { return _behaviour; }
    int AttackNumber() const { return _attackAnimationNumber; }
    const GiantBossSettingsSO& GiantSettings() const { return *_settings; }
    GiantBossAttackZone& Zone(int attackNumber) const { return *_attackZones.at(attackNumber - 1); }
    bool IsPlayerInZone() const { return _isPlayerInZone; }

    void Initialize(int bossNumber, std::string_view name, float coefficient, float lastHealth,
                    float lastArmor) override;
    void StartFight() override;
    void TryToAffectHit(engine::Collider& collider, engine::Vec3 direction, float damage) override;
    void Kill(bool withRagdoll) override;
    void GrowlSignal() override;
    void AttackSignal() override;
    void FinishAttackSignal() override;

private:
    void OnEnable() override;
    engine::Routine AttackRoutine();
    engine::Routine WatchForPlayer();
    void PrepareForAttack();
    void StartAttack();
    void SmoothRotateToPlayer();

    const GiantBossSettingsSO* _settings = nullptr;
    engine::Handle<GiantBossAudio> _audio;
    std::vector<engine::Handle<GiantBossAttackZone>> _attackZones;
    engine::RoutineHandle _watchPlayerRoutine;
    engine::RoutineHandle _attackRoutine;
    engine::Handle<engine::Object> _target;
    /// What stops the player walking into it; the fallen body needs none.
    engine::Handle<engine::Collider> _bulk;
    GiantBossBehaviourStates _behaviour = GiantBossBehaviourStates::Idle;
    float _idleTimer = 0;
    float _prepareTimer = 0;
    float _currentAngleY = 180;
    float _targetAngleY = 180;
    int _attackAnimationNumber = 1;
};

} // namespace sequora
