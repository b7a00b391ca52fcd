#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

/// The ears: positioned sounds are heard from the listener that was enabled last, or else from the main camera.
class AudioListener final : public Behaviour {
public:
    /// Scales every sound, 0..1.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every sound where it is, also those started meanwhile.
    static bool IsPaused();
    static void SetPaused(bool isPaused);

private:
    void OnEnable() override;
};

} // namespace engine
