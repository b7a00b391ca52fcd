#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// For each pixel of a coverage picture, how many pixels it lies inside the shape; negative outside.
std::vector<float> SignedDistances(const std::vector<std::uint8_t>& coverage, int width, int height);

} // namespace engine
