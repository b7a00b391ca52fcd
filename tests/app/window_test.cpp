#include "app/program.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <thread>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr glm::ivec2 ScreenSize{1600, 900};

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t field) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * field;
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

/// Reads the 32-bit true-colour dumps that xwd makes of an X screen like the one here.
std::optional<engine::Picture> FromWindowDump(std::string_view bytes) {
    enum Field {
        HeaderSize,
        Version,
        Format,
        Depth,
        Width,
        Height,
        ByteOrder = 7,
        BitsPerPixel = 11,
        Stride,
        Colours = 19
    };
    if (bytes.size() < 100 || BigEndianAt(bytes, Version) != 7 || BigEndianAt(bytes, BitsPerPixel) != 32)
        return std::nullopt;
    const std::size_t start = BigEndianAt(bytes, HeaderSize) + 12 * BigEndianAt(bytes, Colours);
    const int width = static_cast<int>(BigEndianAt(bytes, Width));
    const int height = static_cast<int>(BigEndianAt(bytes, Height));
    const std::size_t stride = BigEndianAt(bytes, Stride);
    if (bytes.size() < start + stride * height) return std::nullopt;
    const bool isLittleEndian = BigEndianAt(bytes, ByteOrder) == 0;
    engine::Picture picture = engine::Picture::Filled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto* pixel = reinterpret_cast<const std::uint8_t*>(bytes.data() + start + y * stride + 4 * x);
            picture.At(x, y) = isLittleEndian ? engine::Pixel{pixel[2], pixel[1], pixel[0], 255}
                                              : engine::Pixel{pixel[1], pixel[2], pixel[3], 255};
        }
    return picture;
}

/// How many distinct colours a region holds, on a coarse grid of samples.
int ColoursIn(const engine::Picture& picture, glm::ivec2 from, glm::ivec2 to) {
    std::set<engine::Pixel> seen;
    for (int y = from.y; y < to.y; y += 7)
        for (int x = from.x; x < to.x; x += 7) seen.insert(picture.At(x, y));
    return static_cast<int>(seen.size());
}

/// An X server of its own, with a window manager that can make a window fill the screen.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        for (int number = 100 + getpid() % 500;; ++number)
            if (!fs::exists(fs::path("/tmp") / (".X" + std::to_string(number) + "-lock"))) {
                _display = ":" + std::to_string(number);
                break;
            }
        _server.emplace("/usr/bin/Xvfb", std::vector<std::string>{_display, "-screen", "0", Format(ScreenSize) + "x24",
                                                                  "-nolisten", "tcp"});
        for (int tries = 0; tries < 100 && !Succeeds("/usr/bin/xprop", {"-root"}); ++tries)
            std::this_thread::sleep_for(50ms);
        _manager.emplace("/usr/bin/openbox", std::vector<std::string>{}, Environment());
        for (int tries = 0;
             tries < 100 && !Succeeds("/usr/bin/xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, "window id"); ++tries)
            std::this_thread::sleep_for(50ms);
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

    /// Waits until the window has the size.
    bool AwaitSize(const std::string& window, glm::ivec2 size) const {
        for (int tries = 0; tries < 100; ++tries) {
            if (WindowSize(window) == size) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// Looks again and again, for a few seconds, until the window shows what is wanted.
    bool LookUntil(const std::string& window, const std::string& name,
                   const std::function<bool(const engine::Picture&)>& isWanted) const {
        for (int tries = 0; tries < 30; ++tries) {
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

// The loading screen is what it draws at first; it lasts a few seconds, in which the window changes size.
TEST_F(RealWindow, TheGameDrawsInAWindowThatResizesGoesFullScreenAndQuits) {
    Program game(BuildFolder() / "sequora", {"--size", "800x600", "--data-dir", data.Path().string()}, Environment());
    const std::string found = Tool({"search", "--sync", "--name", "^Sequora$"});
    const std::string window = found.substr(0, found.find('\n'));
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(AwaitSize(window, {800, 600}));
    EXPECT_TRUE(LookUntil(window, "800x600", [](const engine::Picture& seen) {
        return ColoursIn(seen, {0, 0}, {seen.Width, seen.Height}) > 20;
    })) << "the game draws";

    Tool({"windowsize", window, "1024", "700"});
    ASSERT_TRUE(AwaitSize(window, {1024, 700}));
    EXPECT_TRUE(LookUntil(window, "1024x700", [](const engine::Picture& seen) {
        return seen.Width == 1024 && ColoursIn(seen, {830, 0}, {1024, 700}) > 3;
    })) << "the drawing fills the grown window";

    Tool({"windowactivate", "--sync", window});
    Tool({"key", "F11"});
    EXPECT_TRUE(AwaitSize(window, ScreenSize)) << "F11 fills the screen";
    EXPECT_THAT(RunToEnd("/usr/bin/xprop", {"-id", window, "_NET_WM_STATE"}, Environment()).Output,
                testing::HasSubstr("FULLSCREEN"));
    EXPECT_TRUE(LookUntil(window, "full-screen", [](const engine::Picture& seen) {
        return glm::ivec2(seen.Width, seen.Height) == ScreenSize &&
               ColoursIn(seen, {1024, 700}, {seen.Width, seen.Height}) > 3;
    }));
    Tool({"key", "F11"});
    EXPECT_TRUE(AwaitSize(window, {1024, 700})) << "and F11 again gives the window back";

    // A person's hands: keys held, the mouse moved, pressed and dragged.
    Tool({"mousemove", "--window", window, "512", "350"});
    Tool({"keydown", "w", "sleep", "0.5", "keyup", "w", "click", "1"});
    Tool({"mousedown", "1", "mousemove_relative", "--", "120", "-40", "sleep", "0.3", "mouseup", "1", "key", "Escape"});
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(game.IsRunning());

    game.Signal(SIGTERM);
    const Ending ending = game.Wait(10s);
    EXPECT_TRUE(ending.IsExit && ending.Code == 0) << ending.Code;
    EXPECT_THAT(ending.Errors, testing::Not(testing::HasSubstr("[error]"))) << ending.Errors;
}

TEST_F(RealWindow, TheFullScreenFlagFillsTheScreenFromTheStart) {
    Program game(BuildFolder() / "sequora", {"--fullscreen", "--data-dir", data.Path().string()}, Environment());
    const std::string window = Tool({"search", "--sync", "--name", "^Sequora$"});
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(AwaitSize(id, ScreenSize));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(10s).Code, 0);
}

} // namespace
} // namespace app_test
