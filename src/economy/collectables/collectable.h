#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace sequora {

/// Base of everything that the player picks up.
class Collectable : public engine::Behaviour {
public:
    /// At the end of every collect sequence.
    static inline engine::Event<Collectable&> OnCollect;

    /// Empty for a pickup that is collected silently.
    const engine::AudioClip& CollectSound() const { return _collectSound; }

protected:
    engine::AudioClip _collectSound;
};

} // namespace sequora
