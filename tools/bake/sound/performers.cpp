/*
 * Turns speech and score layers into signals by running command-line synthesisers and reading back
 * the files that they write. Speak and PlayScore build a command for Record, which waits for the
 * program and parses its output; ToSignal then folds that to mono at the kit's rate and the note's
 * pitch. A score first goes from its `notes` text through MidiTrack to a MIDI file. File names in
 * the scratch folder are fixed, so two notes must not be performed in one folder at once.
 */
#include "bake/sound/performers.h"

#include "bake/job.h"
#include "engine/audio/wave.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace bake::sound {
namespace {

/// Runs a program, with no shell between, and returns the sound that it wrote.
engine::Wave Record(const Line& layer, std::vector<std::string> command, const fs::path& result) {
    // These pointers reach into the strings of `command`, which must stay unchanged until the
    // program is spawned.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // An earlier note's file has the same name, and would pass for the new sound if the program
    // wrote nothing.
    fs::remove(result);
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        layer.Fail(command[0] + " failed");
    std::optional<engine::Wave> wave = engine::Wave::Parse(ReadInput(result));
    if (!wave) layer.Fail(command[0] + " wrote no sound");
    return std::move(*wave);
}

// Sums the channels, whose level stops mattering once the peak is brought to 1. Pitch joins the
// resampling step: a 16000 Hz wave at pitch 1 is read in steps of 0.5, and pitch 2 doubles the
// step, which also halves the duration.
Signal ToSignal(const engine::Wave& wave, float pitch) {
    Signal signal(wave.Samples.size() / wave.Channels);
    for (std::size_t index = 0; index < signal.size() * wave.Channels; ++index)
        signal[index / wave.Channels] += wave.Samples[index];
    Normalise(signal);
    return Resample(signal, static_cast<double>(pitch) * wave.Rate / Rate);
}

void TrimSilence(Signal& signal) {
    const auto isHeard = [](float sample) { return std::abs(sample) > 0.015f; };
    const std::size_t margin = Samples(0.03f);
    const std::size_t first = std::ranges::find_if(signal, isHeard) - signal.begin();
    const std::size_t last = signal.rend() - std::find_if(signal.rbegin(), signal.rend(), isHeard);
    signal.resize(std::min(last + margin, signal.size()));
    // The outer min is for silence: 5000 unheard samples give first = 5000 and last = 0, so 960
    // are left by now, and erasing 4040 would run past the end.
    signal.erase(signal.begin(), signal.begin() + std::min(first - std::min(first, margin), signal.size()));
}

/// A one-track MIDI file, at the format's default of two quarter notes a second.
class MidiTrack {
public:
    static constexpr int NoteOff = 0x80, NoteOn = 0x90, Controller = 0xB0, ProgramChange = 0xC0;

    // Times count from the start of the track and must not go backwards, since only the wait since
    // the previous event is stored. Rounding the absolute time keeps errors from adding up.
    void Add(float seconds, std::initializer_list<int> message) {
        const int tick = engine::RoundToInt(seconds * TicksPerQuarter * 2);
        const int wait = tick - std::exchange(_tick, tick);
        // A wait is written seven bits to a byte, high bits first, with the top bit set on all but
        // the last byte: 480 ticks become 0x83 0x60.
        for (const int shift : {14, 7})
            if (wait >> shift) _events += static_cast<char>(0x80 | (wait >> shift));
        _events += static_cast<char>(wait & 0x7F);
        _events.append(message.begin(), message.end());
    }

    std::string ToBytes() const {
        using namespace std::string_literals;
        // The end-of-track event. The s suffix keeps its zero bytes, at which a plain literal
        // would be cut short.
        const std::string track = _events + "\0\xFF\x2F\0"s;
        std::string bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, TicksPerQuarter, 'M', 'T', 'r', 'k'};
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(track.size() >> shift);
        return bytes + track;
    }

private:
    static constexpr int TicksPerQuarter = 120;

    std::string _events;
    int _tick = 0;
};

/// "C4" is 60; "F#3" and "Bb2" are as musicians write them.
int KeyOf(const Line& layer, const std::string& name) {
    // A letter's place in the string is its semitone above C: F is at 5, so "F#3" is 12 * 4 + 5 +
    // 1 = 54. An empty name looks up '?', which fails before its last character is read.
    const std::size_t semitone = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
    if (semitone == std::string_view::npos || !std::isdigit(name.back())) layer.Fail("\"" + name + "\" is not a note");
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + (name[1] == '#') - (name[1] == 'b');
}

std::vector<int> ChordOf(const Line& layer, const std::string& names) {
    std::vector<int> keys;
    std::istringstream text(names == "-" ? "" : names);
    for (std::string name; std::getline(text, name, '+');) keys.push_back(KeyOf(layer, name));
    return keys;
}

std::string WriteScore(const Note& note) {
    constexpr float RingOutTime = 2;
    constexpr int AllNotesOff = 123;
    const float beat = 60 / note.Number("tempo", 60);
    MidiTrack track;
    track.Add(0, {MidiTrack::ProgramChange, static_cast<int>(note.Number("program", 0))});
    float time = 0;
    // Carried from word to word, so in "C4:2 E4+G4" the chord lasts two beats as well.
    float beats = 1;
    std::istringstream words(note.Layer.Text("notes"));
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        if (colon != word.npos) beats = std::strtof(word.c_str() + colon + 1, nullptr);
        if (beats <= 0) note.Layer.Fail("\"" + word + "\" has no length");
        const std::vector<int> chord = ChordOf(note.Layer, word.substr(0, colon));
        // An uneven touch keeps the player from sounding like a machine.
        for (const int key : chord) track.Add(time, {MidiTrack::NoteOn, key, note.Random.Range(62, 78)});
        time += beats * beat;
        // Releases precede the next word's strikes at the same tick, so a repeated key is struck
        // afresh instead of being cut off. A rest has no keys and only moves the time on.
        for (const int key : chord) track.Add(time, {MidiTrack::NoteOff, key, 0});
    }
    track.Add(time + RingOutTime, {MidiTrack::Controller, AllNotesOff, 0});
    return track.ToBytes();
}

Signal Hiss(float seconds, engine::RandomSource& random) {
    Signal hiss(Samples(seconds));
    for (float& sample : hiss) sample = random.Range(-1.0f, 1.0f);
    return hiss;
}

} // namespace

Signal Speak(const Note& note, const fs::path& scratch) {
    const fs::path file = scratch / "speech.wav";
    // The program stretches durations, so a pace of 2 becomes a stretch of 0.5.
    const std::string stretch = "duration_stretch=" + std::to_string(1 / note.Number("pace", 1));
    Signal speech = ToSignal(Record(note.Layer,
                                    {SpeechProgram, "-voice", note.Layer.Text("voice", "rms"), "--setf", stretch, "-t",
                                     note.Layer.Text("text"), "-o", file},
                                    file),
                             note.Pitch);
    TrimSilence(speech);
    return speech;
}

Signal SpeakOverRadio(const Note& note, const fs::path& scratch) {
    constexpr float KeyTime = 0.06f;
    constexpr float SquelchTime = 0.07f;
    constexpr float LowEdge = 380;
    constexpr float HighEdge = 3300;
    Signal speech = Speak(note, scratch);
    // With the bass gone first, it cannot drive the distortion. Saturate also sets a known level,
    // which the fixed hiss gains rely on.
    Filter(Filter::Kind::High, LowEdge).Apply(speech);
    Saturate(speech, 3);

    Signal radio = Hiss(KeyTime + static_cast<float>(speech.size()) / Rate, note.Random);
    Scale(radio, 0.025f);
    MixInto(radio, Hiss(0.012f, note.Random), 0, 0.5f);
    MixInto(radio, speech, Samples(KeyTime));
    // The offset is the length before mixing, so the squelch follows straight after the speech.
    MixInto(radio, Hiss(SquelchTime, note.Random), radio.size(), 0.4f);
    Filter(Filter::Kind::High, LowEdge).Apply(radio);
    Filter(Filter::Kind::Low, HighEdge, 1.4f).Apply(radio);
    Filter(Filter::Kind::Low, HighEdge).Apply(radio);
    return radio;
}

Signal PlayScore(const Note& note, const fs::path& scratch) {
    const fs::path file = scratch / "score.wav";
    Output(scratch).Write("score.mid", WriteScore(note));
    // Loading samples on demand spares decoding the whole font for one instrument.
    return ToSignal(Record(note.Layer,
                           {ScoreProgram, "-niq", "-R0", "-C0", "-g1", "-r", std::to_string(Rate), "-o",
                            "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-o",
                            "synth.lock-memory=0", "-F", file, SoundFont, scratch / "score.mid"},
                           file),
                    note.Pitch);
}

} // namespace bake::sound
