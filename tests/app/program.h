#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace app_test {

/// The folder of the programs that were built with these tests.
std::filesystem::path BuildFolder();

/// How a finished program ended.
struct Ending {
    bool IsExit = false; ///< Rather than a signal.
    int Code = 0;        ///< The exit code, or else the signal.
    std::string Output;
    std::string Errors;

    /// The lines of standard error that are not empty.
    std::vector<std::string> ErrorLines() const;
};

/// A program that runs beside the test, with standard output and error kept in files.
class Program {
public:
    /// `environment` adds to the test's own, and an empty value removes a variable. With no `folder` it runs in the
    /// test's own.
    Program(const std::filesystem::path& file, const std::vector<std::string>& arguments,
            const std::map<std::string, std::string>& environment = {}, const std::filesystem::path& folder = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t Id() const { return _id; }
    bool IsRunning();
    void Signal(int signal) const;
    /// After SIGSTOP, which a thread in the middle of a call to the system obeys only once the call is over: until
    /// every thread has stopped, a file that one is renaming may still change. False if one has not within ten seconds.
    bool WaitUntilStopped() const;
    /// Kills it if it has not ended within `patience`.
    Ending Wait(std::chrono::milliseconds patience);
    /// What it has written to standard output so far.
    std::string OutputSoFar() const;

private:
    std::filesystem::path _folder;
    pid_t _id = -1;
    std::optional<int> _status;
};

/// Runs a program to its end.
Ending RunToEnd(const std::filesystem::path& file, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& environment = {},
                std::chrono::milliseconds patience = std::chrono::seconds(30));

} // namespace app_test
