#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;

/// Base of everything that can be put on an Object, from a mesh renderer to the day manager.
///
/// What a behaviour hands to its own Listen, StartRoutine and Invoke ends with it, so those may capture `this`.
/// Any other scene object is captured as a Handle.
class Behaviour : public Tracked {
public:
    virtual ~Behaviour();

    /// Not yet available in the constructor.
    Object& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    /// A disabled behaviour gets no per-frame hooks and hears no events; its routines go on.
    void SetEnabled(bool isEnabled);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return _isRunning; }

    /// Runs the first step at once. The routine ends for good when the object is deactivated; on an inactive
    /// object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls once after `seconds` of game time, even if the object is inactive by then.
    void Invoke(std::string_view name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

    /// Subscribes until this behaviour is next disabled. The handler is a member function or a callable, and
    /// takes either all of the event's arguments or none.
    template <class... Args, class Handler> void Listen(Event<Args...>& event, Handler handler) {
        _whileEnabled.push_back(event.Subscribe(Bind(std::move(handler))));
    }
    /// Subscribes until this behaviour is destroyed.
    template <class... Args, class Handler> void ListenForLife(Event<Args...>& event, Handler handler) {
        _whileAlive.push_back(event.Subscribe(Bind(std::move(handler))));
    }
    /// Ends all of this behaviour's subscriptions to the event.
    template <class... Args> void StopListening(const Event<Args...>& event) { Unsubscribe(&event); }

    // Physics calls these on the behaviours of a collider's object and of its rigid body's object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// The default reports itself, like the per-frame hooks, so that physics can skip the staying pairs that no one
    /// hears: most are scenery standing in a zone.
    virtual void OnTriggerStay(Collider& /*other*/);
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    /// True until the default OnTriggerStay has run.
    bool HearsTriggerStay() const { return !_lacksTriggerStay; }

protected:
    /// As soon as it is added, while a template is still building: for finding or adding companions.
    virtual void OnAttach() {}
    /// Once, when the object first becomes active, whether or not the behaviour is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it is running, before any of its updates.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it ever woke.
    virtual void OnDestroy() {}
    /// The object has a new parent, or a new place among its siblings.
    virtual void OnPlaceInTreeChanged() {}

private:
    friend class Object;
    friend class World;

    // The default of each per-frame hook reports itself, and is never called again.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    template <class Self, class Result, class... Args> auto Bind(Result (Self::*method)(Args...)) {
        return [self = static_cast<Self*>(this), method](Args... arguments) { (self->*method)(arguments...); };
    }
    template <class Self, class Result, class... Args> auto Bind(Result (Self::*method)(Args...) const) {
        return [self = static_cast<Self*>(this), method](Args... arguments) { (self->*method)(arguments...); };
    }
    template <class Call> static Call Bind(Call call) { return call; }

    void Wake();
    void FollowSwitches();
    void Finish();
    void Unsubscribe(const void* event);

    struct NamedCall {
        std::string Name;
        RoutineHandle Routine;
    };

    Object* _owner = nullptr;
    std::vector<Subscription> _whileEnabled;
    std::vector<Subscription> _whileAlive;
    std::vector<RoutineHandle> _routines;
    std::vector<NamedCall> _invokes;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isAwake = false;
    bool _hasStarted = false;
    bool _hasFinished = false;
    bool _isEnlisted[3] = {};
    bool _lacksHook[3] = {};
    bool _lacksTriggerStay = false;
};

} // namespace engine
