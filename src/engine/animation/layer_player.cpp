/*
 * Plays one layer as a stack of playbacks, the current state last. Enter pushes a state, Advance
 * moves the clips and fades on and drops what has become hidden, and Apply mixes the stack into a
 * pose, newest first. DueTransition only reports a transition; acting on it through Enter is left
 * to the caller. The constructor enters the first state without a fade, so the oldest playback is
 * fully faded in from the start, and Advance and Apply rely on that.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

namespace engine {
namespace {

/// A walker who is held up keeps treading instead of freezing on one leg, and one who is shoved does not blur.
constexpr float SlowestGait = 0.4f;
constexpr float FastestGait = 2.2f;

/// How much larger the body is than the one that the clip was made for.
float Stature(const ClipData& clip, float hipHeight) {
    return clip.HipHeight > 0 && hipHeight > 0 ? hipHeight / clip.HipHeight : 1;
}

float Rate(const Controller::State& state, const LayerPlayer::Pace& pace) {
    float rate = state.Speed;
    if (state.SpeedParameter != Controller::None) rate *= pace.Parameters[state.SpeedParameter];
    if (state.Clip->GroundSpeed > 0 && pace.GroundSpeed) {
        // A clip with a GroundSpeed of 1.5 on a body of stature 0.8 has a natural pace of 1.2.
        // Moving at 0.6 plays it at half rate; moving at 0.12 gives 0.1, which is raised to 0.4.
        const float natural = state.Clip->GroundSpeed * Stature(*state.Clip, pace.HipHeight);
        rate *= Clamp(*pace.GroundSpeed / natural, SlowestGait, FastestGait);
    }
    // A negative parameter holds the clip still, since AdvanceClip only runs forwards.
    return std::max(rate, 0.0f);
}

Vec4 Sample(const TrackData& track, float progress) {
    const int last = static_cast<int>(track.Samples.size()) - 1;
    if (last == 0) return track.Samples[0];
    const float place = progress * static_cast<float>(last);
    // With five samples, progress 1 gives place 4. The cap makes this 3 with a fraction of 1, so
    // the read at before + 1 stays inside the list.
    const int before = std::min(static_cast<int>(place), last - 1);
    return LerpUnclamped(track.Samples[before], track.Samples[before + 1], place - static_cast<float>(before));
}

// A quaternion and its negative are the same rotation, but mixing them by component takes the
// short way round only if their dot product is not negative.
Vec4 NearestForm(Vec4 rotation, Vec4 reference) { return glm::dot(rotation, reference) < 0 ? -rotation : rotation; }

Vec4 AddRotation(Vec4 rotation, Vec4 extra, float weight) {
    const Vec4 none(0, 0, 0, 1);
    return ToSample(ToRotation(rotation) * ToRotation(LerpUnclamped(none, NearestForm(extra, none), weight)));
}

} // namespace

LayerPlayer::LayerPlayer(const Controller::Layer& layer) : Weight(layer.Weight), _layer(&layer) {
    Enter(layer.States.front(), 0);
}

void LayerPlayer::Enter(const Controller::State& state, float fadeSeconds, float phase) {
    if (fadeSeconds <= 0) _playing.clear();
    // Without a fade it starts at 1, so Advance never divides by a FadeSeconds of 0.
    _playing.push_back({&state, phase * state.Clip->Length, fadeSeconds, fadeSeconds > 0 ? 0.0f : 1.0f});
}

const Controller::Transition* LayerPlayer::DueTransition(const Controller& controller,
                                                         std::span<const float> parameters) const {
    const auto isDue = [&](const Controller::Transition& transition) {
        return (!transition.AtEnd || _playing.back().HasPlayedThrough) &&
               std::ranges::all_of(transition.Tests, [&](const auto& test) { return test.Holds(parameters); });
    };
    const auto isTrigger = [&](const Controller::Test& test) {
        return controller.Parameters[test.Parameter].IsTrigger;
    };
    for (const Controller::Transition& transition : _layer->FromAnyState) {
        const bool staysHere = &_layer->States[transition.To] == &State();
        // Without a trigger among its tests, a condition that stays true would restart the current
        // state at every check.
        if (isDue(transition) && (!staysHere || std::ranges::any_of(transition.Tests, isTrigger))) return &transition;
    }
    for (const Controller::Transition& transition : State().Transitions)
        if (isDue(transition)) return &transition;
    return nullptr;
}

void LayerPlayer::Advance(float seconds, const Pace& pace, std::vector<std::string_view>& events) {
    for (Playback& playback : _playing) {
        const bool isHeard = &playback == &_playing.back() && Weight > 0;
        AdvanceClip(playback, seconds * Rate(*playback.State, pace), isHeard ? &events : nullptr);
        // Fades run on unscaled seconds, so a state's speed does not stretch them.
        if (playback.FadedIn < 1) playback.FadedIn = Clamp01(playback.FadedIn + seconds / playback.FadeSeconds);
    }
    // The newest playback that is fully faded in hides all older ones. With 1, 1 and 0.3 the
    // search stops at the second and the first is erased.
    auto firstVisible = _playing.end() - 1;
    while (firstVisible->FadedIn < 1) --firstVisible;
    _playing.erase(_playing.begin(), firstVisible);
}

void LayerPlayer::AdvanceClip(Playback& playback, float seconds, std::vector<std::string_view>* events) {
    const ClipData& clip = *playback.State->Clip;
    // A looping clip of length 1 at 0.9, advanced by 0.3, first passes the events from 0.9 through
    // the end, then wraps to 0 and spends the remaining 0.2. An event exactly at `to` waits for
    // the next pass, so it is not reported twice.
    while (seconds > 0 && (clip.IsLooping || !playback.HasPlayedThrough)) {
        const float from = playback.Time;
        const float to = from + seconds;
        const bool reachesEnd = to >= clip.Length;
        if (events)
            for (const ClipEventData& event : clip.Events)
                if (event.Time >= from && (event.Time < to || reachesEnd)) events->push_back(event.Name);
        playback.HasPlayedThrough |= reachesEnd;
        playback.Time = !reachesEnd ? to : clip.IsLooping ? 0 : clip.Length;
        seconds = to - clip.Length;
    }
}

void LayerPlayer::Apply(Pose& pose, Pose& below, std::span<const float> mask, float hipHeight) const {
    if (Weight <= 0) return;
    // Overrides measure their change from this copy, because `pose` already holds what newer
    // playbacks added.
    below = pose;
    float unclaimed = Weight;
    for (auto playback = _playing.rbegin(); playback != _playing.rend(); ++playback) {
        // At full weight, a state halfway through its fade takes 0.5 and a fully faded-in one
        // beneath it takes the other 0.5.
        const float share = unclaimed * glm::smoothstep(0.0f, 1.0f, playback->FadedIn);
        unclaimed -= share;
        const ClipData& clip = *playback->State->Clip;
        const float progress = playback->Time / clip.Length;
        const float stature = Stature(clip, hipHeight);
        for (std::size_t index = 0; index < clip.Tracks.size(); ++index) {
            const TrackData& track = clip.Tracks[index];
            const int slot = playback->State->Slots[index];
            const float weight = share * mask[slot];
            const bool isRotation = track.Kind == Channel::Rotation;
            const Vec4 value = Sample(track, progress) * (track.Kind == Channel::Position ? stature : 1);
            if (_layer->Blend == LayerBlend::Additive)
                pose[slot] = isRotation ? AddRotation(pose[slot], value, weight) : pose[slot] + value * weight;
            else
                pose[slot] += ((isRotation ? NearestForm(value, below[slot]) : value) - below[slot]) * weight;
        }
    }
}

} // namespace engine
