#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace sequora {

/// The checkpoint's gate: a chime and a glint when a person or the player walks through it.
class EntranceGate final : public engine::Behaviour {
public:
    static EntranceGate& Build(engine::Object& object);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Handle<engine::ParticleSystem> _fx;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::AudioClip _signalClip;
};

} // namespace sequora
