#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

#include <cstdint>

namespace engine {

/// One playing of a clip, as it should sound in this frame.
struct Voice {
    std::uint64_t Id = 0; ///< Never reused.
    AudioClip Clip;
    float Length = 0; ///< Seconds.
    float Time = 0;   ///< Seconds into the clip.
    float Gain = 0;   ///< With every volume and the distance applied; 0 while muted or paused.
    float Pitch = 1;
    bool IsLooping = false;
    Vec3 Direction{0}; ///< Towards the sound in the listener's space; zero for a flat one.
};

} // namespace engine
