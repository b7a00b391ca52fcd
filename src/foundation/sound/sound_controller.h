#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_event.h"

namespace sequora {

/// A character's mouth: it utters one sound event at a time, and a more urgent one interrupts. Events and registries
/// are settings assets, which outlive it.
class SoundController final : public engine::Behaviour {
public:
    /// The registry may be null.
    static SoundController& Build(engine::Object& object, const Sound::SoundEventRegistry* registry,
                                  engine::AudioRange range = {});

    void PlayEvent(const Sound::SoundEvent& event);
    /// Does nothing if the registry has no event of that type.
    void PlayEvent(Sound::SoundEventType type);

    /// Falls silent at once, until Resume.
    void Pause();
    void Resume() { _isActive = true; }
    /// Lets what is playing finish and never starts anything again, whatever Resume says.
    void DisableWithoutInterruption();

private:
    void Update() override;
    bool Accepts(const Sound::SoundEvent& event) const;

    engine::Handle<engine::AudioSource> _audioSource;
    const Sound::SoundEventRegistry* _soundEventRegistry = nullptr;
    const Sound::SoundEvent* _currentEvent = nullptr;
    /// Counts through every looped event since one was last cut.
    float _timePlayingCurrentEvent = 0;
    bool _isActive = true;
    bool _isBreaked = false;
};

} // namespace sequora
