#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <functional>

// The few mechanisms from which every starter is made. Only the library's own sources include this.

namespace sequora::VLQLibrary::detail {

enum class Clock { Game, Real };

/// When an animation stops. The test comes before each step, so a last frame passes after the goal is written.
enum class Ending {
    AtOne,   ///< Once its ratio has reached 1.
    PastOne, ///< Once its ratio has passed 1.
};

struct Pace {
    float Duration = 0;
    Ending Ends = Ending::AtOne;
    Clock On = Clock::Game;
};

/// The share of its duration that an animation has run.
class Progress {
public:
    explicit Progress(Pace pace) : _pace(pace) {}

    bool IsUnderWay() const { return _pace.Ends == Ending::AtOne ? _ratio < 1 : _ratio <= 1; }
    /// Adds this frame and returns the ratio, which is not clamped. With no duration, one frame is all of it.
    float Advance();

private:
    Pace _pace;
    float _ratio = 0;
};

/// Linear, and exactly `to` from a ratio of 1 on.
template <class Value> Value Blend(const Value& from, const Value& to, float ratio) {
    return ratio >= 1 ? to : engine::Lerp(from, to, ratio);
}

/// Empty if the object is gone or has no such behaviour.
template <class Part> engine::Handle<Part> PartOf(engine::Handle<engine::Object> object) {
    return object ? object->Get<Part>() : nullptr;
}

engine::Routine After(float delay, engine::Routine routine);

/// Waits, then calls `act(target)` if the target still exists.
template <class Target, class Act> engine::Routine ActAfter(float delay, engine::Handle<Target> target, Act act) {
    co_await engine::Seconds(delay);
    if (target) act(*target);
}

/// Waits, then calls `act(part)` with the object's behaviour of that type, as it is by then, if there is one.
template <class Part, class Act>
engine::Routine ActOnPartAfter(float delay, engine::Handle<engine::Object> object, Act act) {
    co_await engine::Seconds(delay);
    if (const engine::Handle<Part> part = PartOf<Part>(object)) act(*part);
}

/// Calls `step(target, ratio)` at once and then every frame, until the pace is run or the target is gone.
template <class Target, class Step> engine::Routine Drive(engine::Handle<Target> target, Pace pace, Step step) {
    for (Progress progress(pace); target && progress.IsUnderWay();) {
        step(*target, progress.Advance());
        co_await engine::NextFrame();
    }
}

/// One animated value of a target.
template <class Target, class Value> struct Property {
    std::function<Value(Target&)> Read;
    std::function<void(Target&, Value)> Write;
};

/// Where a value goes, and how.
template <class Value> struct Course {
    Value Goal;
    Pace Timing;
    Value (*Path)(const Value& from, const Value& to, float ratio) = Blend<Value>;
    /// If set, it also stops, even before the first write, when this is true of the current value.
    std::function<bool(Value)> HasArrived;
    /// Writes the goal once more as it ends, over whatever else moved the value in the last frame.
    bool Settles = false;
};

/// A course that is over once the value is within `tolerance` of the goal.
template <class Value> Course<Value> UntilWithin(float tolerance, Value goal, float duration) {
    const auto isNear = [=](Value value) { return glm::distance(value, goal) <= tolerance; };
    return {.Goal = goal, .Timing = {duration}, .HasArrived = isNear};
}

/// Takes the property from the value that it has at the first step along the course.
template <class Target, class Value>
engine::Routine Animate(std::type_identity_t<engine::Handle<Target>> target, Property<Target, Value> property,
                        std::type_identity_t<Course<Value>> course) {
    if (!target) co_return;
    const Value start = property.Read(*target);
    for (Progress progress(course.Timing); progress.IsUnderWay();) {
        if (course.HasArrived && course.HasArrived(property.Read(*target))) break;
        property.Write(*target, course.Path(start, course.Goal, progress.Advance()));
        co_await engine::NextFrame();
        if (!target) co_return;
    }
    if (course.Settles) property.Write(*target, course.Goal);
}

/// Sets the property to `start`, and animates it from there.
template <class Target, class Value>
engine::Routine AnimateFrom(std::type_identity_t<engine::Handle<Target>> target, Property<Target, Value> property,
                            std::type_identity_t<Value> start, std::type_identity_t<Course<Value>> course) {
    if (target) property.Write(*target, start);
    co_await Animate(target, property, course);
}

/// Runs the routine, and warns in the starter's name if the object was destroyed meanwhile.
engine::Routine WarnIfLost(const char* starter, engine::Handle<engine::Object> target, engine::Routine routine);

} // namespace sequora::VLQLibrary::detail
