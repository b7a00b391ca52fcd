#pragma once

#include "engine/audio/audio_clip.h"

namespace sequora {

/// Clips that take turns, so that the same one is never heard twice running.
class ClipRotation {
public:
    ClipRotation() = default;
    explicit ClipRotation(engine::AudioClips clips, int first = 0) : _clips(std::move(clips)), _number(first) {}

    int Count() const { return static_cast<int>(_clips.size()); }
    void StartAt(int number) { _number = number; }
    /// The clip whose turn it is; an empty one if there are none.
    engine::AudioClip Take();

private:
    engine::AudioClips _clips;
    int _number = 0;
};

} // namespace sequora
