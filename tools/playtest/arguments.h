#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// The words of a script line, taken one by one. A missing or ill-formed one throws Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) { SkipSpaceAndComment(); }

    bool IsEmpty() const { return _rest.empty(); }
    /// Double quotes keep spaces within one word.
    std::string Word();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    /// All that is left, as written.
    std::string Rest();

private:
    void SkipSpaceAndComment();

    std::string_view _rest;
};

} // namespace playtest
