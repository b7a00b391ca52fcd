#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

#include <optional>

namespace engine {

/// How a positioned sound fades: full volume up to `Min` metres, then falling with distance, to silence at `Max`.
struct AudioRange {
    float Min = 2;
    float Max = 30;
};

struct AudioSetup {
    AudioClip Clip;
    bool IsLooping = false;
    bool PlaysOnEnable = false;
    float Volume = 1;
    std::optional<AudioRange> Range; ///< Without one the sound is flat: the same in both ears, wherever it is.
};

/// Plays one clip, and any number of one-shots over it. Sound runs on real time, so it goes on at time scale 0.
/// Disabling the source stops everything, and a disabled source starts nothing.
///
///     object.Add<AudioSource>(AudioSetup{.Clip = "camp/generator", .IsLooping = true, .Range = AudioRange{2, 20}});
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    explicit AudioSource(AudioSetup setup) : _setup(std::move(setup)) {}

    const AudioClip& Clip() const { return _setup.Clip; }
    /// Stops the old clip, if it is another.
    void SetClip(AudioClip clip);
    bool IsLooping() const { return _setup.IsLooping; }
    void SetLooping(bool isLooping) { _setup.IsLooping = isLooping; }
    const std::optional<AudioRange>& Range() const { return _setup.Range; }

    // These three also apply to one-shots.
    float Volume() const { return _setup.Volume; }
    void SetVolume(float volume) { _setup.Volume = Clamp01(volume); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    /// A muted source plays on unheard.
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted) { _isMuted = isMuted; }

    /// Plays the clip from its start.
    void Play();
    /// An empty clip is no error. A volume below 0 is silence.
    void PlayOneShot(const AudioClip& clip, float volume = 1);
    // These three cover the clip and the one-shots alike.
    void Stop();
    void Pause();
    void Resume();

    /// The clip or a one-shot is under way and not paused, audible or not.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioSetup _setup;
    float _pitch = 1;
    bool _isMuted = false;
};

} // namespace engine
