#include "studio_module/timer.h"

#include "engine/core/math.h"
#include "studio_module/extensions.h"

namespace sequora::studio {

float Timer::Progress() const {
    if (duration == 0) return timeLeft <= 0 ? 1.0f : 0.0f;
    return 1 - engine::Clamp01(timeLeft / duration);
}

bool Timer::IsCompleted() const { return Extensions::IsApproximately(timeLeft, 0); }

void Timer::Tick(float deltaTime) {
    if (!isRunning) return;
    timeLeft -= deltaTime;
    if (timeLeft <= 0) {
        timeLeft = 0;
        isRunning = lastIsRunning = false;
        OnEnd.Raise();
        if (repeat) Start();
    }
    RaiseTick(deltaTime);
}

void Timer::Start() {
    isRunning = lastIsRunning = true;
    timeLeft = duration;
    OnStart.Raise();
    RaiseTick(0);
}

void Timer::Stop() {
    isRunning = lastIsRunning = false;
    timeLeft = duration;
    OnStop.Raise();
}

void Timer::Pause() {
    isRunning = false;
    OnPause.Raise();
}

void Timer::Resume() {
    isRunning = lastIsRunning;
    OnResume.Raise();
}

void Timer::SubtractTime(float seconds) { timeLeft = std::max(0.0f, timeLeft - seconds); }

} // namespace sequora::studio
