#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// A file that is never lost to a crash, a full disk or its own damage.
class SafeFile {
public:
    explicit SafeFile(std::filesystem::path file) : _file(std::move(file)) {}

    /// Offers the file's text to `accept`, and failing that the backup's. One that cannot be read or is refused
    /// is set aside as NAME.unreadable-N, where no write reaches it. A text that `isWhole` finds damaged is
    /// offered only when neither is whole; one that gives way to a whole backup is set aside too. False if nothing
    /// was accepted.
    bool Read(const std::function<bool(std::string_view)>& accept,
              const std::function<bool(std::string_view)>& isWhole = {});

    /// Writes a temporary file, syncs it, and renames it over the old one, which becomes NAME.bak. A failure is
    /// logged and leaves the old file standing.
    [[nodiscard]] bool Write(std::string_view text);

    void Remove();

private:
    std::filesystem::path With(std::string_view suffix) const { return _file.string() + std::string(suffix); }
    bool TryToSetAside(const std::filesystem::path& file, std::string_view reason) const;
    void SetAside(const std::filesystem::path& file, std::string_view reason);

    std::filesystem::path _file;
    /// An unreadable file could not be moved away yet, so it must not be replaced.
    bool _isBlocked = false;
};

} // namespace engine
