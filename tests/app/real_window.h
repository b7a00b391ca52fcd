#pragma once

#include "app/program.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <thread>

namespace app_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline constexpr glm::ivec2 ScreenSize{1600, 900};

/// Reads the 32-bit true-colour dumps that xwd makes of an X screen like the one here.
std::optional<engine::Picture> FromWindowDump(std::string_view bytes);
/// How many distinct colours a region holds, on a coarse grid of samples.
int ColoursIn(const engine::Picture& picture, glm::ivec2 from, glm::ivec2 to);

/// An X server of its own, with a window manager that can make a window fill the screen.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        // The server takes a free display of its own choosing, and names it on standard output.
        _server.emplace("/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0",
                                                                  Format(ScreenSize) + "x24", "-nolisten", "tcp"});
        const auto serverPatience = std::chrono::steady_clock::now() + 30s;
        while (!_server->OutputSoFar().ends_with('\n') && _server->IsRunning() &&
               std::chrono::steady_clock::now() < serverPatience)
            std::this_thread::sleep_for(20ms);
        const std::string number = _server->OutputSoFar();
        if (number.empty()) ADD_FAILURE() << "the display server did not start";
        _display = ":" + number.substr(0, number.find('\n'));
        _manager.emplace("/usr/bin/openbox", std::vector<std::string>{}, Environment());
        // The manager names what it supports last of all; xdotool asks for it before it activates a window.
        const auto patience = std::chrono::steady_clock::now() + 60s;
        while (!Succeeds("/usr/bin/xprop", {"-root", "_NET_SUPPORTED"}, "_NET_ACTIVE_WINDOW")) {
            if (std::chrono::steady_clock::now() > patience || !_manager->IsRunning()) {
                ADD_FAILURE() << "the window manager did not come up";
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    ~RealWindow() override {
        // Ended gently, the server takes its lock file with it.
        for (std::optional<Program>* program : {&_manager, &_server})
            if (*program) {
                (*program)->Signal(SIGTERM);
                (*program)->Wait(5s);
            }
    }

    static std::string Format(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", _display}, {"SDL_VIDEODRIVER", "x11"}, {"ALSOFT_DRIVERS", "null"}};
    }

    bool Succeeds(const fs::path& tool, const std::vector<std::string>& arguments, std::string_view wanted = "") const {
        const Ending ending = RunToEnd(tool, arguments, Environment(), 10s);
        return ending.IsExit && ending.Code == 0 && ending.Output.find(wanted) != std::string::npos;
    }

    std::string Tool(const std::vector<std::string>& arguments) const {
        const Ending ending = RunToEnd("/usr/bin/xdotool", arguments, Environment(), 30s);
        EXPECT_EQ(ending.Code, 0) << "xdotool " << arguments.front() << ": " << ending.Errors;
        return ending.Output;
    }

    glm::ivec2 WindowSize(const std::string& window) const {
        const std::string geometry = Tool({"getwindowgeometry", window});
        glm::ivec2 size{};
        std::sscanf(geometry.c_str() + geometry.find("Geometry: ") + 10, "%dx%d", &size.x, &size.y);
        return size;
    }

    /// Waits until the window has the size. A busy machine may take its time over it.
    bool AwaitSize(const std::string& window, glm::ivec2 size) const {
        for (int tries = 0; tries < 400; ++tries) {
            if (WindowSize(window) == size) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// Looks again and again, for a few seconds, until the window shows what is wanted.
    bool LookUntil(const std::string& window, const std::string& name,
                   const std::function<bool(const engine::Picture&)>& isWanted) const {
        for (int tries = 0; tries < 80; ++tries) {
            if (isWanted(Look(window, name))) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    /// What the window shows; it is also kept among the pictures.
    engine::Picture Look(const std::string& window, const std::string& name) const {
        const fs::path dump = _dumps.Path() / (name + ".xwd");
        EXPECT_TRUE(Succeeds("/usr/bin/xwd", {"-id", window, "-silent", "-out", dump.string()}));
        auto picture = FromWindowDump(engine::ReadFile(dump).value_or(""));
        if (!picture) {
            ADD_FAILURE() << "xwd made no picture that can be read";
            return {};
        }
        const fs::path pictures = BuildFolder() / "pictures" / "window";
        fs::create_directories(pictures);
        picture->SavePng(pictures / (name + ".png"));
        return *picture;
    }

    playtest::TemporaryFolder data;

private:
    std::string _display;
    playtest::TemporaryFolder _dumps;
    std::optional<Program> _server;
    std::optional<Program> _manager;
};

} // namespace app_test
