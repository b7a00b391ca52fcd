/*
 * Runs a behaviour's life: waking, switching on and off, and finishing, along with the routines,
 * delayed calls and subscriptions that it owns. Wake and FollowSwitches compare the flags with the
 * owner's state and call a hook only on a change. Routines end when the object goes inactive,
 * while delayed calls go on until they are cancelled or the behaviour is destroyed.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

// Parameters are taken by value because the coroutine outlives the call that made it. `self` is
// shared with Invoke, which fills it in once the routine has a handle.
Routine CallAfter(float seconds, std::function<void()> call, std::shared_ptr<RoutineHandle> self) {
    co_await Seconds(seconds);
    // The call no longer counts as pending while it runs, so it may test for and schedule its own name.
    self->Stop();
    call();
}

} // namespace

// Routines and calls may capture `this`, so they must not outlive it.
Behaviour::~Behaviour() {
    StopAllRoutines();
    CancelAllInvokes();
}

void Behaviour::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Without an owner, as in a constructor, only the flag is set; FollowSwitches reads it later.
    if (_owner) FollowSwitches();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!_owner->IsActive()) return {};
    // Drops finished routines, so that the list does not grow with each start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return World::Get<RoutineRunner>().Start(std::move(routine),
                                             [this](const RoutineHandle& handle) { _routines.push_back(handle); });
}

void Behaviour::StopAllRoutines() {
    // The list is emptied before any routine stops, so whatever a stop sets off cannot change the
    // list being walked.
    for (RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Behaviour::Invoke(std::string_view name, float seconds, std::function<void()> call) {
    std::erase_if(_invokes, [](const NamedCall& pending) { return !pending.Routine.IsRunning(); });
    const auto self = std::make_shared<RoutineHandle>();
    // The callback captures locals by reference, so it must run before Start returns.
    World::Get<RoutineRunner>().Start(CallAfter(seconds, std::move(call), self), [&](const RoutineHandle& handle) {
        *self = handle;
        _invokes.push_back({std::string(name), handle});
    });
}

void Behaviour::CancelInvoke(std::string_view name) {
    // Stops every pending call of that name. Stopped entries stay until the next Invoke clears
    // them out, which is why IsInvoking also asks whether they run.
    for (NamedCall& pending : _invokes)
        if (pending.Name == name) pending.Routine.Stop();
}

void Behaviour::CancelAllInvokes() {
    for (NamedCall& pending : _invokes) pending.Routine.Stop();
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(
        _invokes, [name](const NamedCall& pending) { return pending.Name == name && pending.Routine.IsRunning(); });
}

// An override must not call these defaults, or its hook is marked as lacking.
void Behaviour::FixedUpdate() { _lacksHook[World::FixedUpdateHook] = true; }
void Behaviour::Update() { _lacksHook[World::UpdateHook] = true; }
void Behaviour::LateUpdate() { _lacksHook[World::LateUpdateHook] = true; }
void Behaviour::OnTriggerStay(Collider& /*other*/) { _lacksTriggerStay = true; }

void Behaviour::Wake() {
    if (_isAwake || !_owner->IsActive()) return;
    // Set before Awake runs, so that a nested Wake does nothing.
    _isAwake = true;
    Guarded([this] { Awake(); });
}

void Behaviour::FollowSwitches() {
    const bool shouldRun = _isAwake && _isEnabled && _owner->IsActive();
    if (shouldRun != _isRunning) {
        // Set before the hooks, so that one which switches the behaviour again compares with the
        // new state.
        _isRunning = shouldRun;
        if (shouldRun) {
            World::Current().Enlist(*this);
            Guarded([this] { OnEnable(); });
        } else {
            // Ended before OnDisable, so those handlers are already gone when it runs.
            _whileEnabled.clear();
            Guarded([this] { OnDisable(); });
        }
    }
    // Outside the change above, because a behaviour that was already disabled may still have
    // routines to end. Disabling alone leaves them running.
    if (!_owner->IsActive()) StopAllRoutines();
}

void Behaviour::Finish() {
    // The exchange lets OnDestroy run only once, even if Finish is called again.
    if (_isAwake && !std::exchange(_hasFinished, true)) Guarded([this] { OnDestroy(); });
    _whileEnabled.clear();
    _whileAlive.clear();
}

void Behaviour::Unsubscribe(const void* event) {
    const auto isToEvent = [event](const Subscription& subscription) { return subscription.IsTo(event); };
    std::erase_if(_whileEnabled, isToEvent);
    std::erase_if(_whileAlive, isToEvent);
}

} // namespace engine
