#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"

namespace sequora::Sound {

enum class SoundEventType { Undefined = -1, Death, Idle, SpottedVictim, ReadyForAttack, Attack, Whining };

/// Something that a character can utter.
struct SoundEvent {
    engine::AudioClips _audioClips; ///< Only the first is ever played.
    bool IsLooped = false;
    float LoopedStopTime = 5; ///< Seconds.
    int Priority = 0;         ///< It interrupts only what has a lower one.
    ENGINE_FIELDS(_audioClips, IsLooped, LoopedStopTime, Priority)
};

struct SoundEventTypePair {
    SoundEventType Type = SoundEventType::Undefined;
    SoundEvent Event;
    ENGINE_FIELDS(Type, Event)
};

/// A character's voice: a settings asset with at most one event of each type.
struct SoundEventRegistry {
    std::vector<SoundEventTypePair> _soundList;
    ENGINE_FIELDS(_soundList)

    /// Null if the type has none.
    const SoundEvent* GetSoundEvent(SoundEventType type) const;
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora::Sound
