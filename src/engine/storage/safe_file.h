#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// A file that is never lost to a crash, a full disk or its own damage. It can be written off the frame, on a
/// thread of its own, so that a frame never waits for the disk; the steps of a write are the same either way.
class SafeFile {
public:
    explicit SafeFile(std::filesystem::path file) : _file(std::move(file)) {}
    /// Finishes a write handed over.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    /// Offers the file's text to `accept`, and failing that the backup's. One that cannot be read or is refused
    /// is set aside as NAME.unreadable-N, where no write reaches it. A text that `isWhole` finds damaged is
    /// offered only when neither is whole; one that gives way to a whole backup is set aside too. False if nothing
    /// was accepted. A write handed over is finished first.
    bool Read(const std::function<bool(std::string_view)>& accept,
              const std::function<bool(std::string_view)>& isWhole = {});

    /// Writes a temporary file, syncs it, and renames it over the old one, which becomes NAME.bak. A failure is
    /// logged and leaves the old file standing. A write handed over is finished first.
    [[nodiscard]] bool Write(std::string_view text);

    /// Hands the text to the writer thread and returns at once. The writes keep their order, but a text handed
    /// over while the last one waits replaces it: only the newest is worth the disk's time. What a write meets is
    /// logged on the calling thread by the next Finish, Read, Write or Report.
    void WriteLater(std::string text);
    /// A write handed over has not finished yet.
    bool IsWriting() const;
    /// Waits for the writes handed over, logs what they met, and tells whether the last of them succeeded (true
    /// if there was none).
    bool Finish();
    /// Logs what the writes handed over have met so far, without waiting for them.
    void Report();

    /// Finishes a write handed over, then deletes the file and its backup.
    void Remove();

private:
    std::filesystem::path With(std::string_view suffix) const { return _file.string() + std::string(suffix); }
    /// Returns the warning to log.
    std::string TryToSetAside(const std::filesystem::path& file, std::string_view reason, bool& wasSetAside) const;
    void SetAside(const std::filesystem::path& file, std::string_view reason);
    /// Write's steps, for either thread: warnings go to `warnings`.
    bool WriteNow(std::string_view text, std::vector<std::string>& warnings);
    void WriteInTurn();

    std::filesystem::path _file;
    /// An unreadable file could not be moved away yet, so it must not be replaced.
    bool _isBlocked = false;

    // Shared with the writer thread, under the lock.
    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::optional<std::string> _waiting;
    bool _isWriting = false;
    bool _isEnding = false;
    bool _lastWriteSucceeded = true;
    std::vector<std::string> _warnings;
    std::thread _writer;
};

} // namespace engine
