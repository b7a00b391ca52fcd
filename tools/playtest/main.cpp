/*
 * Reads the command line into session options, opens the script from a file or standard input and
 * plays it. The exit code is 0 when the script runs to its end and 1 when it fails, with the
 * reason on standard error. Play catches a script's failure itself, while the session still exists
 * to be pictured; what fails before that is caught in main.
 */
#include "app/screen_size.h"
#include "engine/core/log.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/temporary_folder.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

int Play(playtest::SessionOptions options, std::istream& lines) {
    // Outside the try block, so that the session outlives a failed script and can still give its
    // last frame.
    playtest::Session session(std::move(options));
    try {
        playtest::Script(session).Run(lines);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "sequora-playtest: {}\n", failure.what());
    }
    // A script may fail before the game has started, and then there is no frame to save.
    if (session.HasStarted()) {
        const auto picture = std::filesystem::absolute("playtest-failure.png");
        session.Shot(picture);
        fmt::print(stderr, "The last frame is in {}\n", picture.string());
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    playtest::SessionOptions options;
    std::string script;
    CLI::App command("Plays Sequora from a script, with no window and no sound.");
    command.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("sequora-playtest: {}\n", error.what()); });
    command.add_option("--data-dir", options.DataFolder, "Where the save is kept; by default a fresh folder");
    command.add_option("--seed", options.Seed, "The seed of the game's random numbers");
    command.add_option("--language", options.Language, "The device's language, such as German");
    // The check does the work here, since the option is bound to no variable. An empty string
    // tells CLI11 that the value is accepted.
    command.add_option("--country", "The device's country, such as RU")->check([](const std::string& text) {
        // As a desktop says it: the territory of the locale.
        if (text.size() != 2) return "must be two capital letters";
        // RU becomes en_RU.UTF-8, replacing any LC_ALL from the environment. This happens during
        // parsing, before the session is created.
        setenv("LC_ALL", ("en_" + text + ".UTF-8").c_str(), 1);
        return "";
    });
    // Parsing writes the width and height straight into the options, and so does the date's check
    // below with its date.
    command.add_option("--size", "The screen's size, such as 1280x720")->check([&](const std::string& text) {
        return sequora::TryToParseScreenSize(text, options.Width, options.Height) ? "" : "must be like 1280x720";
    });
    command.add_option("--date", "The calendar's date at the start")->check([&](const std::string& text) {
        const auto date = engine::DateTime::Parse(text);
        if (date) options.Date = *date;
        return date ? "" : "must be like 2027-01-15T12:00:00";
    });
    command.add_option("script", script, "The script's file, or - for standard input")->required();
    CLI11_PARSE(command, argc, argv);

    try {
        // Declared ahead of the call to Play so that the folder object lives until the session is
        // over. It is created even when --data-dir makes it unnecessary.
        const playtest::TemporaryFolder freshFolder;
        if (options.DataFolder.empty()) options.DataFolder = freshFolder.Path();
        if (script == "-") return Play(options, std::cin);
        std::ifstream file(script);
        if (!file) throw engine::FatalError("cannot read " + script);
        return Play(options, file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sequora-playtest: {}\n", error.what());
        return 1;
    }
}
