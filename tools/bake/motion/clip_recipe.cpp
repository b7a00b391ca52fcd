/*
 * Parses the text of clip recipes and samples a recipe at a given time. ReadClips joins lines into
 * statements and hands each one as Words to a single Reader, which adds poses to the caller's map
 * and fills the clip begun last, so a heading must precede its waves, events and keys. After the
 * last line Complete fills the gaps, and ClipRecipe::At depends on that: it needs two keys or
 * more, each with a value for every control. At interpolates between keys, then adds the waves.
 */
#include "bake/motion/clip_recipe.h"

#include "bake/motion/body_controls.h"
#include "engine/core/curve.h"
#include "engine/core/enum.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <sstream>

namespace bake::motion {
namespace {

using engine::Channel;
using engine::Vec3;

bool IsScale(std::string_view control) { return control.ends_with(".scale"); }

/// The words of one statement, taken from the front.
class Words {
public:
    explicit Words(const std::string& text) {
        std::istringstream stream(text);
        for (std::string word; stream >> word;) _words.push_back(word);
    }

    bool IsEmpty() const { return _words.empty(); }
    std::string_view Peek() const { return _words.empty() ? std::string_view() : _words.front(); }

    std::string Take() {
        if (_words.empty()) throw std::runtime_error("the line ends too soon");
        std::string word = std::move(_words.front());
        _words.pop_front();
        return word;
    }

    bool TakeIf(std::string_view word) { return Peek() == word && !Take().empty(); }

    std::optional<float> TakeIfNumber() {
        const std::string_view word = Peek();
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be a number: "0.5s" stays in place and can still be read as a name.
        // With no words left there is no value either.
        if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
        Take();
        return number;
    }

    float TakeNumber() {
        if (const std::optional<float> number = TakeIfNumber()) return *number;
        throw std::runtime_error(fmt::format("expected a number, not \"{}\"", Peek()));
    }

private:
    std::deque<std::string> _words;
};

class Reader {
public:
    explicit Reader(Poses& poses) : _poses(poses) {}

    void ReadStatement(Words words) {
        if (words.IsEmpty()) return;
        if (words.TakeIf("pose")) return ReadPose(words);
        if (words.TakeIf("clip")) return ReadHeading(words);
        if (Clips.empty()) throw std::runtime_error("expected \"pose\" or \"clip\"");
        // Braces evaluate from left to right, so period, phase and controls are taken in the order
        // they are written.
        if (words.TakeIf("wave"))
            return Clips.back().Waves.push_back({words.TakeNumber(), words.TakeNumber(), ReadControls(words)});
        if (words.TakeIf("event")) return ReadEvent(words);
        ReadKey(words);
    }

    std::vector<ClipRecipe> Clips;

private:
    void ReadPose(Words& words) {
        const std::string name = words.Take();
        // The right side is evaluated first, so a pose may build on its own earlier value, and a
        // failed read adds no empty pose.
        _poses[name] = ReadControls(words);
    }

    void ReadHeading(Words& words) {
        Clips.push_back({.Name = words.Take(), .Length = words.TakeNumber(), .IsLooping = words.TakeIf("loop")});
        if (Clips.back().Length <= 0 || !words.IsEmpty())
            throw std::runtime_error("expected: clip NAME SECONDS [loop]");
    }

    void ReadEvent(Words& words) {
        const std::string name = words.Take();
        // At least one time is required; "event step 0.2 0.7" makes two events.
        do Clips.back().Events.push_back({TakeTime(words), name});
        while (!words.IsEmpty());
    }

    void ReadKey(Words& words) {
        std::vector<KeyPose>& keys = Clips.back().Keys;
        KeyPose key{.Time = TakeTime(words), .Ease = engine::ParseEnum<engine::Ease>(words.Peek())};
        if (keys.empty() ? key.Time != 0 : key.Time <= keys.back().Time)
            throw std::runtime_error("keys must start at 0 and go forward in time");
        if (key.Ease) words.Take();
        key.Values = ReadControls(words);
        // insert keeps what is already there, so this key's own values win and the rest carry over
        // from the key before. The last key thus holds every control keyed so far, which Complete
        // uses.
        if (!keys.empty()) key.Values.insert(keys.back().Values.begin(), keys.back().Values.end());
        keys.push_back(std::move(key));
    }

    float TakeTime(Words& words) const {
        const float time = words.TakeNumber();
        if (time < 0 || time > Clips.back().Length) throw std::runtime_error("the time lies outside the clip");
        return time;
    }

    Controls ReadControls(Words& words) const {
        Controls controls;
        while (!words.IsEmpty()) {
            const std::string name = words.Take();
            // A number after a name marks it as a control, otherwise it is a pose. Later words
            // overwrite earlier ones, so a pose can be followed by changes to it.
            if (const std::optional<Vec3> value = ReadValue(name, words))
                for (const std::string& control : Expand(name)) controls[control] = *value;
            else if (const auto pose = _poses.find(name); pose != _poses.end())
                for (const auto& [control, posed] : pose->second) controls[control] = posed;
            else
                throw std::runtime_error("there is no pose \"" + name + "\"");
        }
        return controls;
    }

    /// Numbers left out are 0, but one number scales evenly.
    static std::optional<Vec3> ReadValue(std::string_view control, Words& words) {
        const std::optional<float> first = words.TakeIfNumber();
        if (!first) return std::nullopt;
        // "Lid.turn 30" gives (30, 0, 0), but "Lid.scale 2" gives (2, 2, 2) and "Lid.scale 2 1"
        // gives (2, 1, 2).
        const float rest = IsScale(control) ? *first : 0;
        return Vec3{*first, words.TakeIfNumber().value_or(rest), words.TakeIfNumber().value_or(rest)};
    }

    static std::vector<std::string> Expand(const std::string& name) {
        if (ParseProperty(name) || IsBodyControl(name)) return {name};
        // A bare name stands for both sides: "hand" sets "hand.L" and "hand.R" to the same value.
        if (IsBodyControl(name + ".L")) return {name + ".L", name + ".R"};
        throw std::runtime_error("there is no control \"" + name + "\"");
    }

    Poses& _poses;
};

/// Gives every key every control, and the clip a key at each end.
void Complete(ClipRecipe& clip) {
    if (clip.Keys.empty()) clip.Keys.push_back({0});
    Controls named = clip.Keys.back().Values;
    // Only the names matter from here on: a control that just a wave moves needs a value in the
    // keys too, or At would have nothing to add to.
    for (const Wave& wave : clip.Waves) named.insert(wave.Amplitudes.begin(), wave.Amplitudes.end());
    for (KeyPose& key : clip.Keys)
        for (const auto& [control, value] : named) key.Values.emplace(control, Vec3(IsScale(control) ? 1.0f : 0.0f));
    // This comes after the filling, so the copied values are complete. Length is above 0, so a
    // lone key at 0 gains a second one here.
    if (clip.Keys.back().Time < clip.Length)
        clip.Keys.push_back(
            {.Time = clip.Length, .Values = (clip.IsLooping ? clip.Keys.front() : clip.Keys.back()).Values});
    if (!clip.IsLooping) return;
    // A loop needs whole waves to close without a jump: in 2 seconds a period of 0.7 fits 2.86
    // times, is rounded to 3 and becomes 0.667. At least one wave remains.
    for (Wave& wave : clip.Waves) wave.Period = clip.Length / std::max(1.0f, std::round(clip.Length / wave.Period));
}

/// The key at `index`, which may lie one step beyond either end: a loop goes round, anything else rests there.
std::pair<float, const Controls*> Neighbour(const ClipRecipe& clip, int index) {
    const int last = static_cast<int>(clip.Keys.size()) - 1;
    if (index >= 0 && index <= last) return {clip.Keys[index].Time, &clip.Keys[index].Values};
    const float shift = index < 0 ? -clip.Length : clip.Length;
    // A loop's last key stands where its first one does, hence the modulo by `last`, not by the
    // count. With keys at 0, 0.5 and 1, index -1 is the key at 0.5, moved to -0.5.
    const KeyPose& key = clip.Keys[clip.IsLooping ? (index + last) % last : engine::Clamp(index, 0, last)];
    return {key.Time + shift, &key.Values};
}

Vec3 Interpolate(const ClipRecipe& clip, const std::string& control, int next, float time) {
    const KeyPose& from = clip.Keys[next - 1];
    const KeyPose& to = clip.Keys[next];
    if (to.Ease) {
        const float progress = engine::Eased(*to.Ease, engine::InverseLerp(from.Time, to.Time, time));
        // Unclamped, so that an ease whose progress leaves 0 to 1 can swing past the key.
        return engine::LerpUnclamped(from.Values.at(control), to.Values.at(control), progress);
    }
    std::array<engine::Curve, 3> curves;
    // The two keys around the time shape the curve together with one more on either side, which
    // gives it its slope at both.
    for (int index = next - 2; index <= next + 1; ++index) {
        const auto [keyTime, values] = Neighbour(clip, index);
        for (int axis = 0; axis < 3; ++axis) curves[axis].Keys.emplace_back(keyTime, values->at(control)[axis]);
    }
    return {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time)};
}

} // namespace

Controls ClipRecipe::At(float time) const {
    // Stops at the last key, so a time past the end still uses the final pair. A time exactly on a
    // key belongs to the move into it.
    int next = 1;
    while (next + 1 < std::ssize(Keys) && Keys[next].Time < time) ++next;
    Controls controls = Keys.front().Values;
    for (auto& [control, value] : controls) value = Interpolate(*this, control, next, time);
    // Phase counts in turns: at time 0 a phase of 0.25 adds the full amplitude.
    for (const Wave& wave : Waves)
        for (const auto& [control, amplitude] : wave.Amplitudes)
            controls[control] += amplitude * std::sin(2 * engine::Pi * (time / wave.Period + wave.Phase));
    return controls;
}

std::vector<ClipRecipe> ReadClips(const std::string& file, const std::string& text, Poses& poses) {
    Reader reader(poses);
    std::istringstream lines(text);
    std::string statement;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Without a '#' the position is cut down to the line's size and nothing is erased.
        line.erase(std::min(line.find('#'), line.size()));
        line.erase(line.find_last_not_of(" \r") + 1);
        statement += " " + line;
        // A trailing comma continues the statement, except on the last line, where nothing could
        // follow. A blank or comment line after the comma ends it. Errors name the statement's
        // last line.
        if (line.ends_with(',') && lines.peek() != EOF) continue;
        std::ranges::replace(statement, ',', ' ');
        try {
            reader.ReadStatement(Words(std::exchange(statement, {})));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file, lineNumber, error.what()));
        }
    }
    // Waves may come before or after the keys, so a clip can be completed only once everything is
    // read.
    std::ranges::for_each(reader.Clips, Complete);
    return std::move(reader.Clips);
}

std::optional<Property> ParseProperty(std::string_view control) {
    static constexpr std::pair<std::string_view, Channel> Suffixes[] = {{".turn", Channel::Rotation},
                                                                        {".move", Channel::Position},
                                                                        {".scale", Channel::Scale},
                                                                        {".shape", Channel::BlendShape}};
    for (const auto& [suffix, kind] : Suffixes)
        if (control.ends_with(suffix))
            return Property{std::string(control.substr(0, control.size() - suffix.size())), kind};
    return std::nullopt;
}

} // namespace bake::motion
