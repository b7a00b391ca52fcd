/*
 * Reads the command line, then either writes the credits file and stops, or plans the content and
 * bakes it. An exception from either ends in a message on stderr and exit code 1.
 */
#include "bake/credits/credits.h"
#include "bake/oven.h"
#include "bake/plan.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    // An option that is not given leaves its variable alone, so these are the defaults.
    bake::OvenOptions options{"build/content", "build/bake-cache",
                              static_cast<int>(std::thread::hardware_concurrency())};
    CLI::App command("Turns content/ and the data packages into the game's content. Run it from the project's root.");
    command.add_option("--out", options.ContentFolder, "The folder to fill");
    command.add_option("--cache", options.CacheFolder, "Where finished work is kept");
    command.add_option("--jobs", options.Threads, "How many jobs run at once");
    command.add_option("--only", options.Only, "Bake only the jobs whose names start with this");
    std::string credits;
    command.add_option("--credits", credits, "Write the credits to this file, such as CREDITS.md, and bake nothing");
    // Returns from main by itself on bad arguments or --help, before any work starts.
    CLI11_PARSE(command, argc, argv);
    try {
        if (!credits.empty()) {
            std::ofstream(credits) << bake::WriteCredits();
            return 0;
        }
        bake::Bake(bake::PlanContent(), options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sequora-bake: {}\n", error.what());
        return 1;
    }
}
