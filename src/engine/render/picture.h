#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green and blue in sRGB, and straight alpha.
using Pixel = std::array<std::uint8_t, 4>;

/// Pixels in memory, row by row from the top left.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    static Picture Filled(int width, int height, Pixel pixel = {});
    /// No value if the bytes are not a PNG file.
    static std::optional<Picture> FromPng(std::string_view bytes);

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }
    /// Copies `source` with its top left corner at (x, y); what falls outside is dropped.
    void Paste(const Picture& source, int x, int y);
    /// False if the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

} // namespace engine
