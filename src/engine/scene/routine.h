#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a routine waits for. Every wait, even of 0 s, takes at least until the next frame.
struct Wait {
    enum class Clock { Game, Real };

    Clock On = Clock::Real;
    float Duration = 0;
    std::function<bool()> Condition;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Clock::Game, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Clock::Real, seconds, {}}; }
/// The condition is tested once a frame, from the next one on.
inline Wait Until(std::function<bool()> condition) { return {Wait::Clock::Real, 0, std::move(condition)}; }

/// A coroutine that runs over several frames once a behaviour starts it:
///
///     Routine Lamp::Blink(float period) {
///         while (true) {
///             Toggle();
///             co_await Seconds(period);
///         }
///     }
///
/// It may also `co_await` another Routine, which then runs to its end in its place. Take arguments by value
/// (handles, not references), and write a routine as a function: a lambda's captures would not outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine();

    /// Runs on to the next wait if the current one is over. False once the routine has ended.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Fault = std::current_exception(); }
    std::suspend_always await_transform(const Wait& wait);
    std::suspend_always await_transform(Routine&& inner);

    bool IsWaitOver() const;

    Wait Waiting;
    double Deadline = 0;
    long long WaitFrame = -1;
    std::unique_ptr<Routine> Inner;
    std::exception_ptr Fault;
};

namespace detail {
struct RunningRoutine;
}

/// Names a started routine. It may be empty, or outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<detail::RunningRoutine> _routine;
};

} // namespace engine
