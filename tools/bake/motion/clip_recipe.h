#pragma once

#include "engine/animation/clip_data.h"
#include "engine/core/ease.h"

#include <map>
#include <optional>

namespace bake::motion {

/// Values by name: the rig's controls ("hand.L") and plain properties ("Lid.turn", "Smile.shape").
using Controls = std::map<std::string, engine::Vec3, std::less<>>;
using Poses = std::map<std::string, Controls, std::less<>>;

struct KeyPose {
    float Time;
    /// Of the move into this key. Without one the motion flows through the keys and never overshoots them.
    std::optional<engine::Ease> Ease;
    Controls Values; ///< Every control of the clip.
};

/// A sine added on top of the keys.
struct Wave {
    float Period;
    float Phase; ///< In turns.
    Controls Amplitudes;
};

/// A clip as it is written; docs/content.md has the format.
struct ClipRecipe {
    std::string Name;
    float Length = 1;
    bool IsLooping = false;
    std::vector<KeyPose> Keys; ///< The first is at 0 and the last at Length.
    std::vector<Wave> Waves;
    std::vector<engine::ClipEventData> Events;

    Controls At(float time) const;
};

/// Adds the text's poses to `poses` and returns its clips. A mistake throws an error that names the file and line.
std::vector<ClipRecipe> ReadClips(const std::string& file, const std::string& text, Poses& poses);

struct Property {
    std::string Target;
    engine::Channel Kind;
};
/// No value for the name of a rig control.
std::optional<Property> ParseProperty(std::string_view control);

} // namespace bake::motion
