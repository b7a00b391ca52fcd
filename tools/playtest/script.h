#pragma once

#include "playtest/arguments.h"

#include <istream>
#include <map>

namespace playtest {

class Session;

/// Runs a playtest script, one command a line. docs/playtests.md lists the commands.
class Script {
public:
    explicit Script(Session& session) : _session(session) {}

    /// Throws Failure, naming the line, at the first command that fails. A line that ends in "\" goes on.
    void Run(std::istream& lines);

private:
    void RunLine(std::string_view line);

    // Each returns false if the command is not one of its kind.
    bool TryToSteer(std::string_view command, Arguments& arguments);
    bool TryToTouch(std::string_view command, Arguments& arguments);
    bool TryToPlay(std::string_view command, Arguments& arguments);
    bool TryToCheck(std::string_view command, Arguments& arguments);
    bool TryToReport(std::string_view command, Arguments& arguments);

    void Autoplay(Arguments& arguments);
    void AutoplayTutorial(Arguments& arguments);
    void AutoplayDays(Arguments& arguments);
    void Await(Arguments& arguments, bool isWantedShown);
    /// `await-horde N [S]`: runs until at least N zombies of a horde are alive.
    void AwaitHorde(Arguments& arguments);
    void Expect(Arguments& arguments, bool mayWait);
    std::string Resolve(const std::string& value) const;

    Session& _session;
    std::map<std::string, std::string> _remembered;
};

} // namespace playtest
