/*
 * Makes the raw sound of a layer, one function for each kind, and finds the right one by the
 * layer's word. The pitched kinds run on Phase, which turns frequency, vibrato and roughness into
 * a position within the cycle, sample by sample. Pink, Crackle and Voice start from Noise and
 * reshape it in place, while Hit adds up fading sines. Random draws come from the note's own
 * source, so changing their number or order changes the sound that follows.
 */
#include "bake/sound/generators.h"

#include <algorithm>
#include <array>

namespace bake::sound {
namespace {

float White(engine::RandomSource& random) { return random.Range(-1.0f, 1.0f); }

/// Follows a layer's `f`, `vib` and `rough` sample by sample.
class Phase {
public:
    explicit Phase(const Note& note)
        : _note(note), _frequency(note.SweepOf("f", 440)), _vibrato(note.Pair("vib")),
          _roughness(note.Number("rough", 0)), _drift(7, note.Random), _jitter(90, note.Random) {}

    /// True when a new cycle begins.
    bool Advance(std::size_t sample) {
        // The bend is a share of the frequency: 0.01 raises it by one percent.
        float bend = _roughness * (0.08f * _drift.Next() + 0.2f * _jitter.Next());
        // The pair holds speed and depth: 5 and 0.02 sway the pitch by two percent either way,
        // five times a second.
        if (_vibrato.y != 0) bend += _vibrato.y * std::sin(Tau * _vibrato.x * sample / Rate);
        // The share of a cycle that one sample covers: 440 Hz moves on by 440 / Rate. Saw divides
        // by it and it starts at 0, so Advance must come first.
        _step = _frequency.Geometric(_note.Progress(sample)) * _note.Pitch * (1 + bend) / Rate;
        const double before = _cycles;
        _cycles += _step;
        return std::floor(_cycles) != std::floor(before);
    }

    float Sine(float ratio = 1, float shift = 0) const { return std::sin(Tau * Fraction(_cycles * ratio) + shift); }

    /// With its jump rounded over two samples, which keeps it from aliasing.
    float Saw(float shift = 0) const {
        // A plain ramp from -1 to 1 would jump at the end of the cycle. Within one step of the
        // jump, the two corrections pull it to the middle: at position 0 the ramp's -1 gains 1 and
        // gives 0.
        const float position = Fraction(_cycles + shift);
        const float after = std::max(1 - position / _step, 0.0f);
        const float before = std::max(1 - (1 - position) / _step, 0.0f);
        return 2 * position - 1 + after * after - before * before;
    }

private:
    // The count of cycles stays a double and only its fraction is narrowed, so a long note keeps
    // its precision.
    static float Fraction(double cycles) { return static_cast<float>(cycles - std::floor(cycles)); }

    const Note& _note;
    Sweep _frequency;
    engine::Vec2 _vibrato;
    float _roughness;
    Wander _drift;
    Wander _jitter;
    double _cycles = 0;
    float _step = 0;
};

template <class Shape> Signal Oscillate(const Note& note, Shape shape) {
    Phase phase(note);
    Signal signal(note.Length);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        phase.Advance(index);
        signal[index] = shape(phase);
    }
    return signal;
}

Signal Sine(const Note& note) {
    const engine::Vec2 modulator = note.Pair("fm");
    // The pair holds the modulator's frequency, as a multiple of the note's, and how far it pushes
    // the phase, in radians.
    return Oscillate(note, [&](const Phase& phase) { return phase.Sine(1, modulator.y * phase.Sine(modulator.x)); });
}

Signal Saw(const Note& note) {
    return Oscillate(note, [](const Phase& phase) { return phase.Saw(); });
}

Signal Square(const Note& note) {
    // Two ramps half a cycle apart differ by a constant: a quarter in, -0.5 - 0.5 = -1, and three
    // quarters in, 0.5 + 0.5 = 1. Both jumps inherit the saw's rounding.
    return Oscillate(note, [](const Phase& phase) { return phase.Saw() - phase.Saw(0.5f); });
}

Signal Noise(const Note& note) {
    Signal signal(note.Length);
    // The sum of two even draws lies between -2 and 2 and favours the middle.
    for (float& sample : signal) sample = White(note.Random) + White(note.Random);
    return signal;
}

/// Three leaky integrators whose sum falls by 3 dB an octave.
Signal Pink(const Note& note) {
    const engine::Vec3 memory{0.99765f, 0.963f, 0.57f};
    const engine::Vec3 share{0.099f, 0.2965f, 1.0527f};
    constexpr float DirectShare = 0.1848f;
    Signal signal = Noise(note);
    engine::Vec3 state(0);
    for (float& sample : signal) {
        // The sample is still white here; it feeds the integrators and then its own direct share.
        // For a steady input the three settle at about 42, 8 and 2.4 times its value, so the
        // slowest carries the bass.
        state = state * memory + share * sample;
        sample = state.x + state.y + state.z + DirectShare * sample;
    }
    return signal;
}

/// Tiny bursts at random moments, most of them faint: gravel, fire, cloth, splinters.
Signal Crackle(const Note& note) {
    constexpr float GrainDecay = 0.96f;
    const Sweep density = note.SweepOf("density", 300);
    Signal signal = Noise(note);
    float grain = 0.5f;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        // The chance per sample, so that `density` is the average number of bursts in a second.
        if (note.Random.Value() < density.Geometric(note.Progress(index)) / Rate)
            grain = std::max(grain, std::pow(note.Random.Value(), 2.5f));
        // A burst halves about every 17 samples. The power of 2.5 makes half of the draws weaker
        // than 0.18, and the maximum keeps a faint burst from cutting a loud one short.
        signal[index] *= grain;
        grain = std::max(grain * GrainDecay, 1e-6f);
    }
    return signal;
}

struct Material {
    std::string_view Name;
    std::vector<float> Ratios; ///< Of its modes to the lowest.
    float Damping;             ///< How much sooner the higher modes die.
    float Dullness;            ///< How much fainter they start.
};

// Ratios must rise, because Hit stops at the first mode that is too high.
const Material Materials[] = {
    {"wood", {1, 1.58f, 2.31f, 3.2f, 4.4f, 5.9f, 7.7f}, 0.8f, 0.5f},
    {"metal", {1, 1.47f, 2.09f, 2.56f, 3.14f, 3.93f, 4.71f, 5.62f, 6.8f, 8.3f, 10.1f, 12.4f}, 0.35f, 0.3f},
    {"glass", {1, 2.32f, 4.25f, 6.63f}, 0.6f, 0.7f},
    {"bell", {1, 2, 3.01f, 4.17f, 5.43f}, 0.9f, 1.6f},
    {"string", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.7f, 1},
};

/// A struck body: the sum of its decaying modes.
Signal Hit(const Note& note) {
    const auto material = std::ranges::find(Materials, note.Layer.Text("of"), &Material::Name);
    // The lines below use the material found, so they count on Fail not returning.
    if (material == std::end(Materials)) note.Layer.Fail(note.Layer.Text("of") + " is not a material");
    const float lowest = note.Number("f", 440) * note.Pitch;
    Signal signal(note.Length);
    for (const float ratio : material->Ratios) {
        const float step = Tau * lowest * ratio / Rate;
        // At Pi a mode would reach half the sample rate and fold back as a false lower tone, so
        // modes stop a little short of it.
        if (step > 0.9f * engine::Pi) break;
        // The lowest mode falls by exp(-DecayExponent) over the note. Wood's highest, at 7.7,
        // decays about 5 times as fast, since 7.7 to the power 0.8 is 5.1.
        const float decay = std::exp(-DecayExponent * std::pow(ratio, material->Damping) / note.Length);
        // The random part makes repeated hits differ slightly.
        float amplitude = note.Random.Range(0.6f, 1.0f) / std::pow(ratio, material->Dullness);
        for (std::size_t index = 0; index < signal.size() && amplitude > 1e-5f; ++index, amplitude *= decay)
            signal[index] += amplitude * std::sin(step * index);
    }
    return signal;
}

/// A man's first four formants, in hertz.
const std::map<char, engine::Vec4> Vowels = {
    {'a', {730, 1090, 2440, 3400}}, {'e', {530, 1840, 2480, 3500}}, {'i', {290, 2250, 2950, 3600}},
    {'o', {500, 840, 2410, 3300}},  {'u', {320, 800, 2240, 3300}},  {'y', {560, 1250, 2400, 3400}},
};

/// A throat that glides through a layer's vowels.
class Throat {
public:
    // A larger throat sounds lower: size 2 halves the first formant of `a` from 730 to 365 Hz.
    explicit Throat(const Note& note) : _scale(note.Pitch / note.Number("size", 1)) {
        for (const char letter : note.Layer.Text("vowel", "y")) {
            if (!Vowels.contains(letter)) note.Layer.Fail(std::string(1, letter) + " is not a vowel");
            // Each letter adds one point to all four paths, so `ai` takes the first formant from
            // 730 to 290 Hz.
            for (int index = 0; index < FormantCount; ++index) _paths[index].Points.push_back(Vowels.at(letter)[index]);
        }
    }

    // Must run before the first Next, which uses the filters as they were last tuned.
    void Shape(float progress) {
        for (int index = 0; index < FormantCount; ++index)
            _formants[index].Tune(_paths[index].Linear(progress) * _scale, Sharpness[index]);
    }

    float Next(float input) {
        float sum = 0;
        // The filters work side by side on the same input, and their outputs are summed.
        for (int index = 0; index < FormantCount; ++index) sum += _formants[index].Next(input) * Strength[index];
        return sum;
    }

private:
    static constexpr int FormantCount = 4;
    static constexpr std::array Sharpness{5.0f, 8.0f, 11.0f, 12.0f};
    /// Alternate signs keep neighbouring formants from cancelling between their peaks.
    static constexpr std::array Strength{1.0f, -0.8f, 0.45f, -0.25f};

    float _scale;
    std::array<Sweep, FormantCount> _paths;
    std::vector<Filter> _formants{FormantCount, Filter(Filter::Kind::Band)};
};

/// Vocal folds and breath through a throat. Roughness makes the folds beat unevenly, as in a growl.
Signal Voice(const Note& note) {
    constexpr std::size_t ShapeEvery = 32;
    const Sweep breath = note.SweepOf("breath", 0.15f);
    const float roughness = engine::Clamp01(note.Number("rough", 0));
    Phase phase(note);
    Throat throat(note);
    Signal signal = Noise(note);
    float beat = 1;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        // Tuning every 32nd sample is enough for a slow glide. Sample 0 is among them, so the
        // filters are ready for the first input.
        if (index % ShapeEvery == 0) throat.Shape(note.Progress(index));
        // Changes strength only where a cycle begins, so that a beat stays whole. Roughness 0.5
        // gives strengths between 0.5 and 1.
        if (phase.Advance(index)) beat = 1 - roughness * note.Random.Value();
        const float air = breath.Linear(note.Progress(index));
        const float folds = phase.Saw() * beat * (1 - air);
        // The breath swells and fades with the folds. The noise is read from the signal just
        // before the result replaces it.
        signal[index] = throat.Next(folds + signal[index] * air * (1 + folds));
    }
    return signal;
}

// GeneratorOf hands out references into this table, which lasts as long as the program.
constexpr Generator Generators[] = {
    {"sine", Sine, true},     {"saw", Saw, true},
    {"square", Square, true}, {"noise", Noise},
    {"pink", Pink},           {"crackle", Crackle},
    {"voice", Voice},         {.Word = "hit", .Make = Hit, .DiesAway = true},
};

} // namespace

const Generator& GeneratorOf(const Line& layer) {
    const auto found = std::ranges::find(Generators, layer.Word, &Generator::Word);
    if (found == std::end(Generators)) layer.Fail(layer.Word + " is not a kind of layer");
    return *found;
}

} // namespace bake::sound
