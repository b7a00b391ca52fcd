#pragma once

#include "engine/core/random.h"

#include <vector>

namespace bake::sound {

/// Everything is worked out at this rate, whatever rate it is stored at.
inline constexpr int Rate = 32000;
inline constexpr float Tau = 2 * engine::Pi;
/// A decay's length is the time in which it falls by 60 dB, which is this many powers of e.
inline constexpr float DecayExponent = 6.9f;

using Signal = std::vector<float>;

inline std::size_t Samples(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0f) * Rate + 0.5f); }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    enum class Kind { Low, High, Band };
    static constexpr float FlatQ = 0.707f;

    explicit Filter(Kind kind, float frequency = 1000, float q = FlatQ) : _kind(kind) { Tune(frequency, q); }
    void Tune(float frequency, float q);
    float Next(float input);
    void Apply(Signal& signal);

private:
    Kind _kind;
    float _gain = 0;
    float _damping = 0;
    float _scale = 0;
    float _bandState = 0;
    float _lowState = 0;
};

/// A smooth random line in -1..1 that turns about `frequency` times a second.
class Wander {
public:
    Wander(float frequency, engine::RandomSource& random);
    float Next();

private:
    engine::RandomSource _random;
    float _step;
    float _progress = 0;
    float _from;
    float _to;
};

float Peak(const Signal& signal);
void Scale(Signal& signal, float gain);
/// Silence stays silence.
void Normalise(Signal& signal);
/// Lengthens the target if it must.
void MixInto(Signal& target, const Signal& source, std::size_t offset = 0, float gain = 1);
/// Rounds the peaks off: 1 warms, 10 tears.
void Saturate(Signal& signal, float drive);
/// Reads `step` samples for each one written, without aliasing.
Signal Resample(const Signal& signal, double step);
/// The tail alone, of equal energy to the input. Each `side` gives another room, which makes stereo wide.
Signal Reverberate(const Signal& signal, float seconds, int side);
/// Repeats that grow duller, as off far walls.
void AddEchoes(Signal& signal, float delay, float gain);
/// The RMS of the loudest fifth of a second, without the deep bass that a phone cannot play.
float Loudness(const Signal& signal, int rate);

} // namespace bake::sound
