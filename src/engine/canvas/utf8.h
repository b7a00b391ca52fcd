#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Removes the first character of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t code);

} // namespace engine::utf8
