/*
 * Reads the command line, builds the world and drives it frame by frame until the application is
 * quitting. A data folder or language given on the command line wins over the one that the device
 * reports. A standard exception from Play ends the program with one line on stderr and exit code
 * 1.
 */
#include "app/folders.h"
#include "app/game.h"
#include "app/screen_size.h"
#include "engine/audio/audio_device.h"
#include "engine/input/application.h"
#include "engine/input/device.h"
#include "engine/input/screen.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <random>
#include <thread>

using namespace engine;

namespace {

struct CommandLine {
    std::filesystem::path DataFolder;
    std::string Language;
    DisplayOptions Window{.Title = sequora::ProductName};
};

void RunFrames(World& world, const Display& display) {
    using Clock = std::chrono::steady_clock;
    const Application& application = Application::Current();
    for (auto previous = Clock::now(); !application.IsQuitting();) {
        // A rate of 0 or less means no wait. At 60, a frame starts no sooner than 16.7 ms after
        // the last one started, so time spent working shortens the sleep.
        if (application.TargetFrameRate > 0)
            std::this_thread::sleep_until(previous + std::chrono::duration<double>(1.0 / application.TargetFrameRate));
        const auto now = Clock::now();
        device::PumpEvents();
        Screen::Resize(display.Size().x, display.Size().y);
        // The exchange returns the old start and stores the new one, so each step covers the whole
        // time since the last frame started, sleep included.
        world.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    }
}

void Play(const CommandLine& line) {
    WorldOptions options = sequora::FindFolders();
    options.DataFolder =
        line.DataFolder.empty() ? device::DataFolder(sequora::CompanyName, sequora::ProductName) : line.DataFolder;
    options.Seed = std::random_device()();
    World world(std::move(options));

    const Display& display = World::Install(std::make_unique<Display>(line.Window));
    sequora::StartGame(line.Language.empty() ? device::PreferredLanguage() : line.Language);
    World::Get<Renderer>().SetDrawsEveryFrame(true);
    AudioDevice::InstallDefault();
    RunFrames(world, display);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    CLI::App command("Sequora: hold the checkpoint.");
    command.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("sequora: {}\n", error.what()); });
    command.add_option("--data-dir", line.DataFolder, "Keep the save and preferences in this folder");
    // An empty string is how a CLI11 check accepts a value. The check itself writes the numbers
    // into line.Window.Size, so the option is bound to no variable.
    command.add_option("--size", "The window's size, such as 1280x720")->check([&](const std::string& text) {
        return sequora::TryToParseScreenSize(text, line.Window.Size.x, line.Window.Size.y) ? ""
                                                                                           : "must be like 1280x720";
    });
    command.add_flag("--fullscreen", line.Window.IsFullScreen, "Fill the screen");
    command.add_option("--language", line.Language, "Stand in for the device's language, such as German");
    CLI11_PARSE(command, argc, argv);

    try {
        Play(line);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sequora: {}\n", error.what());
        return 1;
    }
}
