/*
 * Starts another program beside a test with posix_spawn and follows it until its end is collected.
 * The constructor makes a private folder where the child's standard output and error land as
 * files, so they can be read at any moment without a pipe that must be drained. The wait status is
 * the state that the methods share: once IsRunning or Wait has collected it, it stays in _status
 * and the process is not waited for again. The destructor kills what still runs before it removes
 * the folder.
 */
#include "app/program.h"

#include "engine/storage/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace app_test {
namespace {

namespace fs = std::filesystem;

// A changed name is first dropped from the inherited entries and then added back unless its value
// is empty, so it cannot appear twice: {"A", "1"} leaves only "A=1", and {"A", ""} leaves no A at
// all.
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (!changes.contains(entry.substr(0, entry.find('=')))) variables.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) variables.push_back(name + "=" + value);
    return variables;
}

// The pointers lead into the strings of `texts`, which must outlive them unchanged. The closing
// null ends the list, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

fs::path MakeFolder() {
    // mkdtemp writes over the six X in place, so afterwards `name` holds the folder that was
    // really made.
    std::string name = fs::temp_directory_path() / "sequora-program-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder like " + name);
    return name;
}

} // namespace

// The link leads to the running test binary, so the result does not depend on the working
// directory.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::vector<std::string> Ending::ErrorLines() const {
    std::vector<std::string> lines;
    std::istringstream text(Errors);
    for (std::string line; std::getline(text, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

Program::Program(const fs::path& file, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment, const fs::path& folder)
    : _folder(MakeFolder()) {
    // By convention a program's first argument is its own path.
    std::vector<std::string> argumentTexts{file.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = Environment(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (_folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (_folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    // Both temporary pointer lists live until the end of this statement, which covers the call.
    // posix_spawn returns its error number instead of setting errno.
    const int failure =
        posix_spawn(&_id, file.c_str(), &actions, nullptr, Pointers(argumentTexts).data(), Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + file.string());
}

Program::~Program() {
    if (IsRunning()) {
        Signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    // With an error code remove_all reports a failure to delete instead of throwing it out of a
    // destructor.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

bool Program::IsRunning() {
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child runs and its id once it has ended. That also
    // reaps the child, so the status must be kept: it cannot be asked for twice.
    if (!_status && waitpid(_id, &status, WNOHANG) == _id) _status = status;
    return !_status;
}

void Program::Signal(int signal) const { kill(_id, signal); }

bool Program::WaitUntilStopped() const {
    const auto isStopped = [](const fs::path& thread) {
        // The state follows the parenthesised name, which may itself hold spaces and parentheses.
        std::string stat;
        std::getline(std::ifstream(thread / "stat"), stat);
        // In "12 (a) b) T 1" the last parenthesis is at 8, so the state is the character at 10.
        const std::size_t end = stat.rfind(')');
        // A thread that has ended has no state to read, or reads as ended: a game that was closing as the signal
        // came stops no further.
        if (end == std::string::npos || end + 2 >= stat.size()) return true;
        const char state = stat[end + 2];
        // Stopped by a signal, stopped by a tracer, ended but not yet reaped, or dead.
        return state == 'T' || state == 't' || state == 'Z' || state == 'X';
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const fs::path threads = fs::path("/proc") / std::to_string(_id) / "task";
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        bool areAllStopped = true;
        // If the task folder cannot be opened, the loop has no rounds and the answer is true.
        for (const auto& thread : fs::directory_iterator(threads, error)) areAllStopped &= isStopped(thread.path());
        if (areAllStopped) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

Ending Program::Wait(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Asked once more, since the program may have ended just as the time ran out; then its own
    // status counts. One that is killed here comes back with IsExit false and Code 9.
    if (IsRunning()) {
        Signal(SIGKILL);
        int status = 0;
        waitpid(_id, &status, 0);
        _status = status;
    }
    return {.IsExit = WIFEXITED(*_status),
            .Code = WIFEXITED(*_status) ? WEXITSTATUS(*_status) : WTERMSIG(*_status),
            .Output = OutputSoFar(),
            .Errors = engine::ReadFile(_folder / "err").value_or("")};
}

std::string Program::OutputSoFar() const { return engine::ReadFile(_folder / "out").value_or(""); }

Ending RunToEnd(const fs::path& file, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& environment, std::chrono::milliseconds patience) {
    // The Ending holds the output as strings by the time the temporary Program is destroyed and
    // its folder goes.
    return Program(file, arguments, environment).Wait(patience);
}

} // namespace app_test
