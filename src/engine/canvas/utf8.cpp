/*
 * Converts between UTF-8 and code points, one character at a time.
 */
#include "engine/canvas/utf8.h"

#include <bit>

namespace engine::utf8 {

char32_t Take(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a stray continuation byte.
    if (length == 1 || length > 4) return Replacement;
    char32_t code = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The offending byte stays in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        // Each byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

void Append(std::string& text, char32_t code) {
    constexpr int Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(Leads[trailing] | code >> 6 * trailing);
    for (int index = trailing - 1; index >= 0; --index) text += static_cast<char>(0x80 | (code >> 6 * index & 0x3F));
}

} // namespace engine::utf8
