#pragma once

#include <string>

namespace sequora {

/// Reads "1280x720". False if it is anything else, or a size that no screen has.
bool TryToParseScreenSize(const std::string& text, int& width, int& height);

} // namespace sequora
