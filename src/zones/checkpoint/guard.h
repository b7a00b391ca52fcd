#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class AudioSource;
class JsonIn;
class LineRenderer;
class ParticleSystem;
} // namespace engine

namespace sequora {

class NPC;

/// settings/zones/guard.json: how the guard takes aim. Angles are degrees, times seconds.
struct GuardSettings {
    /// The start of the laser's sweep, off the target about the aim's own x and y axes, either way.
    engine::Vec2 OffsetXRange{4, 10};
    engine::Vec2 OffsetYRange{4, 10};
    float AimTime = 2;
    float ShotTime = 0.3f;
    float ShotImpulse = 40;
    float RayLength = 50;
    ENGINE_FIELDS(OffsetXRange, OffsetYRange, AimTime, ShotTime, ShotImpulse, RayLength)

    static const GuardSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The guard at the checkpoint. Called by the player's health when an NPC keeps hitting the player, he turns to the
/// attacker, sweeps a laser onto its neck, tracks it a moment and shoots it dead.
class Guard final : public engine::Behaviour {
public:
    /// After each shot.
    static inline engine::Event<> OnGuardKillNPC;

    static Guard& Build(engine::Object& object);

    bool IsLineShown() const;
    engine::Vec3 LineEnd() const;
    /// The aim's offset from the target, in degrees, `seconds` into the sweep.
    static engine::Vec2 AimOffset(engine::Vec2 start, float seconds, float aimTime);

private:
    void OnEnable() override;
    void OnNeedAssistance(NPC& attacker);
    engine::Routine AimAssistanceRoutine();
    /// False once the target is gone, dead or no longer attacking: the line is turned off and the shot is not taken.
    bool IsTargetThere();
    void CastRay();
    void Shoot();
    static float RandomOffset(engine::Vec2 range);

    const GuardSettings* _settings = nullptr;
    engine::Handle<engine::Object> _rotateTransform;
    engine::Handle<engine::LineRenderer> _lineRenderer;
    engine::Handle<engine::Object> _lineRendererRay;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::AudioClip _shotAudioClip = "weapons/guard_shot";
    engine::Template<engine::ParticleSystem> _hitBloodFx;
    engine::Handle<NPC> _targetNPC;
    engine::Handle<engine::Object> _targetTransform;
};

} // namespace sequora
