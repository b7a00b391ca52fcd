#pragma once

#include "engine/animation/controller.h"

#include <optional>

namespace engine {

/// A value for each of a controller's slots, in the form of TrackData::Samples.
using Pose = std::vector<Vec4>;

/// One animator's progress through one layer: the state that plays, and those still fading out beneath it.
class LayerPlayer {
public:
    /// What the pace of a clip depends on.
    struct Pace {
        std::span<const float> Parameters;
        std::optional<float> GroundSpeed; ///< In the body's own scale.
        float HipHeight;                  ///< 0 if this is not a body.
    };

    explicit LayerPlayer(const Controller::Layer& layer);

    const Controller::Layer& Layer() const { return *_layer; }
    const Controller::State& State() const { return *_playing.back().State; }

    /// `phase` is how far into its clip it starts, 0..1.
    void Enter(const Controller::State& state, float fadeSeconds, float phase = 0);
    /// The first transition whose condition holds, or null.
    const Controller::Transition* DueTransition(const Controller& controller, std::span<const float> parameters) const;
    /// Adds the names of the events that the current state passes.
    void Advance(float seconds, const Pace& pace, std::vector<std::string_view>& events);
    /// `mask` has a weight for each slot; `below` is scratch space.
    void Apply(Pose& pose, Pose& below, std::span<const float> mask, float hipHeight) const;

    float Weight;

private:
    struct Playback {
        const Controller::State* State;
        float Time;
        float FadeSeconds;
        float FadedIn; ///< 0..1
        bool HasPlayedThrough = false;
    };

    static void AdvanceClip(Playback& playback, float seconds, std::vector<std::string_view>* events);

    const Controller::Layer* _layer;
    std::vector<Playback> _playing; ///< Oldest first; never empty.
};

} // namespace engine
