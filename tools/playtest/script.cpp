/*
 * Reads a script line by line and turns each command into fingers, keys, waits, autoplay or checks
 * on one Session. Run joins continued lines and adds the line number to a failure; RunLine takes
 * the first word as the command and offers it to the TryTo methods in turn. The handlers share one
 * Arguments object and consume words from it in the order the script gives them, so the order of
 * reads is part of the syntax. Values kept by `remember` last as long as the Script and come back
 * through Resolve. Failures travel as exceptions and end the run.
 */
#include "playtest/script.h"

#include "engine/canvas/inspection.h"
#include "engine/core/enum.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "foundation/save/save_system.h"
#include "playtest/autoplay.h"
#include "playtest/failure.h"
#include "playtest/hands.h"
#include "playtest/interruptions.h"
#include "playtest/monkey.h"
#include "playtest/observations.h"
#include "playtest/session.h"
#include "playtest/steering.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float DefaultPatience = 10;

int ReadFinger(Arguments& arguments) { return static_cast<int>(arguments.Number()); }

/// Scripts count 0..1 from the top left.
Vec2 ReadPoint(Arguments& arguments) {
    // x is read into a local first because C++ does not fix the order in which function arguments
    // are evaluated. The engine counts y upwards, so on a 1280 by 720 screen the script's "0.25
    // 0.1" becomes the pixel (320, 648).
    const float x = arguments.Number();
    return Vec2(x, 1 - arguments.Number()) * Screen::Size();
}

Object& FindTarget(std::string_view name) {
    if (Object* object = FindShown(name)) return *object;
    throw Failure("{} is not shown", name);
}

// Turns an empty parse result into a Failure; `what` completes the sentence, as in "that is not a
// key".
template <class T> T Require(const std::optional<T>& parsed, std::string_view what) {
    if (!parsed) throw Failure("that is not {}", what);
    return *parsed;
}

void ExpectText(Arguments& arguments) {
    // The first word names the object and the second is the text to look for. A part of the shown
    // text is enough, with case and spaces as they stand.
    const std::string shown = TextOf(arguments.Word());
    if (shown.find(arguments.Word()) == shown.npos) throw Failure("it reads \"{}\"", shown);
}

void ExpectTextsToFit() {
    // Collects every overflowing element before it throws, so that one run reports them all.
    std::string overflowing;
    for (const canvas::Element& element : canvas::VisibleElements())
        if (element.Overflows)
            overflowing +=
                fmt::format("{}\"{}\" overflows {}", overflowing.empty() ? "" : "; ", element.Text, element.Name);
    if (!overflowing.empty()) throw Failure("{}", overflowing);
}

} // namespace

void Script::Run(std::istream& lines) {
    // Counts the lines read, not the commands, so a failure in a continued command carries the
    // number of its last line.
    int number = 0;
    std::string command;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        command += line;
        if (command.ends_with('\\')) {
            // The backslash goes and the next line is added with nothing between, so a space that
            // should part two words must stand before the backslash or at the start of the next
            // line.
            command.pop_back();
            continue;
        }
        try {
            RunLine(command);
        } catch (const std::exception& failure) {
            throw Failure("line {}: {}: {}", number, command, failure.what());
        }
        // Cleared only once the command has run, because the failure message above still quotes
        // it.
        command.clear();
    }
}

void Script::RunLine(std::string_view line) {
    Arguments arguments(line);
    // An empty line returns before Start, so it does not bring the game up ahead of a later
    // start-from.
    if (arguments.IsEmpty()) return;
    const std::string command = arguments.Word();
    // These two must come before Start: StartFrom throws once a game is running, and RestartFrom
    // ends the old game itself. Both take the rest of the line as the JSON, so no leftover check
    // follows.
    if (command == "start-from") return _session.StartFrom(arguments.Rest());
    if (command == "restart-from") return _session.RestartFrom(arguments.Rest());
    _session.Start();
    // The first group that knows the command ends the chain. A group that does not know it must
    // return false without taking a word, or the next group would read the wrong arguments.
    const bool isKnown = TryToSteer(command, arguments) || TryToTouch(command, arguments) ||
                         TryToPlay(command, arguments) || TryToCheck(command, arguments) ||
                         TryToReport(command, arguments);
    if (!isKnown) throw Failure("there is no such command");
    // Handlers take just the words they need, so whatever is left here is a mistake in the script.
    // The command has already run by then.
    if (!arguments.IsEmpty()) throw Failure("\"{}\" is one argument too many", arguments.Word());
}

// The bare `restart` is tested before the one with a date, which would otherwise ask for a missing
// word. `draw` takes "on" to draw each frame, and any other word turns drawing off.
bool Script::TryToSteer(std::string_view command, Arguments& arguments) {
    if (command == "ready")
        _session.WaitUntilReady();
    else if (command == "wait")
        _session.Wait(arguments.Number());
    else if (command == "await" || command == "await-gone")
        Await(arguments, command == "await");
    else if (command == "await-horde")
        AwaitHorde(arguments);
    else if (command == "save")
        sequora::SaveSystem::Instance()->Save(false, false);
    else if (command == "restart" && arguments.IsEmpty())
        _session.Restart();
    else if (command == "restart")
        _session.Restart(Require(DateTime::Parse(arguments.Word()), "a date"));
    else if (command == "draw")
        _session.SetDrawing(arguments.Word() == "on");
    else
        return false;
    return true;
}

bool Script::TryToTouch(std::string_view command, Arguments& arguments) {
    Input& input = Input::Current();
    if (command == "down") {
        // The finger is read in a statement of its own, here and below, so that its number is
        // taken from the line before the point or name that follows it.
        const int finger = ReadFinger(arguments);
        input.PressFinger(finger, ReadPoint(arguments));
    } else if (command == "press") {
        const int finger = ReadFinger(arguments);
        Press(finger, arguments.Word());
    } else if (command == "move") {
        const int finger = ReadFinger(arguments);
        input.MoveFinger(finger, ReadPoint(arguments));
    } else if (command == "up") {
        input.LiftFinger(ReadFinger(arguments));
    } else if (command == "tap") {
        Tap(_session, arguments.Word());
    } else if (command == "hold") {
        const std::string name = arguments.Word();
        Hold(_session, name, arguments.Number());
    } else if (command == "swipe") {
        const Vec2 from = ReadPoint(arguments);
        const Vec2 to = ReadPoint(arguments);
        Swipe(_session, from, to, arguments.NumberOr(0.3f));
    } else if (command == "key") {
        const Key key = Require(ParseEnum<Key>(arguments.Word()), "a key");
        input.SetKey(key, true);
        // The key has to stay down while frames run for the game to see it held. The default of
        // 0.05 seconds is 3 frames, and the wait after the release gives the game 3 more with the
        // key up.
        _session.Wait(arguments.NumberOr(0.05f));
        input.SetKey(key, false);
        _session.Wait(0.05f);
    } else {
        return false;
    }
    return true;
}

bool Script::TryToPlay(std::string_view command, Arguments& arguments) {
    if (command == "monkey")
        PlayLikeAMonkey(_session, arguments.Number());
    else if (command == "autoplay")
        Autoplay(arguments);
    else if (command == "dismiss")
        CloseInterruptions(_session);
    else if (command == "offers")
        _session.SetPrompting(true);
    else if (command == "goto")
        GoTo(_session, FindTarget(arguments.Word()));
    else if (command == "face") {
        Object& target = FindTarget(arguments.Word());
        // The optional number is a height added to the target's position, so 0 looks at the
        // position itself.
        Face(_session, target, arguments.NumberOr(0));
    } else
        return false;
    return true;
}

bool Script::TryToCheck(std::string_view command, Arguments& arguments) {
    if (command == "expect" || command == "until") {
        Expect(arguments, command == "until");
    } else if (command == "remember") {
        const std::string name = arguments.Word();
        // The name is stored with its "$", the way Resolve looks it up. Remembering a name again
        // replaces its value.
        _remembered["$" + name] = RecordValue(arguments.Word());
    } else if (command == "expect-hidden") {
        if (FindShown(arguments.Word())) throw Failure("it is shown");
    } else if (command == "expect-bodies") {
        const auto bodies = static_cast<int>(LyingBodies().size());
        // The count must match exactly; more bodies than expected fail as well.
        if (const int expected = static_cast<int>(arguments.Number()); bodies != expected)
            throw Failure("{} bodies lie about, not {}", bodies, expected);
    } else if (command == "expect-text") {
        ExpectText(arguments);
    } else if (command == "expect-fit") {
        ExpectTextsToFit();
    } else if (command == "prefer") {
        const std::string key = arguments.Word();
        Preferences::Current().SetString(key, arguments.Word());
        Preferences::Current().Save();
    } else if (command == "expect-preference") {
        const std::string key = arguments.Word();
        const std::string expected = arguments.Word();
        // "(none)" is handed over as the fallback, so that a missing preference can be told from
        // an empty one in the message.
        const std::string stored = Preferences::Current().GetString(key, "(none)");
        if (stored != expected) throw Failure("it is \"{}\"", stored);
    } else {
        return false;
    }
    return true;
}

bool Script::TryToReport(std::string_view command, Arguments& arguments) {
    if (command == "record")
        fmt::print("{}\n", arguments.IsEmpty() ? RecordText() : RecordValue(arguments.Word()));
    else if (command == "ui")
        fmt::print("{}\n", InterfaceText());
    else if (command == "stats")
        fmt::print("{}\n", ToJson(_session.TakeReport()));
    else if (command == "shot")
        _session.Shot(arguments.Word());
    else
        return false;
    // Output to a pipe or a file is buffered, so without the flush a reader would not see the
    // answer while the script goes on.
    std::fflush(stdout);
    return true;
}

void Script::Autoplay(Arguments& arguments) {
    const std::string what = arguments.Word();
    if (what == "queue") {
        // The mode is optional, but an unknown word fails instead of being ignored.
        const std::string how = arguments.IsEmpty() ? "" : arguments.Word();
        if (!how.empty() && how != "inspecting") throw Failure("autoplay queue takes only \"inspecting\"");
        autoplay::Queue(_session, how == "inspecting");
    } else if (what == "rechecks")
        autoplay::Rechecks(_session);
    else if (what == "fight")
        autoplay::Fight(_session);
    else if (what == "sleep")
        autoplay::Sleep(_session);
    else if (what == "camp")
        autoplay::Camp(_session);
    else if (what == "corpses") {
        // Stays empty when the script names no machine. A name that does not parse is an error, so
        // a misspelt machine is not mistaken for no choice.
        std::optional<sequora::DestroyRagdollMechanismTypes> machine;
        if (!arguments.IsEmpty()) {
            machine = ParseEnum<sequora::DestroyRagdollMechanismTypes>(arguments.Word());
            if (!machine) throw Failure("autoplay corpses takes a machine: Vises, Shredder, AcidTank or Furnace");
        }
        autoplay::Corpses(_session, machine);
    } else if (what == "collect")
        autoplay::Collect(_session);
    else if (what == "shop")
        autoplay::Shop(_session);
    else if (what == "tutorial")
        AutoplayTutorial(arguments);
    else if (what == "days")
        AutoplayDays(arguments);
    else
        throw Failure("there is no autoplay {}", what);
}

/// `autoplay days N`, or `autoplay days N random` to decide by a coin seeded as the game is.
void Script::AutoplayDays(Arguments& arguments) {
    const auto days = static_cast<int>(arguments.Number());
    if (arguments.IsEmpty()) return autoplay::Days(_session, days);
    if (arguments.Word() != "random") throw Failure("autoplay days takes only \"random\"");
    // The coin lives for this one call and starts from the session's current seed, so equal seeds
    // toss alike. Session::Restart moves the seed on, and a later call then tosses differently.
    autoplay::Coin coin(static_cast<autoplay::Coin::result_type>(_session.Options().Seed));
    autoplay::Days(_session, days, &coin);
}

/// `autoplay tutorial`, `autoplay tutorial restarting` or `autoplay tutorial until STEP`.
void Script::AutoplayTutorial(Arguments& arguments) {
    const std::string how = arguments.IsEmpty() ? "" : arguments.Word();
    // Both forms without a step end here; `until` goes on to read the name of a step, which must
    // parse.
    if (how.empty() || how == "restarting") return autoplay::TutorialSteps(_session, how == "restarting");
    if (how != "until") throw Failure("autoplay tutorial knows no {}", how);
    const std::string name = arguments.Word();
    autoplay::TutorialSteps(_session, false, Require(ParseEnum<sequora::TutorialStates>(name), "a step"));
}

void Script::Await(Arguments& arguments, bool isWantedShown) {
    const std::string name = arguments.Word();
    // Looks the object up afresh at each test, since it may appear or vanish between frames.
    // Comparing with the wish lets one test serve both await and await-gone.
    const auto isAsWanted = [&] { return (FindShown(name) != nullptr) == isWantedShown; };
    if (!_session.WaitUntil(isAsWanted, arguments.NumberOr(DefaultPatience)))
        throw Failure("it is {} shown", isWantedShown ? "not" : "still");
}

void Script::AwaitHorde(Arguments& arguments) {
    const int wanted = static_cast<int>(arguments.Number());
    // At least this many will do, so zombies that arrive together cannot step over the wanted
    // number. The message counts again to show how far it got.
    if (!_session.WaitUntil([&] { return AliveHordeZombies() >= wanted; }, arguments.NumberOr(DefaultPatience)))
        throw Failure("{} horde zombies are alive", AliveHordeZombies());
}

void Script::Expect(Arguments& arguments, bool mayWait) {
    constexpr float Glance = 0.25f;
    const std::string pointer = arguments.Word();
    const std::string comparison = arguments.Word();
    const std::string wanted = Resolve(arguments.Word());
    // `expect` has no patience and tests once without running a frame. `until` with the default 10
    // seconds waits 40 times for a quarter of a second, testing before each wait and once more at
    // the end.
    float patience = mayWait ? arguments.NumberOr(DefaultPatience) : 0;
    // The record is read anew on each round, while the wanted value was resolved once before the
    // loop.
    for (; !Compare(RecordValue(pointer), comparison, wanted); patience -= Glance) {
        if (patience <= 0) throw Failure("it is {}, not {} {}", RecordValue(pointer), comparison, wanted);
        _session.Wait(Glance);
    }
}

/// "$money" is a remembered value, and "$money-50" or "$money+50" lies that far from it.
std::string Script::Resolve(const std::string& value) const {
    if (!value.starts_with('$')) return value;
    // A remembered name that holds "+" or "-" could not be found again, because the name is cut at
    // the first sign.
    const std::size_t sign = value.find_first_of("+-");
    const auto remembered = _remembered.find(value.substr(0, sign));
    if (remembered == _remembered.end()) throw Failure("{} was never remembered", value.substr(0, sign));
    if (sign == value.npos) return remembered->second;
    // The minus stays with the number and the plus is dropped, since JSON allows no leading plus.
    // "$money-50" has its sign at 6 and adds "-50"; "$money+50" adds "50". With 200 remembered,
    // that makes 150 and 250.
    return Sum(remembered->second, value.substr(value[sign] == '+' ? sign + 1 : sign));
}

} // namespace playtest
