/*
 * Converts between WAV bytes and a Wave by copying one fixed header struct, with the samples
 * directly behind it. Parse and SecondsIn use a header's numbers only once Header::Describes has
 * accepted it, and ToBytes fills in the same struct for writing.
 */
#include "engine/audio/wave.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Header and samples are copied as raw memory, and WAV stores its numbers little-endian.
static_assert(std::endian::native == std::endian::little);

using Tag = std::array<char, 4>;
constexpr Tag DataTag{'d', 'a', 't', 'a'};
constexpr std::uint16_t SampleBytes = sizeof(std::int16_t);

struct Header {
    Tag Riff{'R', 'I', 'F', 'F'};
    std::uint32_t RiffSize = 0;
    Tag Kind{'W', 'A', 'V', 'E'};
    Tag Format{'f', 'm', 't', ' '};
    std::uint32_t FormatSize = 16;
    std::uint16_t Encoding = 1;
    std::uint16_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint32_t BytesPerSecond = 0;
    std::uint16_t BytesPerFrame = 0;
    std::uint16_t BitsPerSample = 16;
    Tag Data = DataTag;
    std::uint32_t DataSize = 0;

    // The data tag must stand at its fixed place, so a file with another chunk before the samples
    // is refused, as is one shorter than its header claims.
    bool Describes(std::size_t fileSize) const {
        return Data == DataTag && BitsPerSample == 16 && (Channels == 1 || Channels == 2) && Rate > 0 &&
               sizeof(Header) + DataSize <= fileSize;
    }
};
// Padding between the fields would shift everything read or written after it.
static_assert(sizeof(Header) == 44);

} // namespace

std::optional<Wave> Wave::Parse(std::string_view bytes) {
    Header header;
    // Exactly 44 bytes, a header without samples, is refused too.
    if (bytes.size() <= sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (!header.Describes(bytes.size())) return std::nullopt;
    // An odd last byte is dropped: 7 bytes of data give 3 samples.
    Wave wave{static_cast<int>(header.Rate), header.Channels, std::vector<std::int16_t>(header.DataSize / SampleBytes)};
    std::memcpy(wave.Samples.data(), bytes.data() + sizeof header, wave.Samples.size() * SampleBytes);
    return wave;
}

std::optional<float> Wave::SecondsIn(const std::filesystem::path& file) {
    Header header;
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header) ||
        !header.Describes(std::filesystem::file_size(file)))
        return std::nullopt;
    // 88200 bytes of mono at a rate of 44100 last 88200 / (44100 * 1 * 2) = 1 second.
    return static_cast<float>(header.DataSize) / (header.Rate * header.Channels * SampleBytes);
}

std::string Wave::ToBytes() const {
    Header header;
    header.Channels = Channels;
    header.Rate = Rate;
    header.BytesPerFrame = Channels * SampleBytes;
    header.BytesPerSecond = Rate * header.BytesPerFrame;
    header.DataSize = Samples.size() * SampleBytes;
    // Counts what follows the size field itself: 200 bytes of samples give 44 - 8 + 200 = 236.
    header.RiffSize = sizeof header - offsetof(Header, Kind) + header.DataSize;
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(Samples.data()), header.DataSize);
}

} // namespace engine
