/*
 * Decodes a window dump into a picture and samples a picture for its variety of colours, which
 * together let a test judge what a window shows. A dump that is too short or of another kind gives
 * no picture rather than a partial one.
 */
#include "app/real_window.h"

#include <set>

namespace app_test {

namespace {

// Fields are four bytes each, so field 4 is bytes 16 to 19, and 0, 0, 3, 32 there reads as 800.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t field) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * field;
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

} // namespace

std::optional<engine::Picture> FromWindowDump(std::string_view bytes) {
    enum Field {
        HeaderSize,
        Version,
        Format,
        Depth,
        Width,
        Height,
        ByteOrder = 7,
        BitsPerPixel = 11,
        Stride,
        Colours = 19
    };
    // The length comes first: the last field read, 19, ends at byte 80, so no read leaves the
    // text.
    if (bytes.size() < 100 || BigEndianAt(bytes, Version) != 7 || BigEndianAt(bytes, BitsPerPixel) != 32)
        return std::nullopt;
    // Pixels follow the header and the colour table: a header of 160 bytes with 256 colours puts
    // them at 160 + 3072 = 3232.
    const std::size_t start = BigEndianAt(bytes, HeaderSize) + 12 * BigEndianAt(bytes, Colours);
    const int width = static_cast<int>(BigEndianAt(bytes, Width));
    const int height = static_cast<int>(BigEndianAt(bytes, Height));
    const std::size_t stride = BigEndianAt(bytes, Stride);
    if (bytes.size() < start + stride * height) return std::nullopt;
    const bool isLittleEndian = BigEndianAt(bytes, ByteOrder) == 0;
    engine::Picture picture = engine::Picture::Filled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto* pixel = reinterpret_cast<const std::uint8_t*>(bytes.data() + start + y * stride + 4 * x);
            // Little-endian pixels lie as blue, green, red and a spare byte; in big-endian ones
            // the spare byte comes first.
            picture.At(x, y) = isLittleEndian ? engine::Pixel{pixel[2], pixel[1], pixel[0], 255}
                                              : engine::Pixel{pixel[1], pixel[2], pixel[3], 255};
        }
    return picture;
}

// `to` is exclusive: a width of 15 from 0 is sampled at 0, 7 and 14. An empty region gives 0.
int ColoursIn(const engine::Picture& picture, glm::ivec2 from, glm::ivec2 to) {
    std::set<engine::Pixel> seen;
    for (int y = from.y; y < to.y; y += 7)
        for (int x = from.x; x < to.x; x += 7) seen.insert(picture.At(x, y));
    return static_cast<int>(seen.size());
}

} // namespace app_test
