#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace sequora {

/// Tracks the ground under the player's feet.
class SurfaceHandler final : public engine::Behaviour {
public:
    /// With the step sounds now in use.
    static inline engine::Event<const engine::AudioClips&> OnChangeSurface;
};

} // namespace sequora
