#pragma once

#include "engine/core/fields.h"

#include <map>
#include <string>
#include <vector>

/// A controller as it is written in content/controllers/NAME.json. A condition is a list of tests that must all
/// hold, such as "AnimTrigger, AnimState == 3, !Bribe, Speed > 0.5".
namespace engine {

struct TransitionData {
    std::string To;
    std::string When;
    bool AtEnd = false; ///< Also waits until the clip has played through.
    ENGINE_FIELDS(To, When, AtEnd)
};

struct StateData {
    std::string Name;
    std::string Clip; ///< Empty: the state moves nothing.
    /// Enters this state from any state. A state that is already playing starts over, unless its clip loops or the
    /// condition has no trigger.
    std::string When;
    std::string Next; ///< Follows when the clip has played through.
    std::vector<TransitionData> Transitions;
    float Fade = 0.25f; ///< Seconds of cross-fade into this state.
    float Speed = 1;
    std::string SpeedParameter;  ///< Multiplies Speed.
    bool StartsAnywhere = false; ///< Begins at a random point of its loop, so that a crowd is out of step.
    ENGINE_FIELDS(Name, Clip, When, Next, Transitions, Fade, Speed, SpeedParameter, StartsAnywhere)
};

enum class LayerBlend { Override, Additive };

/// A layer changes only what its playing clip has tracks for.
struct LayerData {
    std::string Name;
    LayerBlend Blend = LayerBlend::Override;
    float Weight = 1;
    std::vector<std::string> Mask; ///< If any: only these nodes and what hangs from them.
    std::vector<StateData> States; ///< The first is where it starts.
    ENGINE_FIELDS(Name, Blend, Weight, Mask, States)
};

struct ControllerData {
    std::vector<std::string> Triggers;
    std::map<std::string, bool> Bools;
    std::map<std::string, int> Ints;
    std::map<std::string, float> Floats;
    /// A float that the animator keeps at its object's speed over the ground. Walks and runs keep pace with it.
    std::string GroundSpeedParameter;
    /// The node whose height fits people's clips to a body.
    std::string Hips;
    /// Beyond this distance from the camera, blend shapes rest and nodes are posed less often; 0 for never.
    float FullRateDistance = 0;
    std::vector<LayerData> Layers;
    ENGINE_FIELDS(Triggers, Bools, Ints, Floats, GroundSpeedParameter, Hips, FullRateDistance, Layers)
};

} // namespace engine
