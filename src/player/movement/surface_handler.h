#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "player/surface.h"

namespace sequora {

struct SurfaceSound {
    SurfaceType Type = SurfaceType::Ground;
    engine::AudioClips StepSounds;
};

/// Tracks the ground under the player's feet.
class SurfaceHandler final : public engine::Behaviour {
public:
    /// With the step sounds now in use.
    static inline engine::Event<const engine::AudioClips&> OnChangeSurface;
    /// With whether the player entered or left them.
    static inline engine::Event<bool> OnChangeBushes;

    /// The first of the sounds is that of plain ground.
    static SurfaceHandler& Build(engine::Object& object, std::vector<SurfaceSound> stepSounds);

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void ActivateSurfaceHandler();
    const SurfaceSound* SoundsOf(SurfaceType type) const;

    std::vector<SurfaceSound> _stepSounds;
    engine::Handle<engine::Collider> _collider;
    int _surfacesCount = 0;
};

} // namespace sequora
