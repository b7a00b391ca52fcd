#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class AudioSource;
}

namespace sequora {

/// Base of what holds a station's sounds while it is in use.
class MiniGameSoundSystem : public engine::Behaviour {
public:
    /// It outlasts the player's visit by so long, so that its last sound is not cut off.
    void DestroyAfter(float seconds) {
        Invoke("Destroy", seconds, [this] { Owner().Destroy(); });
    }

protected:
    /// Set by the template.
    engine::Handle<engine::AudioSource> _source;
};

} // namespace sequora
