#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A baked sound: a plain 16-bit WAV file, so that any player can audition it.
struct Wave {
    int Rate = 0;
    int Channels = 1;                  ///< Only a mono sound can be positioned.
    std::vector<std::int16_t> Samples; ///< Interleaved.

    /// No value if the bytes are not such a file.
    static std::optional<Wave> Parse(std::string_view bytes);
    /// Reads only the header. No value if the file is missing, of another kind or cut short.
    static std::optional<float> SecondsIn(const std::filesystem::path& file);
    std::string ToBytes() const;
};

/// Where a sound lies in the content folder.
inline std::string SoundFile(std::string_view name) { return "sounds/" + std::string(name) + ".wav"; }

} // namespace engine
