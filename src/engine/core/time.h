#pragma once

#include <cstdint>

namespace engine {

/// The frame clocks, in seconds since the world began. "Real" time ignores the time scale; both advance only
/// with frames, so a playtest at a fixed step is repeatable.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;

    static float Now() { return static_cast<float>(_clock.Now); }
    static float RealNow() { return static_cast<float>(_clock.RealNow); }
    /// This frame's game time; inside a fixed step, FixedDelta.
    static float Delta() { return _clock.IsInFixedStep ? FixedDelta : _clock.Delta; }
    static float RealDelta() { return _clock.RealDelta; }
    static std::int64_t Frame() { return _clock.Frame; }
    /// How far the game clock has run past the last fixed step, 0..1, for smoothing what physics moves.
    static float FixedFraction() { return _clock.Unsimulated / FixedDelta; }

    static float Scale() { return _clock.Scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { _clock.Scale = scale > 0 ? scale : 0; }

    /// For deadlines, which must stay exact after hours of play.
    static double PreciseNow() { return _clock.Now; }
    static double PreciseRealNow() { return _clock.RealNow; }

private:
    friend class World;

    struct Clock {
        double Now;
        double RealNow;
        float Delta;
        float RealDelta;
        float Scale;
        float Unsimulated;
        std::int64_t Frame;
        bool IsInFixedStep;
    };
    static inline Clock _clock{.Scale = 1};
};

} // namespace engine
