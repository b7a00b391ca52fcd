/*
 * Converts plain JSON values to C++ ones and back, and whole texts to documents. ReadJsonText
 * parses a text and hands its root to a callback; the JsonIn objects made from there carry longer
 * paths but add to one shared list of problems, so reading goes on past a bad value. WriteJsonText
 * gives its callback a JsonOut on an empty document and dumps it once the callback returns.
 */
#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// The value and the list are held by reference, so both must outlive this object.
JsonIn::JsonIn(const Json& value, std::vector<std::string>& problems, std::string path)
    : _value(value), _problems(problems), _path(std::move(path)) {}

bool JsonIn::IsNull() const { return _value.is_null(); }

bool JsonIn::Fail(std::string_view problem) const {
    // The root's path is empty, so its problem stands alone; a deeper one reads like
    // "Lights[2].Range: must be a number".
    _problems.push_back((_path.empty() ? "" : _path + ": ") + std::string(problem));
    return false;
}

void JsonIn::Require(bool holds, std::string_view field, std::string_view rule) const {
    if (!holds) _problems.push_back(PathTo(field) + ": " + std::string(rule));
}

std::string JsonIn::PathTo(std::string_view field) const {
    return (_path.empty() ? "" : _path + ".") + std::string(field);
}

bool JsonIn::ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const {
    if (!_value.is_object()) return Fail("must be an object");
    for (auto member = _value.begin(); member != _value.end(); ++member)
        visit(member.key(), JsonIn(member.value(), _problems, PathTo(member.key())));
    return true;
}

bool JsonIn::ForEachItem(const std::function<void(const JsonIn&)>& visit) const {
    if (!_value.is_array()) return Fail("must be a list");
    for (std::size_t index = 0; index < _value.size(); ++index)
        visit(JsonIn(_value[index], _problems, _path + "[" + ToText(index) + "]"));
    return true;
}

bool JsonIn::ReadPlain(bool& value) const {
    if (!_value.is_boolean()) return Fail("must be true or false");
    value = _value.get<bool>();
    return true;
}

bool JsonIn::ReadPlain(std::string& value) const {
    if (!_value.is_string()) return Fail("must be a text");
    value = _value.get<std::string>();
    return true;
}

bool JsonIn::ReadPlain(double& value) const {
    if (!_value.is_number()) return Fail("must be a number");
    value = _value.get<double>();
    return true;
}

bool JsonIn::ReadPlain(float& value) const {
    double precise = 0;
    if (!ReadPlain(precise)) return false;
    // 1e39 fits a double but becomes infinity as a float, so it is refused before `value` is
    // touched.
    if (!std::isfinite(static_cast<float>(precise))) return Fail("is too large");
    value = static_cast<float>(precise);
    return true;
}

bool JsonIn::ReadPlain(Color& value) const {
    if (_value.is_array()) {
        Vec4 channels;
        // ReadFloats has already noted what is wrong with the list, so a second problem is not
        // added here.
        if (!ReadPlain(channels)) return false;
        value = {channels.x, channels.y, channels.z, channels.w};
        return true;
    }
    const auto parsed = _value.is_string() ? Color::Parse(_value.get<std::string>()) : std::nullopt;
    if (parsed) value = *parsed;
    return parsed || Fail("must be a colour such as \"#RRGGBB\"");
}

bool JsonIn::ReadPlain(Curve& value) const {
    // Keys are compared by x alone, and equal neighbours pass: 0, 1, 1 is accepted and 0, 2, 1 is
    // not.
    return Read(value.Keys) &&
           (std::ranges::is_sorted(value.Keys, {}, [](Vec2 key) { return key.x; }) || Fail("must have ascending keys"));
}

bool JsonIn::ReadPlain(DateTime& value) const {
    const auto parsed = _value.is_string() ? DateTime::Parse(_value.get<std::string>()) : std::nullopt;
    if (parsed) value = *parsed;
    return parsed || Fail("must be a date such as \"2027-01-15T12:00:00\"");
}

bool JsonIn::ReadFloats(float* values, std::size_t count) const {
    // Going by way of a list keeps `values` untouched when the count is wrong. A bad entry still
    // counts, as zero: [1, "a", 3] fills a Vec3 with 1, 0, 3 and notes one problem.
    std::vector<float> numbers;
    if (!Read(numbers)) return false;
    if (numbers.size() != count) return Fail("needs " + ToText(count) + " numbers");
    std::ranges::copy(numbers, values);
    return true;
}

bool JsonIn::ReadWhole(std::int64_t& value, std::int64_t minimum, std::int64_t maximum) const {
    // A number with a fraction part is another kind in the parser, so even 3.0 is refused.
    if (!_value.is_number_integer()) return Fail("must be a whole number");
    value = _value.get<std::int64_t>();
    // An unsigned number of 2^63 or more turns negative here: 18446744073709551615 becomes -1,
    // which the range of an int would let through. `value` is overwritten even on failure, so Read
    // passes a local.
    const bool hasWrapped = _value.is_number_unsigned() && value < 0;
    return (!hasWrapped && value >= minimum && value <= maximum) || Fail("is out of range");
}

void JsonOut::BeginObject() { _value = Json::object(); }
void JsonOut::BeginList() { _value = Json::array(); }
// An ordered document keeps its members in a vector, so adding one can move the others and leave
// an earlier JsonOut dangling. A null value becomes an object here, or a list in Item, which is
// why vectors can be written without BeginList.
JsonOut JsonOut::Member(std::string_view key) { return JsonOut(_value[std::string(key)]); }
JsonOut JsonOut::Item() { return JsonOut(_value.emplace_back()); }

void JsonOut::WritePlain(bool value) { _value = value; }
void JsonOut::WritePlain(std::int64_t value) { _value = value; }
void JsonOut::WritePlain(double value) { _value = value; }
void JsonOut::WritePlain(const std::string& value) { _value = value; }
void JsonOut::WritePlain(const Curve& value) { Write(value.Keys); }

void JsonOut::WritePlain(float value) {
    // By way of its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149.
    const std::string text = ToText(value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    _value = shortest;
}

// If the text does not parse, `read` is not called and the parse error is the only problem
// returned.
std::vector<std::string> ReadJsonText(std::string_view text, const std::function<void(const JsonIn&)>& read) {
    Json document;
    try {
        document = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's message starts with a tag in square brackets, which is cut off.
        return {std::string(message.substr(message.find("] ") + 2))};
    }
    std::vector<std::string> problems;
    read(JsonIn(document, problems));
    return problems;
}

std::string WriteJsonText(const std::function<void(JsonOut)>& write, int indent) {
    Json document;
    write(JsonOut(document));
    // Invalid UTF-8 is written as the replacement character; by default the dump would throw.
    return document.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
