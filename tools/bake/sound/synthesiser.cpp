/*
 * Turns a recipe into a finished wave. Render mixes the layers, filters and resamples the result,
 * folds a loop or trims a tail, and sets the level. Mix asks AddLayer for each layer, which calls
 * Sound for each repeat; a layer that uses another recipe goes through Use back into Mix, one
 * level deeper. One random source, seeded in Render, is passed by reference through the whole
 * take, so adding or moving a draw changes the draws after it.
 */
#include "bake/sound/synthesiser.h"

#include "bake/sound/performers.h"

#include <algorithm>

namespace bake::sound {
namespace {

constexpr float DefaultLevel = -18;
constexpr float DefaultVariation = 0.06f;
/// How long a layer that fills a loop overlaps its own start.
constexpr float SeamTime = 0.25f;
constexpr float DeclickTime = 0.004f;
constexpr float LowestFrequency = 28;
constexpr int DeepestUse = 8;

void ApplyFilter(Signal& signal, const Note& note, std::string_view key, Filter::Kind kind) {
    constexpr std::size_t TuneEvery = 16;
    if (!note.Layer.Has(key)) return;
    const Sweep frequency = note.SweepOf(key, 0);
    // When a layer has a band filter, the resonance goes to that one alone, and its low and high
    // filters stay flat.
    const bool isResonant = kind == Filter::Kind::Band || !note.Layer.Has("band");
    const float q = isResonant ? note.Number("q", Filter::FlatQ) : Filter::FlatQ;
    Filter filter(kind);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        // The cutoff moves in steps of 16 samples, which spares a retuning for each sample. It is
        // multiplied by the note's pitch, so the filters shift along with the sound.
        if (index % TuneEvery == 0) filter.Tune(frequency.Geometric(note.Progress(index)) * note.Pitch, q);
        signal[index] = filter.Next(signal[index]);
    }
}

void ApplyTone(Signal& signal, const Note& note) {
    ApplyFilter(signal, note, "band", Filter::Kind::Band);
    ApplyFilter(signal, note, "low", Filter::Kind::Low);
    ApplyFilter(signal, note, "high", Filter::Kind::High);
}

void ApplyFlutter(Signal& signal, const Note& note) {
    const engine::Vec2 tremolo = note.Pair("trem");
    const engine::Vec2 gusts = note.Pair("wander");
    if (tremolo.y == 0 && gusts.y == 0) return;
    Wander wander(gusts.x, note.Random);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        // The dip starts at 0, so the tremolo begins at full volume. With a depth of 0.5 the gain
        // swings between 1 and 0.5.
        const float dip = 0.5f - 0.5f * std::cos(Tau * tremolo.x * index / Rate);
        signal[index] *= (1 - tremolo.y * dip) * (1 - gusts.y * (0.5f + 0.5f * wander.Next()));
    }
}

void ApplyEnvelope(Signal& signal, const Note& note, bool decays) {
    const bool isDrawn = note.Layer.Has("env");
    const Sweep drawn = note.SweepOf("env", 1);
    // An attack of at least one sample keeps the division below from being by zero.
    const float attack = std::max(note.Number("attack", 0.0005f) * Rate, 1.0f);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const float decayed = std::max(index - attack, 0.0f) / std::max(signal.size() - attack, 1.0f);
        signal[index] *= isDrawn ? drawn.Linear(note.Progress(index)) : decays ? std::exp(-DecayExponent * decayed) : 1;
        // The smallest of the three ramps wins. The first sample is always 0, and the last 4 ms
        // fall towards 0, so that neither end clicks.
        signal[index] *= std::min({1.0f, index / attack, (signal.size() - index) / (DeclickTime * Rate)});
    }
}

/// A tone meets itself in phase, so its amplitudes must sum to one; for noise it is the powers.
void ApplySeam(Signal& signal, bool isPeriodic) {
    // A layer that fills a loop lasts SeamTime longer than the loop, so folding lays its fading
    // tail over its rising head. Halfway through, a tone has the shares 0.5 and 0.5, while noise
    // has 0.71 and 0.71, whose squares sum to one.
    const std::size_t length = Samples(SeamTime);
    for (std::size_t index = 0; index < length; ++index) {
        const float share = static_cast<float>(index) / length;
        signal[index] *= isPeriodic ? share : std::sqrt(share);
        signal[signal.size() - length + index] *= isPeriodic ? 1 - share : std::sqrt(1 - share);
    }
}

/// Whatever rings past the end of a loop sounds over its start.
void Fold(Signal& signal, std::size_t length) {
    // The modulo lets a tail longer than the loop wrap more than once: with a length of 4, samples
    // 4 and 8 both land on sample 0. A signal shorter than the loop is padded with silence by the
    // resize.
    for (std::size_t index = length; index < signal.size(); ++index) signal[index % length] += signal[index];
    signal.resize(length);
}

void TrimTail(std::vector<Signal>& channels, int rate) {
    // The first channel decides the cut for all of them, at about 0.002 of its peak. Master relies
    // on the channels being equally long afterwards.
    const float floor = Peak(channels.front()) * FromDecibels(-54);
    std::size_t length = channels.front().size();
    while (length > 0 && std::abs(channels.front()[length - 1]) < floor) --length;
    // The fade takes 20 ms, but no more than a quarter of a very short sound.
    const std::size_t fade = std::min<std::size_t>(length / 4, rate / 50);
    for (Signal& channel : channels) {
        channel.resize(length);
        for (std::size_t index = 0; index < fade; ++index)
            channel[length - 1 - index] *= static_cast<float>(index) / fade;
    }
}

/// Leaves all but the highest peaks alone, and never reaches full scale.
float Limit(float sample) {
    // Up to 0.6 a sample passes unchanged; above that it bends towards 0.92. A sample of 1.5 has
    // an excess of 0.9 and comes out at about 0.918.
    constexpr float Knee = 0.6f;
    constexpr float Room = 0.32f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + Room * std::tanh(excess / Room), sample);
}

engine::Wave Master(const std::vector<Signal>& channels, int rate, float level) {
    // A sharp sound stays under its level rather than have its attack crushed.
    constexpr float HighestPeak = 1.5f;
    // All channels share the smallest gain that any of them allows, which keeps the balance
    // between left and right.
    float gain = std::numeric_limits<float>::max();
    for (const Signal& channel : channels)
        gain = std::min({gain, FromDecibels(level) / Loudness(channel, rate), HighestPeak / Peak(channel)});
    engine::Wave wave{rate, static_cast<int>(channels.size())};
    for (std::size_t index = 0; index < channels.front().size(); ++index)
        for (const Signal& channel : channels)
            wave.Samples.push_back(static_cast<std::int16_t>(std::lround(Limit(channel[index] * gain) * INT16_MAX)));
    return wave;
}

} // namespace

engine::Wave Synthesiser::Render(const Recipe& recipe, int variant) const {
    const Line& head = recipe.Head;
    // The name and the variant make the seed, so a take does not depend on what was rendered
    // before it.
    engine::RandomSource random(std::hash<std::string>{}(head.Name) + variant);
    const float variation = head.Number("vary", head.Has("variants") ? DefaultVariation : 0, random);
    // A braced list is evaluated from left to right, so the pitch is drawn before the loop and the
    // channel count. With a variation of 0.06 the pitch lies between 0.94 and 1.06.
    const Take take{random, 1 + random.Range(-variation, variation), head.Number("loop", 0, random),
                    std::clamp(static_cast<int>(head.Number("channels", 1, random)), 1, 2)};
    const int rate = static_cast<int>(head.Number("rate", Rate, random));

    Channels channels = Mix(recipe, take);
    for (Signal& channel : channels) {
        // Written as a negation, the test also fails a peak that is not a number.
        if (!(Peak(channel) > 0)) head.Fail(head.Name + " is silent");
        // The added silence gives the filter's ringing room to die out before the signal is folded
        // or trimmed.
        channel.resize(channel.size() + Samples(SeamTime));
        Filter(Filter::Kind::High, LowestFrequency).Apply(channel);
        channel = Resample(channel, static_cast<double>(Rate) / rate);
        // The channel now counts samples at the output rate, so the loop's length must be taken
        // from rate and not from Rate.
        if (take.Loop > 0) Fold(channel, engine::RoundToInt(take.Loop * rate));
    }
    // A loop is not trimmed, because its length sets when it comes round again.
    if (take.Loop == 0) TrimTail(channels, rate);
    return Master(channels, rate, head.Number("level", DefaultLevel, random));
}

Synthesiser::Channels Synthesiser::Mix(const Recipe& recipe, const Take& take) const {
    Channels channels(take.ChannelCount);
    for (const Line& layer : recipe.Layers) AddLayer(channels, layer, take);
    for (int side = 0; side < take.ChannelCount; ++side) {
        if (recipe.Head.Has("echo")) {
            // The pair is read once for each side, and the reverb after it works on the echoes as
            // well.
            const engine::Vec2 echo = recipe.Head.Pair("echo", take.Random);
            AddEchoes(channels[side], echo.x, echo.y);
        }
        if (recipe.Head.Has("reverb")) {
            const engine::Vec2 reverb = recipe.Head.Pair("reverb", take.Random);
            MixInto(channels[side], Reverberate(channels[side], reverb.y, side), 0, reverb.x);
        }
    }
    return channels;
}

void Synthesiser::AddLayer(Channels& channels, const Line& layer, const Take& take) const {
    const auto number = [&](std::string_view key, float fallback) { return layer.Number(key, fallback, take.Random); };
    float start = number("at", 0);
    float fade = 1;
    // Each repeat is synthesised anew, with fresh draws. With every at 0.1 and fade at 0.5, three
    // repeats start 0, 0.1 and 0.2 s after the first, at gains of 1, 0.5 and 0.25.
    for (int count = engine::RoundToInt(number("repeat", 1)); count > 0; --count) {
        const Signal signal = Sound(layer, take);
        const float gain = number("gain", 1) * fade;
        const float pan = number("pan", 0);
        // Panning keeps the power constant: 0 gives 1 and 1, while 1 gives 0 and 1.41. The pan
        // must stay within -1..1, or a square root becomes NaN.
        const engine::Vec2 sides = channels.size() == 1 ? engine::Vec2(1) : sqrt(engine::Vec2(1 - pan, 1 + pan));
        for (std::size_t side = 0; side < channels.size(); ++side)
            MixInto(channels[side], signal, Samples(start), gain * sides[side]);
        start += number("every", 0);
        fade *= number("fade", 1);
    }
}

Signal Synthesiser::Sound(const Line& layer, const Take& take) const {
    Note note{layer, 0, take.Pitch * layer.Number("pitch", 1, take.Random), take.Random};
    const Generator* generator = nullptr;
    Signal signal;
    if (layer.Word == "use") {
        signal = Use(note, take);
    } else if (layer.Word == "say") {
        signal = Speak(note, _scratch);
    } else if (layer.Word == "radio") {
        signal = SpeakOverRadio(note, _scratch);
    } else if (layer.Word == "score") {
        signal = PlayScore(note, _scratch);
    } else {
        generator = &GeneratorOf(layer);
        if (take.Loop == 0 && !layer.Has("len")) layer.Fail("outside a loop, a layer needs len");
        note.Length = Samples(note.Number("len", take.Loop + SeamTime));
        signal = generator->Make(note);
    }
    // Spoken, scored and used layers bring their own length, which is known only now; the note
    // must hold it before the effects below.
    note.Length = signal.size();

    ApplyTone(signal, note);
    ApplyFlutter(signal, note);
    // A generated layer without len spans the whole loop. It gets the seam in place of an
    // envelope, even if it names one.
    const bool fillsLoop = generator && !layer.Has("len");
    if (!fillsLoop) ApplyEnvelope(signal, note, generator && !generator->DiesAway);
    if (layer.Has("drive")) Saturate(signal, note.Number("drive", 1));
    Normalise(signal);
    // The seam comes last, since saturating the signal after it would bend the two fades out of
    // balance.
    if (fillsLoop) ApplySeam(signal, generator->IsPeriodic);
    return signal;
}

Signal Synthesiser::Use(const Note& note, const Take& take) const {
    // Searching from the back is what makes the later of two equal names hold.
    const auto found = std::find_if(_recipes.rbegin(), _recipes.rend(),
                                    [&](const Recipe& recipe) { return recipe.Head.Name == note.Layer.Name; });
    if (found == _recipes.rend()) note.Layer.Fail("there is no sound or part \"" + note.Layer.Name + "\"");
    // Depth is 0 in the recipe itself, so eight nested uses pass and the ninth fails. This ends
    // the recursion of a part that names itself.
    if (take.Depth == DeepestUse) note.Layer.Fail(note.Layer.Name + " uses itself");
    // The part is mixed to one channel at the note's pitch, so nested pitches multiply, and
    // AddLayer pans the result. Its own loop, channels and level are not read.
    return Mix(*found, {take.Random, note.Pitch, take.Loop, 1, take.Depth + 1}).front();
}

} // namespace bake::sound
