#pragma once

#include "engine/animation/clip_data.h"
#include "engine/animation/controller_data.h"

#include <functional>
#include <span>

namespace engine {

/// A controller with its names resolved and its clips at hand, shared by all the animators that use it.
struct Controller {
    static constexpr int None = -1;

    struct Parameter {
        std::string Name;
        float Default = 0;
        bool IsTrigger = false;
    };
    struct Test {
        enum class Is { Equal, Unequal, Less, Greater };
        int Parameter;
        Is Comparison;
        float Value;
        bool Holds(std::span<const float> parameters) const;
    };
    struct Transition {
        int To;
        std::vector<Test> Tests;
        bool AtEnd = false;
    };
    struct State {
        std::string Name;
        const ClipData* Clip;
        std::vector<int> Slots; ///< For each of the clip's tracks, its place in a pose.
        std::vector<Transition> Transitions;
        float Fade;
        float Speed;
        int SpeedParameter;
        bool StartsAnywhere;
    };
    struct Layer {
        LayerBlend Blend;
        float Weight;
        std::vector<std::string> Mask;
        std::vector<State> States;
        std::vector<Transition> FromAnyState;
    };
    /// Something that any of the clips moves.
    struct Slot {
        std::string Target;
        Channel Kind;
        bool operator==(const Slot&) const = default;
    };
    /// The clips that it returns must outlive the controller.
    using ClipSource = std::function<const ClipData&(std::string_view name)>;

    /// A name that refers to nothing is a FatalError.
    Controller(std::string name, const ControllerData& data, const ClipSource& clips);

    int FindParameter(std::string_view name) const;

    std::string Name;
    std::vector<Parameter> Parameters;
    std::vector<Layer> Layers;
    std::vector<Slot> Slots;
    int GroundSpeedParameter = None;
    std::string Hips;
    float FullRateDistance;
};

/// The baked clips/NAME.clip, read once and kept as long as the world.
const ClipData& LoadClip(std::string_view name);
/// Likewise controllers/NAME.json. The name of a clip gives a controller that just plays it.
const Controller& LoadController(std::string_view name);

} // namespace engine
