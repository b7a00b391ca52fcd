#pragma once

#include "engine/core/event.h"

namespace sequora::studio {

/// What a timer reports with every tick.
struct TimerState {
    float timeLeft = 0;
    float deltaTime = 0;
    float progress = 0;
    float duration = 0;
};

/// A countdown as its users see it.
class ITimer {
public:
    virtual ~ITimer() = default;

    engine::Event<> OnStart;
    engine::Event<> OnStop;
    engine::Event<> OnPause;
    engine::Event<> OnResume;
    engine::Event<> OnEnd;
    engine::Event<TimerState> OnTick;

    virtual bool IsRunning() const = 0;
    virtual float TimeLeft() const = 0;
    virtual float Progress() const = 0;
};

/// A countdown as its owner drives it.
class ITimerInternal : public ITimer {
public:
    virtual void Tick(float deltaTime) = 0;
    virtual void Start() = 0;
    virtual void Restart() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Reset() = 0;
    virtual void SetDuration(float duration) = 0;
    virtual void AddTime(float seconds) = 0;
    virtual void SubtractTime(float seconds) = 0;
};

/// A countdown that its owner advances with Tick. It is stopped until Start; every call raises its event, even one
/// that changes nothing. The time that runs past zero is dropped, also when it repeats.
class Timer final : public ITimerInternal {
public:
    Timer() = default;
    explicit Timer(float duration, bool repeat = false) : duration(duration), repeat(repeat) {}

    bool IsRunning() const override { return isRunning; }
    float TimeLeft() const override { return timeLeft; }
    /// 1 at a duration of 0 once the time is up.
    float Progress() const override;
    bool IsCompleted() const;

    void Tick(float deltaTime) override;
    void Start() override;
    void Restart() override { Start(); }
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void Reset() override { timeLeft = duration; }
    void SetDuration(float seconds) override { duration = seconds; }
    void AddTime(float seconds) override { timeLeft += seconds; }
    void SubtractTime(float seconds) override;

private:
    void RaiseTick(float deltaTime) { OnTick.Raise(TimerState{timeLeft, deltaTime, Progress(), duration}); }

    float duration = 0;
    float timeLeft = 0;
    bool repeat = false;
    bool isRunning = false;
    bool lastIsRunning = false; ///< What Resume restores.
};

} // namespace sequora::studio
