/*
 * Cuts words off the front of a view of the line, whose text must outlive it. Spaces and a comment
 * are skipped after each word, so IsEmpty tells whether another follows.
 */
#include "playtest/arguments.h"

#include "playtest/failure.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace playtest {

std::string Arguments::Word() {
    if (IsEmpty()) throw Failure("an argument is missing");
    const bool isQuoted = _rest.front() == '"';
    if (isQuoted) _rest.remove_prefix(1);
    const std::string word(_rest.substr(0, _rest.find_first_of(isQuoted ? "\"" : " \t\r")));
    // An unclosed quote takes the rest of the line, with no closing quote to drop.
    _rest.remove_prefix(std::min(word.size() + isQuoted, _rest.size()));
    SkipSpaceAndComment();
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The string's closing zero makes end readable; for 1.5x it points at x, which throws.
    if (error != std::errc{} || *end != '\0') throw Failure("{} is not a number", word);
    return number;
}

std::string Arguments::Rest() { return std::string(std::exchange(_rest, {})); }

void Arguments::SkipSpaceAndComment() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r"), _rest.size()));
    if (_rest.starts_with('#')) _rest = {};
}

} // namespace playtest
