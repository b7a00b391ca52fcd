#pragma once

#include "combat/hittable.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class NavAgent;
class RigidBody;
} // namespace engine

namespace sequora {

class BoneReactions;
struct BossSettingsSO;
struct GiantBossSettingsSO;

/// Tells the fight panel of the boss's name and how much of it is left.
class BossView final : public engine::Behaviour {
public:
    static inline engine::Event<std::string_view> OnInitializeBoss;
    /// Health and armour as shares of what the boss started with.
    static inline engine::Event<float, float> OnUpdateBossHealth;

    void Initialize(float health, float armor, std::string_view name);
    void UpdateHealth(float health, float armor) const;

private:
    float _startHealth = 1;
    float _startArmor = 1;
};

/// A boss's body: a ragdoll that stays stiff while it lives, the bone damage table, the head, and the flinch of a
/// hit bone over the animation.
class BossMeshHandler final : public engine::Behaviour {
public:
    BossMeshHandler(const GiantBossSettingsSO& settings, engine::Animator& animator, BoneReactions& reactions);

    /// Gives every bone collider of the figure below `figure` a body, listing each once, however often it is asked.
    void FindRagdoll(engine::Object& figure);
    /// Takes the ragdoll off for good: every listed collider, body and joint, and the scanner's mark on each bone,
    /// stop, the bones lose their tag and the lists are emptied; the bones stay, for the animation.
    void DeleteRagdoll();
    std::size_t RagdollSize() const { return _ragdollRb.size(); }

    bool IsHeadShot(const engine::Collider& collider) const { return _headCollider == &collider; }
    float GetBoneDamage(std::string_view boneName) const;
    bool IsRagdollCollider(const engine::Collider& collider) const;
    void OnDamage(engine::Collider& collider);
    /// Loose for a few seconds, then frozen where it lies; a second throw before then starts the seconds anew.
    void EnableRagdoll();
    void DisableRagdoll();
    void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse);
    bool IsRagdollLoose() const { return _isLoose; }

private:
    void Start() override;

    const GiantBossSettingsSO& _settings;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<BoneReactions> _reactions;
    std::vector<engine::Handle<engine::RigidBody>> _ragdollRb;
    std::vector<engine::Handle<engine::Collider>> _ragdollCol;
    engine::Handle<engine::Collider> _headCollider;
    bool _isLoose = false;
};

/// A boss's legs over the navigation mesh. The giant stands where it arrives, so its agent is absent and none of
/// these is asked; a boss that walks would fill them in.
class BossAgent final : public engine::Behaviour {
public:
    explicit BossAgent(engine::NavAgent* agent = nullptr);

    void StartFight() {}
    void TryToMoveAway(engine::Vec3 /*direction*/) {}
    void OnDeath() {}
    bool HasLegs() const { return static_cast<bool>(_animator); }

private:
    /// The navigation agent; so named for what drives the legs.
    engine::Handle<engine::NavAgent> _animator;
};

/// One-shot sounds from the boss's body; silent while the Sound switch is off.
class BossAudio : public engine::Behaviour {
public:
    void Play(const engine::AudioClip& clip, float volume = 1) const;

protected:
    engine::Handle<engine::AudioSource> _source;
};

/// Base of every boss: health and armour, damage by bone with armour first, a ragdoll death, and the moments of its
/// animation that a kind of boss fills in.
class Boss : public engine::Behaviour, public IHittable {
public:
    /// An attack lands on the player, with its damage as a share of the player's health.
    static inline engine::Event<float> OnAttackAnimationSignal;
    static inline engine::Event<Boss&> OnDeath;

    engine::Object& Head() const { return *_headBone; }
    float HealthPoints() const { return _healthPoints; }
    float ArmorPoints() const { return _armorPoints; }
    int Level() const { return _bossNumber; }
    bool IsFightActive() const { return _isFightActive; }

    /// With the fight's number, the name, the strongest weapon's boss coefficient and the stored floors.
    virtual void Initialize(int bossNumber, std::string_view name, float coefficient, float lastHealth,
                            float lastArmor);
    virtual void StartFight();

    bool IsFatalHit(const engine::Collider& collider, float damage) const override;
    void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) override;
    void TryToAffectHit(engine::Collider& collider, engine::Vec3 direction, float damage) override;
    void Kill(bool withRagdoll) override;
    bool IsImmutable() const override { return !_isFightActive; }
    bool IsDead() const override { return _healthPoints == 0 && _armorPoints == 0; }
    bool IsHeadShot(const engine::Collider& collider) const override;
    HittableKind Kind() const override { return HittableKind::Boss; }

    // The moments of an attack animation.
    virtual void GrowlSignal() {}
    virtual void AttackSignal() {}
    virtual void FinishAttackSignal() {}

protected:
    Boss() = default;
    void SendPlayerDamage(float damage) { OnAttackAnimationSignal.Raise(damage); }
    void SetAnimationState(int number);
    float BoneDamage(const engine::Collider& collider, float damage) const;

    const BossSettingsSO* _bossSettings = nullptr;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<BossAgent> _agent;
    engine::Handle<BossView> _view;
    engine::Handle<BossMeshHandler> _meshHandler;
    engine::Handle<engine::Object> _headBone;
    float _healthPoints = 100;
    float _armorPoints = 0;
    int _bossNumber = 0;
    bool _isFightActive = false;
    bool _isPlayerInZone = false;
};

} // namespace sequora
