/*
 * Loads clips and controllers and turns the names in authored data into indices and pointers that
 * are cheap to follow at run time. LoadController looks in the world's library first; otherwise it
 * reads the data and constructs a Controller, whose Resolver links states, parameters, clips and
 * slots. Clips come through LoadClip, which keeps its own store in the same library. A name that
 * cannot be resolved ends loading with a FatalError that names the controller.
 */
#include "engine/animation/controller.h"

#include "engine/storage/binary.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

using Is = Controller::Test::Is;

// Stands in for a state without a clip, so State::Clip is never null. It has no tracks and
// therefore moves nothing.
const ClipData EmptyClip{.Length = 1, .IsLooping = true};

// Returns the first match, so with duplicate names the later ones cannot be reached.
template <class Named> int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? Controller::None : static_cast<int>(found - list.begin());
}

/// Turns a controller's names into indices.
class Resolver {
public:
    // Holds references only, and looks parameters up in the controller itself, whose Parameters
    // must be filled before the first lookup.
    Resolver(Controller& controller, const Controller::ClipSource& clips) : _controller(controller), _clips(clips) {}

    int OptionalParameter(const std::string& name) const { return name.empty() ? Controller::None : Parameter(name); }

    Controller::Layer Layer(const LayerData& data) {
        if (data.States.empty()) Fail("a layer has no states");
        Controller::Layer layer{data.Blend, data.Weight, data.Mask};
        for (const StateData& state : data.States) {
            // Taken before the push below, so it is the index that this state is about to get.
            // Indices thus match the order in the data, which StateIndex relies on.
            const int index = static_cast<int>(layer.States.size());
            if (!state.When.empty()) layer.FromAnyState.push_back({index, Condition(state.When)});
            layer.States.push_back(State(data, state));
        }
        return layer;
    }

private:
    Controller::State State(const LayerData& layer, const StateData& data) {
        Controller::State state{.Name = data.Name,
                                .Clip = data.Clip.empty() ? &EmptyClip : &_clips(data.Clip),
                                .Fade = data.Fade,
                                .Speed = data.Speed,
                                .SpeedParameter = OptionalParameter(data.SpeedParameter),
                                .StartsAnywhere = data.StartsAnywhere};
        // Slots run parallel to the clip's tracks: entry i tells where track i writes.
        for (const TrackData& track : state.Clip->Tracks) state.Slots.push_back(SlotOf(track));
        for (const TransitionData& way : data.Transitions)
            state.Transitions.push_back({StateIndex(layer, way.To), Condition(way.When), way.AtEnd});
        // Next is shorthand for a transition at the end of the clip without tests, placed after
        // the listed ones.
        if (!data.Next.empty()) state.Transitions.push_back({.To = StateIndex(layer, data.Next), .AtEnd = true});
        return state;
    }

    // Clips that drive the same property of the same target share a slot. If one clip rotates
    // "Head" and gets slot 0, a second clip that rotates "Head" gets 0 as well, while a position
    // track for "Head" gets a new slot.
    int SlotOf(const TrackData& track) {
        std::vector<Controller::Slot>& slots = _controller.Slots;
        const Controller::Slot slot{track.Target, track.Kind};
        const auto index = std::ranges::find(slots, slot) - slots.begin();
        // When nothing is found, the index equals the size, which is where the push puts the new
        // slot.
        if (index == std::ssize(slots)) slots.push_back(slot);
        return static_cast<int>(index);
    }

    // Splits at commas: "Speed > 0.5, !Grounded" yields two tests. Empty text yields none.
    std::vector<Controller::Test> Condition(const std::string& text) const {
        std::vector<Controller::Test> tests;
        std::istringstream list(text);
        for (std::string test; std::getline(list, test, ',');) tests.push_back(Test(test));
        return tests;
    }

    Controller::Test Test(const std::string& text) const {
        static const std::map<std::string, Is> comparisons{
            {"==", Is::Equal}, {"!=", Is::Unequal}, {"<", Is::Less}, {">", Is::Greater}};
        std::istringstream words(text);
        std::string name, comparison;
        float value = 0;
        // A lone word tests a flag: "Grounded" holds when the value is not 0, "!Grounded" when it
        // is. Comparisons need spaces around the sign, since "Speed>0.5" reads as a single word
        // and is then looked up as a parameter name.
        if (!(words >> name >> comparison))
            return name.starts_with('!') ? Controller::Test{Parameter(name.substr(1)), Is::Equal, 0}
                                         : Controller::Test{Parameter(name), Is::Unequal, 0};
        if (!comparisons.contains(comparison) || !(words >> value)) Fail("cannot read the test \"" + text + "\"");
        return {Parameter(name), comparisons.at(comparison), value};
    }

    int Parameter(const std::string& name) const {
        const int index = _controller.FindParameter(name);
        if (index == Controller::None) Fail("there is no parameter \"" + name + "\"");
        return index;
    }

    // Searches the authored list rather than the states built so far, so a transition may name a
    // state that comes later.
    int StateIndex(const LayerData& layer, const std::string& name) const {
        const int index = IndexOf(layer.States, name);
        if (index == Controller::None) Fail("there is no state \"" + name + "\"");
        return index;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw FatalError("controller " + _controller.Name + ": " + problem);
    }

    Controller& _controller;
    const Controller::ClipSource& _clips;
};

// Maps keep their entries in place as others are added, which the references handed out by
// LoadClip and LoadController depend on. The transparent comparison allows lookup by string_view
// without a copy.
struct Library final : Module {
    std::map<std::string, ClipData, std::less<>> Clips;
    std::map<std::string, Controller, std::less<>> Controllers;
};

ControllerData ReadController(const std::string& name) {
    const std::string file = "controllers/" + name + ".json";
    // A name with a clip but no controller file gets a controller of one layer and one state that
    // plays the clip. If both exist, the controller file wins.
    if (!HasContent(file) && HasContent("clips/" + name + ".clip"))
        return {.Layers = {{.States = {{.Name = name, .Clip = name}}}}};
    return ReadAuthoredFile<ControllerData>(World::Current().Options().ContentFolder / file);
}

} // namespace

bool Controller::Test::Holds(std::span<const float> parameters) const {
    // Flags, integers and triggers are floats as well, so one comparison serves every kind;
    // equality is exact.
    const float actual = parameters[Parameter];
    switch (Comparison) {
    case Is::Equal: return actual == Value;
    case Is::Unequal: return actual != Value;
    case Is::Less: return actual < Value;
    case Is::Greater: return actual > Value;
    }
    return false;
}

Controller::Controller(std::string name, const ControllerData& data, const ClipSource& clips)
    : Name(std::move(name)), Hips(data.Hips), FullRateDistance(data.FullRateDistance) {
    const auto addParameters = [this](const auto& defaults) {
        for (const auto& [key, value] : defaults) Parameters.push_back({key, static_cast<float>(value)});
    };
    addParameters(data.Bools);
    addParameters(data.Ints);
    addParameters(data.Floats);
    for (const std::string& trigger : data.Triggers) Parameters.push_back({.Name = trigger, .IsTrigger = true});

    // Comes after all parameters are listed, because tests and speed parameters are looked up
    // among them.
    Resolver resolve(*this, clips);
    GroundSpeedParameter = resolve.OptionalParameter(data.GroundSpeedParameter);
    for (const LayerData& layer : data.Layers) Layers.push_back(resolve.Layer(layer));
}

int Controller::FindParameter(std::string_view name) const { return IndexOf(Parameters, name); }

const ClipData& LoadClip(std::string_view name) {
    auto& clips = World::Get<Library>().Clips;
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    const std::string bytes = ReadContent("clips/" + std::string(name) + ".clip");
    return clips.emplace(name, FromBinary<ClipData>(bytes)).first->second;
}

const Controller& LoadController(std::string_view name) {
    auto& controllers = World::Get<Library>().Controllers;
    if (const auto found = controllers.find(name); found != controllers.end()) return found->second;
    const std::string key(name);
    // Builds the controller directly in the map, with the key passed once as map key and once as
    // its name. If building throws, nothing is stored, and a later call reads the file again.
    return controllers.try_emplace(key, key, ReadController(key), LoadClip).first->second;
}

} // namespace engine
