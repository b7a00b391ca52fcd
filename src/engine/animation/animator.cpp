/*
 * Drives the animators of a world, once per frame, in the animation phase. For each one the Runner
 * calls RunFrame, which measures how fast the object moves, decides how much of the pose to write
 * and calls Step. Step follows transitions, advances the layers, writes the pose and raises the
 * clip events last. Parameters are floats held in the order of the controller's own list, so an
 * index found there is valid here too.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose_writer.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

/// Seconds over which the measured speed settles.
constexpr float GroundSpeedLag = 0.08f;
/// Metres per second beyond which a move is taken for being put somewhere else.
constexpr float FastestTravel = 15;
// Upper limit on how rarely a distant body is posed: at least every fourth frame.
constexpr int MostFramesBetweenPoses = 4;

} // namespace

/// Runs every enabled animator once a frame.
class Animator::Runner final : public Module {
public:
    std::vector<Handle<Animator>> Animators;

    // A random start keeps bodies that share a state from moving in step; other states start at 0.
    float StartPhase(const Controller::State& state) { return state.StartsAnywhere ? _phases.Value() : 0; }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        const Camera* camera = Camera::Main();
        const auto viewpoint = camera ? std::optional(camera->Owner().Position()) : std::nullopt;
        // By index: a listener to a clip's event may enable more animators.
        for (std::size_t index = 0; index < Animators.size(); ++index) {
            Animator* animator = Animators[index].Get();
            // Adding the index gives neighbours in the list different turns, which spreads the
            // posing of distant bodies over several frames.
            const std::int64_t turn = Time::Frame() + static_cast<std::int64_t>(index);
            if (animator && animator->IsRunning()) Guarded([&] { animator->RunFrame(viewpoint, turn); });
        }
        // Drops animators that are gone or stopped, and updates _isEnlisted to match. One that is
        // disabled and enabled again before this sweep keeps its entry and its flag, so OnEnable
        // does not add it twice.
        std::erase_if(Animators, [](const Handle<Animator>& animator) {
            return !animator || !(animator->_isEnlisted = animator->IsRunning());
        });
    }

private:
    RandomSource _phases;
};

Animator::Animator(std::string_view controller) : Animator(LoadController(controller)) {}

// Keeps a reference, so the controller must outlive the animator. Those from LoadController stay
// in the world's library.
Animator::Animator(const Controller& controller) : _controller(controller) { Restart(); }

// Defined here because the header only declares LayerPlayer and PoseWriter, and destroying the
// members needs the full types.
Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) { _parameters[ParameterIndex(name)] = value; }

float Animator::GetFloat(std::string_view name) const { return _parameters[ParameterIndex(name)]; }

void Animator::SetLayerWeight(int layer, float weight) { _layers.at(layer).Weight = Clamp01(weight); }

float Animator::LayerWeight(int layer) const { return _layers.at(layer).Weight; }

void Animator::Play(std::string_view state, float fadeSeconds) {
    for (LayerPlayer& layer : _layers)
        for (const Controller::State& candidate : layer.Layer().States)
            if (candidate.Name == state) return layer.Enter(candidate, fadeSeconds);
    throw std::logic_error(_controller.Name + " has no state \"" + std::string(state) + "\"");
}

const std::string& Animator::StateName(int layer) const { return _layers.at(layer).State().Name; }

// Takes the seconds as given, without the speed factor, and writes the full pose whatever the
// distance.
void Animator::Advance(float seconds) { Step(seconds, Posing::NodesAndShapes); }

void Animator::OnEnable() {
    if (!std::exchange(_isEnlisted, true)) World::Get<Runner>().Animators.emplace_back(*this);
}

void Animator::OnDisable() {
    // Restart asks the world for its Runner, so it is left out while the world is ending.
    if (!World::Current().IsEnding()) Restart();
}

void Animator::Restart() {
    _parameters.clear();
    for (const Controller::Parameter& parameter : _controller.Parameters) _parameters.push_back(parameter.Default);
    _layers.clear();
    for (const Controller::Layer& layer : _controller.Layers) {
        // Relies on every layer having a state, which the controller's loading enforces for
        // authored data.
        const Controller::State& first = layer.States.front();
        _layers.emplace_back(layer).Enter(first, 0, World::Get<Runner>().StartPhase(first));
    }
    // Forgetting the position keeps a move made while disabled from counting as speed. _writer is
    // kept, and with it what it took from the object at first.
    _lastPosition.reset();
    _speed = 1;
    _hasPosed = false;
}

void Animator::RunFrame(std::optional<Vec3> viewpoint, std::int64_t turn) {
    const float seconds = _usesRealTime ? Time::RealDelta() : Time::Delta();
    MeasureGroundSpeed(seconds);
    Step(seconds * _speed, PosingFor(viewpoint, turn));
}

/// `turn` goes up by one each frame and differs between animators, so that far bodies take turns.
Animator::Posing Animator::PosingFor(std::optional<Vec3> viewpoint, std::int64_t turn) const {
    if (!_hasPosed || !viewpoint || _controller.FullRateDistance <= 0) return Posing::NodesAndShapes;
    // With a FullRateDistance of 10, a body 25 away has farness 2 and is posed every third frame,
    // without blend shapes. Below 10 it gets everything each frame; from 30 on it is posed every
    // fourth.
    const int farness = static_cast<int>(Distance(*viewpoint, Owner().Position()) / _controller.FullRateDistance);
    if (farness == 0) return Posing::NodesAndShapes;
    return turn % std::min(farness + 1, MostFramesBetweenPoses) == 0 ? Posing::Nodes : Posing::None;
}

void Animator::MeasureGroundSpeed(float seconds) {
    const Vec3 position = Owner().Position();
    // Stored before the early return, so the next frame measures from here even when this one has
    // no use for the speed.
    const std::optional<Vec3> last = std::exchange(_lastPosition, position);
    if (_controller.GroundSpeedParameter == Controller::None || !last || seconds <= 0) return;
    const float speed = Length(Flat(position - *last)) / seconds;
    float& settled = _parameters[_controller.GroundSpeedParameter];
    // Closes part of the gap: a frame of 0.02 s covers 0.02 / 0.08, a quarter, so 0 moves to 1
    // when the body travels at 4. A jump at 15 or more leaves the value alone.
    if (speed < FastestTravel) settled = Lerp(settled, speed, seconds / GroundSpeedLag);
}

void Animator::Step(float seconds, Posing posing) {
    FollowTransitions();
    if (!_writer) _writer = std::make_unique<PoseWriter>(_controller, Owner());

    LayerPlayer::Pace pace{.Parameters = _parameters, .HipHeight = _writer->HipHeight()};
    // Converts to the body's own scale: at scale 2, a speed of 3 counts as 1.5.
    if (_controller.GroundSpeedParameter != Controller::None && Owner().Scale().z > 0)
        pace.GroundSpeed = _parameters[_controller.GroundSpeedParameter] / Owner().Scale().z;
    std::vector<std::string_view> events;
    // Layers advance even when no pose is written, so distant bodies keep their timing and their
    // events.
    for (LayerPlayer& layer : _layers) layer.Advance(seconds, pace, events);
    if (posing != Posing::None) {
        _writer->Blend(_layers);
        _writer->WriteNodes();
        if (posing == Posing::NodesAndShapes) _writer->WriteShapes();
        _hasPosed = true;
    }

    for (const std::string_view event : events)
        if (IsRunning()) OnClipEvent.Raise(event);
}

void Animator::FollowTransitions() {
    // Triggers are spent only after every layer has seen them.
    std::vector<int> spent;
    for (LayerPlayer& layer : _layers) {
        const Controller::Transition* transition = layer.DueTransition(_controller, _parameters);
        if (!transition) continue;
        for (const Controller::Test& test : transition->Tests)
            if (_controller.Parameters[test.Parameter].IsTrigger) spent.push_back(test.Parameter);
        const Controller::State& state = layer.Layer().States[transition->To];
        // A looping state that is already playing is not restarted, though the triggers that led
        // to it are still spent. A state that does not loop starts over.
        if (&state == &layer.State() && state.Clip->IsLooping) continue;
        // Before the first pose there is nothing on show to fade from.
        layer.Enter(state, _hasPosed ? state.Fade : 0, World::Get<Runner>().StartPhase(state));
    }
    for (const int trigger : spent) _parameters[trigger] = 0;
}

int Animator::ParameterIndex(std::string_view name) const {
    const int index = _controller.FindParameter(name);
    if (index != Controller::None) return index;
    throw std::logic_error(_controller.Name + " has no parameter \"" + std::string(name) + "\"");
}

} // namespace engine
