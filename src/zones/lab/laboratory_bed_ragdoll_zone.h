#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

#include <map>

namespace engine {
class AudioSource;
class ParticleSystem;
class Text;
} // namespace engine

namespace sequora {

class NPC;

/// The laboratory's table, which takes a zombie's corpse for research. A moment after the player lets go of a body,
/// the lid closes over the corpse lying there, the corpse is counted for the laboratory and taken away, and the lid
/// opens again. Any other corpse is refused with a warning over the table.
class LaboratoryBedRagdollZone final : public engine::Behaviour {
public:
    /// With the handle taken when the corpse was laid down, so that one which has been released since is left alone.
    static inline engine::Event<engine::Handle<NPC>> OnDestroyNPC;

    /// On the level's LabBed anchor: the table runs along its Z.
    static LaboratoryBedRagdollZone& Build(engine::Object& object);

    void TryToStartDestroyProccess();
    bool IsDestroyProccessActive() const { return _isDestroyProccessActive; }
    engine::Handle<NPC> TouchedNPC() const { return _touchedNPC; }
    int TouchedCapsules() const { return _touchedCapsulesAmount; }
    bool IsWarningShown() const;
    float LidAngle() const;

private:
    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnGrabRagdoll(NPC& npc);
    void OnUngrabRagdoll(NPC& npc);
    engine::Routine DestroyProccess();
    engine::Routine TurnLid(float from, float to);
    void Play(const engine::AudioClip& clip);

    engine::Handle<engine::Object> _door;
    float _openRotation = 105;
    float _closeRotation = 0;
    float _rotationDuration = 0.9f;
    float _proccessDuration = 2.5f;
    engine::Handle<engine::ParticleSystem> _fx;
    engine::Handle<engine::Object> _notZombieWarningContainer;
    engine::Handle<engine::Text> _notZombieWarningText;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::AudioClip _closeDoorClip = "doors/hatch_close";
    engine::AudioClip _openDoorClip = "doors/hatch_open";
    engine::AudioClip _fxClip = "lab/process";

    engine::Handle<NPC> _grabbedNPC;
    engine::Handle<NPC> _touchedNPC;
    int _touchedCapsulesAmount = 0;
    /// The parts of each body on the table, so that the corpse is forgotten once its last part has left.
    std::map<const NPC*, int> _capsulesOf;
    bool _isDestroyProccessActive = false;
};

} // namespace sequora
