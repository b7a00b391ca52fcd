/*
 * Parses a window size by wanting exactly two conversions: in 1280x720p the trailing letter makes
 * a third, so it fails.
 */
#include "app/screen_size.h"

#include <algorithm>
#include <cstdio>

namespace sequora {

bool TryToParseScreenSize(const std::string& text, int& width, int& height) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    char extra = 0;
    return std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2 &&
           std::min(width, height) >= Smallest && std::max(width, height) <= Largest;
}

} // namespace sequora
