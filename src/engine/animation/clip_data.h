#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {

enum class Channel { Rotation, Position, Scale, BlendShape };

/// One property over time, as a departure from the rest pose, so that one clip fits every model with those names.
struct TrackData {
    /// A node below the animated object (empty: that object itself), or a blend shape.
    std::string Target;
    Channel Kind = Channel::Rotation;
    /// Spread evenly from the clip's start to its end; a single one holds throughout. A rotation is a quaternion
    /// (x, y, z, w) in the same hemisphere as the sample before it, a position an offset, a scale the factor
    /// less 1, and a blend shape's weight is x.
    std::vector<Vec4> Samples;
    ENGINE_FIELDS(Target, Kind, Samples)
};

struct ClipEventData {
    float Time = 0;
    std::string Name;
    ENGINE_FIELDS(Time, Name)
};

/// The file clips/NAME.clip.
struct ClipData {
    float Length = 1;
    bool IsLooping = false;
    /// For a walk or a run: the metres per second at which its feet stay planted. Otherwise 0.
    float GroundSpeed = 0;
    /// For a person's clip: the hip height that it was made for. Otherwise 0.
    float HipHeight = 0;
    std::vector<TrackData> Tracks;
    std::vector<ClipEventData> Events; ///< Earliest first.
    ENGINE_FIELDS(Length, IsLooping, GroundSpeed, HipHeight, Tracks, Events)
};

inline Vec4 ToSample(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat ToRotation(Vec4 sample) { return {sample.w, sample.x, sample.y, sample.z}; }

} // namespace engine
