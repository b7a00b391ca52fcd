/*
 * Replaces a file by writing a temporary one and renaming it, on the calling thread or on a writer
 * thread. WriteLater leaves a text in _waiting, WriteInTurn takes it from there, and both ways end
 * in WriteNow. Read, Write and Remove call Finish first, so only one thread at a time touches the
 * files and _isBlocked, which the lock does not cover. One condition variable serves both the
 * writer waiting for work and the callers waiting for it to finish.
 */
#include "engine/storage/safe_file.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// On failure errno says why.
bool WriteAndSync(const fs::path& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        // A write may be interrupted or take only part of the text; the loop goes on with the
        // rest. Any other error leaves `text` non-empty, which counts as incomplete below.
        if (written < 0 && errno != EINTR) break;
        if (written > 0) text.remove_prefix(written);
    }
    // The data must be on the disk before the caller renames the file, or a power cut could leave
    // the new name on an empty file.
    const bool isComplete = text.empty() && fdatasync(file) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    return close(file) == 0 && isComplete;
}

void LogAll(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) log::Warning("{}", warning);
}

} // namespace

SafeFile::~SafeFile() {
    Finish();
    if (!_writer.joinable()) return;
    {
        const std::scoped_lock lock(_lock);
        // Set under the lock, so that the writer cannot miss it between testing its condition and
        // going to sleep.
        _isEnding = true;
    }
    _changed.notify_all();
    _writer.join();
}

bool SafeFile::Read(const std::function<bool(std::string_view)>& accept,
                    const std::function<bool(std::string_view)>& isWhole) {
    Finish();
    std::vector<std::pair<fs::path, std::string>> damaged;
    for (const fs::path& file : {_file, With(".bak")}) {
        std::error_code error;
        if (!fs::exists(file, error)) continue;
        auto text = ReadFile(file);
        // A damaged text is only remembered for now, since the backup may still be whole.
        if (text && isWhole && !isWhole(*text)) {
            damaged.emplace_back(file, std::move(*text));
            continue;
        }
        if (text && accept(*text)) {
            // Left in place, a damaged file would be renamed over the whole one at the next write.
            for (const auto& entry : damaged) SetAside(entry.first, "is damaged");
            return true;
        }
        SetAside(file, "cannot be read");
    }
    // With no whole one left, what can be read of a damaged one is better than nothing.
    for (const auto& [file, text] : damaged) {
        // The accepted file stays where it is; only those refused are moved away.
        if (accept(text)) return true;
        SetAside(file, "cannot be read");
    }
    return false;
}

void SafeFile::SetAside(const fs::path& file, std::string_view reason) {
    bool wasSetAside = false;
    log::Warning("{}", TryToSetAside(file, reason, wasSetAside));
    // If the main file could not be moved, the next write would make it the backup and the one
    // after would destroy it, so writes are held back. A backup does not block them.
    if (!wasSetAside && file == _file) _isBlocked = true;
}

std::string SafeFile::TryToSetAside(const fs::path& file, std::string_view reason, bool& wasSetAside) const {
    std::error_code error;
    fs::path aside;
    // Takes the first free number: with .unreadable-1 present, the file becomes .unreadable-2. The
    // test for an empty path lets the first round run.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = With(fmt::format(".unreadable-{}", number));
    fs::rename(file, aside, error);
    wasSetAside = !error;
    return fmt::format("{} {}; {}", file.string(), reason,
                       error ? "it is left untouched" : "it is kept as " + aside.filename().string());
}

bool SafeFile::Write(std::string_view text) {
    Finish();
    std::vector<std::string> warnings;
    const bool isWritten = WriteNow(text, warnings);
    LogAll(warnings);
    return isWritten;
}

bool SafeFile::WriteNow(std::string_view text, std::vector<std::string>& warnings) {
    // Each write tries again to move the unreadable file away, and gives up if it still cannot.
    if (_isBlocked) {
        bool wasSetAside = false;
        warnings.push_back(TryToSetAside(_file, "cannot be read", wasSetAside));
        if (!wasSetAside) return false;
    }
    _isBlocked = false;

    std::error_code error;
    const fs::path temporary = With(".tmp");
    fs::create_directories(_file.parent_path(), error);
    if (WriteAndSync(temporary, text)) {
        // Killed between the two renames, the game finds no file and reads the backup: the last finished write.
        fs::rename(_file, With(".bak"), error);
        // This overwrites the first rename's error, so a first write, with no old file to back up,
        // still succeeds.
        fs::rename(temporary, _file, error);
        if (!error) return true;
    } else {
        // errno is taken at once, before another call can change it.
        error = {errno, std::generic_category()};
    }
    warnings.push_back(fmt::format("{} was not written: {}", _file.string(), error.message()));
    fs::remove(temporary, error);
    return false;
}

void SafeFile::WriteLater(std::string text) {
    {
        const std::scoped_lock lock(_lock);
        _waiting = std::move(text);
        // The thread starts with the first text handed over and then serves all later ones.
        if (!_writer.joinable()) _writer = std::thread([this] { WriteInTurn(); });
    }
    _changed.notify_all();
}

void SafeFile::WriteInTurn() {
    std::unique_lock lock(_lock);
    while (true) {
        _changed.wait(lock, [this] { return _waiting || _isEnding; });
        // The end is obeyed only when no text is waiting, so one handed over before it is still
        // written.
        if (!_waiting) return;
        const std::string text = *std::exchange(_waiting, std::nullopt);
        // Raised under the same lock that emptied _waiting, so Finish never sees a moment with
        // neither set. The lock is then let go, and WriteLater need not wait for the disk.
        _isWriting = true;
        lock.unlock();
        std::vector<std::string> warnings;
        const bool isWritten = WriteNow(text, warnings);
        lock.lock();
        _isWriting = false;
        _lastWriteSucceeded = isWritten;
        _warnings.insert(_warnings.end(), warnings.begin(), warnings.end());
        _changed.notify_all();
    }
}

bool SafeFile::IsWriting() const {
    const std::scoped_lock lock(_lock);
    return _waiting || _isWriting;
}

bool SafeFile::Finish() {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] { return !_waiting && !_isWriting; });
    // Reading the result also resets it, so a failure is told once.
    const bool succeeded = std::exchange(_lastWriteSucceeded, true);
    const std::vector<std::string> warnings = std::exchange(_warnings, {});
    lock.unlock();
    LogAll(warnings);
    return succeeded;
}

void SafeFile::Report() {
    std::unique_lock lock(_lock);
    // The result of the last write is left alone, for Finish to return.
    const std::vector<std::string> warnings = std::exchange(_warnings, {});
    lock.unlock();
    LogAll(warnings);
}

void SafeFile::Remove() {
    // Otherwise a write still under way could bring the file back after it was deleted.
    Finish();
    std::error_code ignored;
    fs::remove(_file, ignored);
    fs::remove(With(".bak"), ignored);
}

} // namespace engine
