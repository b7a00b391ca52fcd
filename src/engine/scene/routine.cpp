/*
 * Advances coroutines frame by frame. A co_await only records a wait or an inner routine in the
 * promise and suspends; Step later checks that record and resumes the body once it is settled. An
 * inner routine is driven by the Step of its outer one, so neither starting it nor returning from
 * it costs an extra frame.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_runner.h"

namespace engine {
namespace {

/// Frame times are rounded, so sixty of 1/60 s must still count as a second.
constexpr double DeadlineSlack = 1e-5;

double Read(Wait::Clock clock) { return clock == Wait::Clock::Game ? Time::PreciseNow() : Time::PreciseRealNow(); }

} // namespace

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

bool Routine::Step() {
    promise_type& promise = _coroutine.promise();
    while (!_coroutine.done()) {
        if (promise.Inner ? promise.Inner->Step() : !promise.IsWaitOver()) return true;
        promise.Inner.reset();
        promise.Waiting = {};
        promise.Deadline = 0;
        // The condition or inner routine just run may have stopped the current routine, whose body
        // must then not go on.
        if (RoutineRunner::WasCurrentStopped()) return false;
        _coroutine.resume();
    }
    // A fault in an inner routine leaves through the outer Step, not through the awaiting body.
    if (promise.Fault) std::rethrow_exception(std::exchange(promise.Fault, nullptr));
    return false;
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    Waiting = wait;
    // Seconds(1) awaited at game time 10 is due at 10.99999.
    Deadline = Read(wait.On) + wait.Duration - DeadlineSlack;
    WaitFrame = Time::Frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    Inner = std::make_unique<Routine>(std::move(inner));
    return {};
}

bool Routine::promise_type::IsWaitOver() const {
    return Time::Frame() > WaitFrame && Read(Waiting.On) >= Deadline && (!Waiting.Condition || Waiting.Condition());
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->Body && !routine->IsStopped;
}

void RoutineHandle::Stop() {
    if (const auto routine = _routine.lock()) routine->Stop();
}

} // namespace engine
