/*
 * Runs two timed changes that belong to no object: a number passed to a callback, and the game's
 * time scale.
 */
#include "foundation/routines/values.h"

#include "engine/core/time.h"
#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {

using engine::Time;

// The coroutine keeps its own copy of `function`, which must not be empty. Whatever the callback
// refers to has to outlive the run.
engine::Routine Float(float from, float to, float duration, std::function<void(float)> function) {
    for (detail::Progress progress({duration}); progress.IsUnderWay();) {
        function(detail::Blend(from, to, progress.Advance()));
        co_await engine::NextFrame();
    }
}

engine::Routine SlowMotion(float time, float limit) {
    constexpr float SlowingPerFrame = 0.94f;
    constexpr float QuickeningPerFrame = 1.06f;

    // A scale that is multiplied never reaches 0, and never leaves it.
    if (limit > 0 && Time::Scale() > 0) {
        // From 1 to a limit of 0.5 takes 12 frames and ends near 0.476.
        while (Time::Scale() > limit) {
            Time::SetScale(Time::Scale() * SlowingPerFrame);
            co_await engine::NextFrame();
        }
        // The wait runs in slowed time, hence the factor: at 0.5, one game second lasts about two
        // real ones.
        co_await engine::Seconds(limit * time);
        while (Time::Scale() > 0 && Time::Scale() < 1) {
            Time::SetScale(Time::Scale() * QuickeningPerFrame);
            co_await engine::NextFrame();
        }
    }
    // The last step up can pass 1, as 0.98 * 1.06 does, so the scale is set outright.
    Time::SetScale(1);
}

} // namespace sequora::VLQLibrary
