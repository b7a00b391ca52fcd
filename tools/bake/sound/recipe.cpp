/*
 * Reads recipe text into sounds and parts with their layers, and turns option text into numbers on
 * request. ParseRecipes splits each row with ParseWords, checks its option names, and starts a
 * recipe or adds a layer to the latest one. Values stay as text in the Line until Number, SweepOf
 * or Pair reads them, so a malformed number is found only then, and a range draws from the
 * caller's random source at each reading. Errors leave through Line::Fail, which throws.
 */
#include "bake/sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <span>
#include <sstream>

namespace bake::sound {
namespace {

constexpr std::string_view HeadOptions[] = {"level", "variants", "vary", "loop", "channels", "rate", "reverb", "echo"};
// One list serves all layer words, so an option passes here even on a word that has no use for it.
// A new option must be added to be accepted.
constexpr std::string_view LayerOptions[] = {
    "at",   "len",    "gain",  "pan",   "repeat", "every", "fade", "attack",  "env",     "trem", "wander",
    "low",  "high",   "band",  "q",     "drive",  "f",     "vib",  "fm",      "density", "of",   "vowel",
    "size", "breath", "rough", "pitch", "text",   "voice", "pace", "program", "tempo",   "notes"};

float ParseNumber(const Line& line, std::string_view text, engine::RandomSource& random) {
    // Splits at the first tilde and recurses, so "1~2~3" first draws a number from 2 to 3 and then
    // one from 1 to that.
    if (const std::size_t tilde = text.find('~'); tilde != text.npos) {
        const float minimum = ParseNumber(line, text.substr(0, tilde), random);
        return random.Range(minimum, ParseNumber(line, text.substr(tilde + 1), random));
    }
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "5x" fails, and so does an empty item, as in "1,,2".
    if (error != std::errc{} || end != text.data() + text.size())
        line.Fail(fmt::format("\"{}\" is not a number", text));
    return number;
}

std::vector<float> ParseNumbers(const Line& line, std::string_view key, char separator, engine::RandomSource& random) {
    std::vector<float> numbers;
    std::istringstream text(line.Text(key));
    for (std::string item; std::getline(text, item, separator);) numbers.push_back(ParseNumber(line, item, random));
    return numbers;
}

void ParseWords(Line& line, const std::string& text) {
    std::istringstream words(text);
    words >> line.Word;
    // A '#' starts a comment only where a new word would begin, so notes=F#3 keeps its sharp.
    while (words >> std::ws, words.good() && words.peek() != '#') {
        std::string key;
        while (words.peek() != EOF && words.peek() != ' ' && words.peek() != '=') key += static_cast<char>(words.get());
        if (words.get() == '=') {
            // Quotes let a value hold spaces. If a key is repeated, the last value wins.
            if (!(words >> std::quoted(line.Options[key]))) line.Fail(key + " has no value");
        } else if (line.Name.empty()) {
            line.Name = key;
        } else {
            line.Fail(fmt::format("\"{}\" is not of the form key=value", key));
        }
    }
}

void CheckOptions(const Line& line, std::span<const std::string_view> known) {
    for (const auto& [key, value] : line.Options)
        if (std::ranges::find(known, key) == known.end()) line.Fail(fmt::format("{} is not an option here", key));
}

/// The two points on either side of `progress`, and how far it is between them.
engine::Vec3 SegmentAt(const std::vector<float>& points, float progress) {
    // For the points 200, 80, 60 at progress 0.75, the position is 1.5, which gives 80, 60 and
    // 0.5. At progress 1 the index is already the last point, so the min below keeps its neighbour
    // in range. There must be at least one point, which SweepOf ensures.
    const float position = engine::Clamp01(progress) * (points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return {points[index], points[std::min(index + 1, points.size() - 1)], position - index};
}

} // namespace

float Sweep::Linear(float progress) const {
    const engine::Vec3 segment = SegmentAt(Points, progress);
    return engine::Lerp(segment.x, segment.y, segment.z);
}

float Sweep::Geometric(float progress) const {
    const engine::Vec3 segment = SegmentAt(Points, progress);
    // Equal ends skip the ratio, which would be 0/0 for a sweep resting at zero.
    return segment.x == segment.y ? segment.x : segment.x * std::pow(segment.y / segment.x, segment.z);
}

std::string Line::Text(std::string_view key, std::string_view fallback) const {
    const auto found = Options.find(key);
    if (found != Options.end()) return found->second;
    // An empty fallback marks the option as required.
    if (fallback.empty()) Fail(fmt::format("{} needs {}", Word, key));
    return std::string(fallback);
}

float Line::Number(std::string_view key, float fallback, engine::RandomSource& random) const {
    return Has(key) ? ParseNumber(*this, Text(key), random) : fallback;
}

Sweep Line::SweepOf(std::string_view key, float fallback, engine::RandomSource& random) const {
    Sweep sweep{Has(key) ? ParseNumbers(*this, key, '>', random) : std::vector{fallback}};
    if (sweep.Points.empty()) Fail(fmt::format("{} has no value", key));
    return sweep;
}

engine::Vec2 Line::Pair(std::string_view key, engine::RandomSource& random) const {
    const std::vector<float> numbers = ParseNumbers(*this, key, ',', random);
    if (numbers.size() != 2) Fail(fmt::format("{} needs two numbers", key));
    return {numbers[0], numbers[1]};
}

void Line::Fail(std::string_view problem) const { throw std::runtime_error(fmt::format("{}: {}", Place, problem)); }

std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view fileName) {
    std::vector<Recipe> recipes;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string row; std::getline(lines, row);) {
        // Counted before blank and comment rows are skipped, so that messages give the row's true
        // place in the file.
        Line line{fmt::format("{}:{}", fileName, ++number)};
        const std::size_t first = row.find_first_not_of(' ');
        if (first == row.npos || row[first] == '#') continue;
        ParseWords(line, row);
        if (line.Word == "sound" || line.Word == "part") {
            CheckOptions(line, HeadOptions);
            if (line.Name.empty()) line.Fail("the name is missing");
            for (const Recipe& other : recipes)
                if (other.Head.Name == line.Name) line.Fail(line.Name + " is defined twice");
            recipes.push_back({std::move(line)});
        } else {
            // Any word but "sound" and "part" arrives here as a layer; whether a generator has
            // that name is not checked at this point.
            CheckOptions(line, LayerOptions);
            if (recipes.empty()) line.Fail("a layer belongs under a sound or a part");
            recipes.back().Layers.push_back(std::move(line));
        }
    }
    return recipes;
}

} // namespace bake::sound
