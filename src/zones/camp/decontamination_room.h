#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "foundation/money/currency_data.h"

namespace engine {
class AudioSource;
class BoxCollider;
class JsonIn;
class ParticleSystem;
} // namespace engine

namespace sequora {

class NPC;

/// settings/zones/decontamination.json: what letting the sick as far as the camp costs.
struct DecontaminationRoomSettingsSO {
    CurrencyData PenaltyForSuspicious;
    CurrencyData PenaltyForInfected;
    CurrencyData PenaltyForZombie;
    ENGINE_FIELDS(PenaltyForSuspicious, PenaltyForInfected, PenaltyForZombie)

    static const DecontaminationRoomSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The walk-through way into the camp, which nobody sick comes out of: it sprays whoever passes, kills a sick NPC
/// and fines the player for having let it come so far.
class DecontaminationRoom final : public engine::Behaviour {
public:
    /// It has been killed here, and is to be taken away.
    static inline engine::Event<NPC&> OnDecontaminateNPC;
    /// The player left the room on the camp's side.
    static inline engine::Event<> OnPlayerEnterCamp;
    static inline engine::Event<> OnPlayerExitCamp;

    /// On the level's Decontamination anchor, whose -Z is the camp's side.
    static DecontaminationRoom& Build(engine::Object& object);

    /// False when the NPC was sick, and so has been killed.
    bool CheckNPCAccess(NPC& npc);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void PlayFX();

    const DecontaminationRoomSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::ParticleSystem> _fx;
    engine::Handle<engine::AudioSource> _fxAudioSource;
    engine::AudioClip _fxAudioClip = "zones/decontamination";
    engine::Handle<engine::BoxCollider> _decontaminationCollider;
};

} // namespace sequora
