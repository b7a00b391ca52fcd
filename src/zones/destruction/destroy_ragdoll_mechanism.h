#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Collider;
} // namespace engine

namespace sequora {

class NPC;

/// A machine at the bottom of the destruction pit that disposes of the corpses of one run. Between runs it idles
/// with its own hum and look; a run plays its sequence, hands the corpses over through OnDestroyNPC and then clears
/// IsActiveProccess, upon which the pit closes. Delays and movements run on game time, so a pause holds a run.
class DestroyRagdollMechanism : public engine::Behaviour {
public:
    /// With the handles taken when the corpses went in, so that one which has been released since is left alone.
    static inline engine::Event<const std::vector<engine::Handle<NPC>>&> OnDestroyNPC;

    /// Starts a run on a copy of `npcs`: each corpse is stilled and brought, over `GatherTime`, to where the machine
    /// works, whether it fell there or hangs over the mouth's edge.
    virtual void Activate(const std::vector<engine::Handle<NPC>>& npcs);
    static constexpr float GatherTime = 0.5f;
    /// Where the corpses of a run lie while the machine works, from its object; the first corpse's hips are there,
    /// and any others lie on top.
    engine::Vec3 WorkSpot() const { return _workSpot; }
    /// Back to idle: the contact trigger off, the idle loop and effect on, no corpses.
    void Prepare();
    /// Fills in the corpses ahead of a run, unless it already knows as many.
    void UpdateNPCList(const std::vector<engine::Handle<NPC>>& npcs);
    bool IsActiveProccess() const { return _isActiveProccess; }
    const std::vector<engine::Handle<NPC>>& NPCs() const { return _npc; }

protected:
    /// Builds the parts that every machine has, on `object`: the contact trigger (`size` at `center`), the two
    /// sources and the animator of `controller`, whose idle state is "Idle" and whose flag is "Active".
    void SetUp(std::string_view controller, engine::Vec3 size, engine::Vec3 center, engine::AudioClip idleClip,
               engine::AudioClip activeClip, engine::AudioClip touchClip);

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override {}
    /// The first body part that touches the running machine. The base sets the active flag.
    virtual void OnTouchNPC();
    void PlayActiveSound();
    /// Hands the corpses over, then forgets them.
    void ClearNPC();
    void OnEnterPause();
    void OnExitPause();
    void UpdateSound();

    void SetActiveFlag(bool isActive);
    void PlayIdleState();
    /// An effect that plays once and goes 5 s later.
    engine::ParticleSystem& SpawnOneShotFx(const engine::ParticleLook& look, engine::Object& parent,
                                           engine::Vec3 localPosition = {});
    /// The corpses of the run that still have a body.
    std::vector<NPC*> LiveCorpses() const;
    /// Stills the corpse and brings it to the work spot, `layer` corpses up, lying along the machine's Z.
    void Gather(NPC& npc, int layer);

    engine::Handle<engine::ParticleSystem> _idleFx;
    engine::Handle<engine::ParticleSystem> _activeFx;
    engine::Handle<engine::Collider> _triggerCollider;
    engine::Handle<engine::Animator> _animator;
    std::string _animatorIdleState = "Idle";
    std::string _animatorActiveFlag = "Active";
    engine::Handle<engine::AudioSource> _loopedSource;
    engine::AudioClip _loopedIdleClip;
    engine::AudioClip _loopedActiveClip;
    engine::Handle<engine::AudioSource> _playedSource;
    engine::AudioClip _activeClip;

    std::vector<engine::Handle<NPC>> _npc;
    engine::Vec3 _workSpot{0};
    bool _isGathering = false;
    bool _hasNPC = false;
    bool _isActiveProccess = false;

private:
    void PlayLoop(const engine::AudioClip& clip);
};

/// Two jaws that press the corpses; the press clip's moments drive the run, and its last one ends it.
class Vises final : public DestroyRagdollMechanism {
public:
    static Vises& Build(engine::Object& object);
    void Activate(const std::vector<engine::Handle<NPC>>& npcs) override;

private:
    void OnEnable() override;
    void OnClipEvent(std::string_view name);
    void OnTimeToDisableRagdoll();
    void OnTimeToSpawnFX();
    void OnTimeToClearNPC();
    void OnFinishViseProccess();

    engine::ParticleLook _viseFxDefault;
    engine::ParticleLook _viseFxBloody;
    engine::Handle<engine::Object> _fxPoint;
};

/// Drums that take in the corpses as they are lowered between them.
class Shredder final : public DestroyRagdollMechanism {
public:
    static Shredder& Build(engine::Object& object);
    void Activate(const std::vector<engine::Handle<NPC>>& npcs) override;

private:
    void OnTouchNPC() override;
    void OnTimeToSpawnFX();
    void Finish();

    engine::ParticleLook _fxDefault;
    engine::ParticleLook _fxBloody;
    engine::Handle<engine::Object> _pointToSpawnFx;
    float _moveDownHeight = 1.6f;
    float _moveDownDuration = 3.5f;
    float _showFxDelay = 0.6f;
    bool _isNpcCatched = false;
};

/// A bath of acid that the corpses sink into, fuming.
class AcidTank final : public DestroyRagdollMechanism {
public:
    static AcidTank& Build(engine::Object& object);
    void Activate(const std::vector<engine::Handle<NPC>>& npcs) override;

private:
    void OnTouchNPC() override;
    void SpawnFx(NPC& npc);
    void Finish();

    engine::ParticleLook _fxTemplate;
    /// Holds a corpse up until the run begins.
    engine::Handle<engine::Collider> _surface;
    float _moveDownHeight = 1.4f;
    float _moveDownDuration = 5;
    float _showFxDelay = 0.3f;
    float _disableRagdollDelay = 1;
    float _enableAnimatorDelay = 3;
    std::vector<engine::Handle<engine::ParticleSystem>> _fxs;
    bool _isNpcCatched = false;
};

/// Burners that burn the corpses for a fixed time.
class Furnace final : public DestroyRagdollMechanism {
public:
    static Furnace& Build(engine::Object& object);
    void Activate(const std::vector<engine::Handle<NPC>>& npcs) override;

private:
    void OnTouchNPC() override;
    void Finish();

    float _fireDuration = 5;
    float _enableAnimatorDelay = 3;
    float _disableAnimatorDelay = 3;
    bool _isNpcCatched = false;
};

} // namespace sequora
