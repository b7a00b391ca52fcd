/*
 * Provides the sample-level tools of the sound kit: filtering, slow random motion, mixing,
 * resampling, reverb, echoes and loudness. Most functions change a signal in place, while Resample
 * and Reverberate return a new one. Filter and Wander carry state from sample to sample, so each
 * separate sound needs its own object. Frequencies and times are turned into samples by the fixed
 * Rate, except in Loudness, which is told the signal's own rate.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace bake::sound {
namespace {

/// Keeps a dying filter out of the denormal range, where arithmetic crawls.
constexpr float Dither = 1e-18f;

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : _samples(length) {}
    float Oldest() const { return _samples[_position]; }
    // Overwrites the oldest sample, so Oldest must be read before Push to get a delay of the full
    // length.
    void Push(float sample) {
        _samples[_position] = sample;
        if (++_position == _samples.size()) _position = 0;
    }

private:
    Signal _samples;
    std::size_t _position = 0;
};

/// Smears attacks through all-pass filters, so that the reverb's first reflections do not rattle.
void Diffuse(Signal& signal, int side) {
    constexpr float Feedback = 0.65f;
    for (const int length : {113, 163, 277, 397}) {
        DelayLine line(length + 14 * side);
        for (float& sample : signal) {
            const float fed = sample + Feedback * line.Oldest() + Dither;
            sample = line.Oldest() - Feedback * fed;
            line.Push(fed);
        }
    }
}

double Energy(const Signal& signal) { return std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0); }

constexpr int SincRadius = 8;
constexpr int SincSteps = 256;

Signal MakeWindowedSinc() {
    Signal table(SincRadius * SincSteps + 1, 1);
    // Starts at 1 because sin(0)/0 is undefined; entry 0 is already 1. The curve is symmetric, so
    // one side is enough.
    for (std::size_t index = 1; index < table.size(); ++index) {
        const float angle = engine::Pi * index / SincSteps;
        table[index] = std::sin(angle) / angle * (0.5f + 0.5f * std::cos(angle / SincRadius));
    }
    return table;
}

} // namespace

void Filter::Tune(float frequency, float q) {
    // The tangent grows without bound towards half the rate, so the frequency is held between 6.4
    // and 15360 Hz. The filter's state is left alone, which allows tuning between samples.
    _gain = std::tan(engine::Pi * std::clamp(frequency / Rate, 0.0002f, 0.48f));
    _damping = 1 / q;
    _scale = 1 / (1 + _gain * (_gain + _damping));
}

float Filter::Next(float input) {
    const float high = (input + Dither - (_damping + _gain) * _bandState - _lowState) * _scale;
    const float band = _gain * high + _bandState;
    const float low = _gain * band + _lowState;
    _bandState = _gain * high + band + Dither;
    _lowState = _gain * band + low;
    // Damping scales the band output to a gain of 1 at its centre, whatever the q.
    return _kind == Kind::Low ? low : _kind == Kind::High ? high : band * _damping;
}

void Filter::Apply(Signal& signal) {
    for (float& sample : signal) sample = Next(sample);
}

// Takes a single draw from the caller to seed its own source, so the length of the sound does not
// shift the caller's later draws. `_random` must stay declared before `_from` and `_to`, which
// draw from it.
Wander::Wander(float frequency, engine::RandomSource& random)
    : _random(random.Next()), _step(frequency / Rate), _from(_random.Range(-1.0f, 1.0f)),
      _to(_random.Range(-1.0f, 1.0f)) {}

float Wander::Next() {
    if ((_progress += _step) >= 1) {
        _progress -= 1;
        _from = std::exchange(_to, _random.Range(-1.0f, 1.0f));
    }
    return engine::Lerp(_from, _to, _progress * _progress * (3 - 2 * _progress));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void Normalise(Signal& signal) {
    if (const float peak = Peak(signal); peak > 1e-9f) Scale(signal, 1 / peak);
}

void MixInto(Signal& target, const Signal& source, std::size_t offset, float gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t index = 0; index < source.size(); ++index) target[offset + index] += source[index] * gain;
}

void Saturate(Signal& signal, float drive) {
    // Makes `drive` mean the same for quiet and loud input.
    Normalise(signal);
    for (float& sample : signal) sample = std::tanh(sample * drive);
}

Signal Resample(const Signal& signal, double step) {
    if (step == 1) return signal;
    static const Signal sinc = MakeWindowedSinc();
    // A step above 1 lowers the cutoff, so that high frequencies do not fold back, and widens the
    // reach to match: step 2 gives 0.46 and about 17.4 samples on either side. The farthest tap
    // then lands on the table's last entry, 2048. The wider sum is scaled back by the cutoff at
    // the end.
    const double cutoff = 0.92 / std::max(step, 1.0);
    const double reach = SincRadius / cutoff;
    Signal result(static_cast<std::size_t>(signal.size() / step));
    for (std::size_t index = 0; index < result.size(); ++index) {
        const double centre = index * step;
        const auto last = std::min(static_cast<std::size_t>(centre + reach), signal.size() - 1);
        for (auto tap = static_cast<std::size_t>(std::max(std::ceil(centre - reach), 0.0)); tap <= last; ++tap)
            result[index] += signal[tap] * sinc[static_cast<int>(std::abs(tap - centre) * cutoff * SincSteps + 0.5)];
        result[index] *= cutoff;
    }
    return result;
}

// Eight damped delay lines that feed one another through a Householder reflection.
Signal Reverberate(const Signal& signal, float seconds, int side) {
    constexpr std::array Lengths{587, 743, 911, 1093, 1297, 1523, 1777, 2053};
    constexpr float Brightness = 0.6f;
    struct Path {
        DelayLine Line;
        float Feedback;
        float Damped = 0;
    };
    std::vector<Path> paths;
    // Feedback depends on length so that all lines die away together: over one second, a line of
    // 1297 samples keeps about 0.76 on each pass.
    for (const int length : Lengths)
        paths.push_back({DelayLine(length + 46 * side), std::exp(-DecayExponent * length / (seconds * Rate))});

    Signal tail = signal;
    tail.resize(signal.size() + Samples(seconds));
    Diffuse(tail, side);
    for (float& sample : tail) {
        float reflected = 0;
        for (Path& path : paths) {
            path.Damped += (path.Line.Oldest() * path.Feedback - path.Damped) * Brightness;
            reflected += path.Damped * 2 / Lengths.size();
        }
        float input = sample + Dither;
        // Needs the finished sum from the loop above, so reading and pushing cannot share one
        // loop. The input's sign flips from line to line, so what enters the eight lines adds up
        // to zero.
        for (Path& path : paths) path.Line.Push(path.Damped - reflected + (input = -input));
        sample = reflected;
    }
    Scale(tail, static_cast<float>(std::sqrt(Energy(signal) / std::max(Energy(tail), 1e-12))));
    return tail;
}

void AddEchoes(Signal& signal, float delay, float gain) {
    constexpr int Count = 3;
    constexpr float Dullness = 1800;
    Signal echo = signal;
    for (int number = 1; number <= Count; ++number) {
        // Works on the previous echo, so dulling and gain build up: a gain of 0.5 gives 0.5, 0.25
        // and 0.125.
        Filter(Filter::Kind::Low, Dullness).Apply(echo);
        Scale(echo, gain);
        MixInto(signal, echo, Samples(delay * number));
    }
}

float Loudness(const Signal& signal, int rate) {
    constexpr float LowestHeard = 120;
    Signal heard = signal;
    // Filter assumes Rate, so the edge is rescaled: at a rate of 16000 it is passed as 240 to act
    // at 120 Hz.
    Filter(Filter::Kind::High, LowestHeard * Rate / rate).Apply(heard);
    const std::size_t window = rate / 5;
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < heard.size(); ++index) {
        energy += heard[index] * heard[index];
        // Slides the window by dropping the sample that leaves it. A sound shorter than the window
        // is still divided by the full window, as if silence followed it.
        if (index >= window) energy -= heard[index - window] * heard[index - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

} // namespace bake::sound
