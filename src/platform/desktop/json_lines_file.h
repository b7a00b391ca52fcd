#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

/// A record of what a phone's services would have sent, one JSON object a line, in the data folder. Nothing
/// leaves the machine. Past its cap the file is moved aside (one older file is kept), so it never grows without
/// end.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultCap = 1 << 20;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t capBytes = DefaultCap);

    /// False if the disk refused; the line is then lost, and the game goes on.
    bool Append(const std::string& line);
    const std::filesystem::path& File() const { return _file; }
    /// Where a full file goes.
    std::filesystem::path OlderFile() const;

private:
    std::filesystem::path _file;
    std::uintmax_t _capBytes;
};

/// The data folder's record of the services: analytics, notifications and prompts.
JsonLinesFile& ServicesLog();

} // namespace platform
