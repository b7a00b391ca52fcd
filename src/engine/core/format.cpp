/*
 * Turns numbers into text through fmt and fills numbered placeholders in a single pass over the
 * pattern.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {

std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(double value) { return fmt::format("{}", value); }

std::string ToText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding first moves halves away from zero, where fmt alone would print 2.5 as "2". Adding
    // 0.0 turns -0 into 0.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            if (error == std::errc{} && close != end && *close == '}' && index < arguments.size()) {
                text += arguments.begin()[index];
                // The loop's increment then steps past the brace. Inserted text is never scanned
                // for placeholders.
                at = close;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

} // namespace engine
