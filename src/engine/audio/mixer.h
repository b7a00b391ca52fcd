#pragma once

#include "engine/audio/voice.h"
#include "engine/core/event.h"
#include "engine/scene/world.h"

namespace engine {

class AudioSource;

/// Knows what is playing, by the frame clock alone, so the game behaves the same with or without an AudioDevice.
/// Game code talks to AudioSource and AudioListener instead.
class Mixer final : public Module {
public:
    /// Every clip that starts, with its source and its own volume: how a test hears.
    static inline Event<const AudioSource&, const AudioClip&, float> OnPlay;

    Handle<Object> Ears;
    float MasterVolume = 1;
    bool IsHeld = false;

    void PlayClip(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volume);
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool isPaused);
    bool IsPlaying(const AudioSource& source) const;

private:
    struct Playback {
        Voice Sound;
        Handle<AudioSource> Source;
        float Volume = 1;
        bool IsOneShot = false;
        bool IsPaused = false;
        bool IsNew = true;
    };

    void Run(Phase phase) override;
    void Start(AudioSource& source, const AudioClip& clip, float volume, bool isOneShot);
    void Advance(Playback& playback) const;
    const Object* FindEars() const;
    void Place(Playback& playback) const;

    std::vector<Playback> _playbacks;
    std::vector<const Voice*> _audible;
    std::uint64_t _lastId = 0;
};

} // namespace engine
