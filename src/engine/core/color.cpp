/*
 * Converts colours to and from hexadecimal text, with alpha as an optional fourth pair.
 */
#include "engine/core/color.h"

#include "engine/core/math.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a digit, so ending early means bad input.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into FF0000 and an alpha of 128/255.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

std::string Color::ToHex() const {
    const auto digits = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return "#" + digits(r) + digits(g) + digits(b) + (a < 1 ? digits(a) : "");
}

} // namespace engine
