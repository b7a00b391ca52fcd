#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

/// Holds up the next write of a safe file for a while: its temporary file is a pipe, whose opening waits for a
/// reader. The write then fails, since a pipe cannot be synced, and the old file stands.
class HeldWrite {
public:
    HeldWrite(const std::filesystem::path& file, std::chrono::milliseconds hold)
        : _pipe(file.string() + ".tmp"), _isMade(mkfifo(_pipe.c_str(), 0600) == 0), _reader([this, hold] {
              if (!_isMade) return;
              std::this_thread::sleep_for(hold);
              const int end = open(_pipe.c_str(), O_RDONLY);
              for (char bytes[4096]; end >= 0 && read(end, bytes, sizeof bytes) > 0;) {
              }
              if (end >= 0) close(end);
          }) {}
    ~HeldWrite() { Wait(); }
    bool IsMade() const { return _isMade; }
    /// Until the write has been let go and has closed the pipe.
    void Wait() {
        if (_reader.joinable()) _reader.join();
    }

private:
    std::filesystem::path _pipe;
    bool _isMade;
    std::thread _reader;
};
