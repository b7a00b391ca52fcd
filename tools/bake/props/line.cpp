#include "bake/props/line.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

namespace bake {
namespace {

using Words = std::set<std::string_view>;

const Words Commands = {"box",   "block",  "beam", "cylinder", "cone",    "sphere", "capsule", "pillow",
                        "torus", "plane",  "card", "lathe",    "extrude", "tube",   "cable",   "import",
                        "use",   "define", "let",  "param",    "anchor",  "node",   "text",    "grounded"};
const Words NumberOptions = {"at",    "on",    "turn",  "yaw",   "pitch", "roll",  "scale",    "repeat",
                             "ring",  "if",    "shade", "wear",  "dirt",  "glow",  "bevel",    "sides",
                             "round", "taper", "arc",   "rough", "until", "grain", "triangles"};
const Words NameOptions = {"mirror", "along", "tag", "as"};
const Words Switches = {"solid", "collider", "trigger", "exact", "inside", "given", "shadowless", "faceted"};
const Words NamedCommands = {"import", "use", "define", "let", "param", "anchor", "node", "text"};

} // namespace

Line::Line(const Statement& statement, const Variables& variables, engine::RandomSource& random)
    : _variables(variables), _random(random) {
    Arguments* open = nullptr;
    for (auto word = statement.Words.begin(); word != statement.Words.end(); ++word) {
        if (!IsReserved(*word)) {
            if (word->find('=') != std::string::npos)
                _assignments.push_back(*word);
            else if (open)
                open->Numbers.push_back(*word);
            else
                throw std::runtime_error(fmt::format("'{}' is not understood", *word));
            continue;
        }
        open = nullptr;
        if (const Surface* material = FindSurface(*word)) {
            _material = material;
        } else if (const auto tint = FindTint(*word)) {
            _tint = tint;
        } else {
            const std::string& keyword = *word;
            if (Has(keyword) || (Commands.contains(keyword) && !_command.empty()))
                throw std::runtime_error(fmt::format("'{}' is one word too many", keyword));
            Arguments& arguments = _arguments[keyword];
            if (Commands.contains(keyword)) _command = keyword;
            if (Commands.contains(keyword) || NumberOptions.contains(keyword)) open = &arguments;
            if (!NamedCommands.contains(keyword) && !NameOptions.contains(keyword)) continue;
            if (++word == statement.Words.end()) throw std::runtime_error(fmt::format("'{}' needs a name", keyword));
            arguments.Name = *word;
        }
    }
}

bool Line::IsReserved(std::string_view word) {
    return Commands.contains(word) || NumberOptions.contains(word) || NameOptions.contains(word) ||
           Switches.contains(word) || FindSurface(word) || FindTint(word);
}

std::string Line::Name(std::string_view keyword) const {
    if (!Has(keyword)) return {};
    std::string name = _arguments.find(keyword)->second.Name;
    for (std::size_t open; (open = name.find('[')) != std::string::npos;) {
        const std::size_t length = std::min(name.find(']', open), name.size()) - open;
        const float value = Evaluate(name.substr(open + 1, length - 1), _variables, _random);
        name.replace(open, length + 1, std::to_string(engine::RoundToInt(value)));
    }
    return name;
}

std::vector<float> Line::Numbers(std::string_view keyword, std::size_t least, std::size_t most) const {
    std::vector<float> numbers;
    for (const std::string& word : _arguments.find(keyword)->second.Numbers)
        numbers.push_back(Evaluate(word, _variables, _random));
    if (numbers.size() < least || numbers.size() > most)
        throw std::runtime_error(
            fmt::format("'{}' has too {} numbers", keyword, numbers.size() < least ? "few" : "many"));
    return numbers;
}

float Line::Number(std::string_view keyword, float fallback) const {
    return Has(keyword) ? Numbers(keyword, 1, 1)[0] : fallback;
}

engine::Vec3 Line::Vector(std::string_view keyword, engine::Vec3 fallback) const {
    if (!Has(keyword)) return fallback;
    const std::vector<float> numbers = Numbers(keyword, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Variables Line::Assignments() const {
    Variables assigned;
    for (const std::string& word : _assignments) {
        const std::size_t sign = word.find('=');
        assigned[word.substr(0, sign)] = Evaluate(word.substr(sign + 1), _variables, _random);
    }
    return assigned;
}

} // namespace bake
