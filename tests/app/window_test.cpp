/*
 * Plays the built game in a real window on a private X server and judges it from outside, by
 * window sizes, screen dumps, its exit code and its standard error. The steps of the first test
 * build on one another: each new size must have arrived before the picture is looked at, and the
 * window must be active before keys are sent.
 */
#include "app/real_window.h"

#include <csignal>
#include <thread>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The loading screen is what it draws at first; it lasts a few seconds, in which the window changes size.
TEST_F(RealWindow, TheGameDrawsInAWindowThatResizesGoesFullScreenAndQuits) {
    Program game(BuildFolder() / "sequora", {"--size", "800x600", "--data-dir", data.Path().string()}, Environment());
    // With --sync xdotool waits until a window matches. It prints one id a line, of which the
    // first is used.
    const std::string found = Tool({"search", "--sync", "--name", "^Sequora$"});
    const std::string window = found.substr(0, found.find('\n'));
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(AwaitSize(window, {800, 600}));
    EXPECT_TRUE(LookUntil(window, "800x600", [](const engine::Picture& seen) {
        // A blank window would show a single colour, so more than 20 means that a scene is drawn.
        return ColoursIn(seen, {0, 0}, {seen.Width, seen.Height}) > 20;
    })) << "the game draws";

    Tool({"windowsize", window, "1024", "700"});
    ASSERT_TRUE(AwaitSize(window, {1024, 700}));
    EXPECT_TRUE(LookUntil(window, "1024x700", [](const engine::Picture& seen) {
        // The region begins at x = 830, beyond the old width of 800, so only what is drawn in the
        // new part counts.
        return seen.Width == 1024 && ColoursIn(seen, {830, 0}, {1024, 700}) > 3;
    })) << "the drawing fills the grown window";

    // Keys sent without a window id go to whichever window has the focus, so the game must have it
    // first.
    Tool({"windowactivate", "--sync", window});
    Tool({"key", "F11"});
    EXPECT_TRUE(AwaitSize(window, ScreenSize)) << "F11 fills the screen";
    EXPECT_THAT(RunToEnd("/usr/bin/xprop", {"-id", window, "_NET_WM_STATE"}, Environment()).Output,
                testing::HasSubstr("FULLSCREEN"));
    EXPECT_TRUE(LookUntil(window, "full-screen", [](const engine::Picture& seen) {
        // Again only the part that the window of 1024x700 did not cover is sampled.
        return glm::ivec2(seen.Width, seen.Height) == ScreenSize &&
               ColoursIn(seen, {1024, 700}, {seen.Width, seen.Height}) > 3;
    }));
    Tool({"key", "F11"});
    EXPECT_TRUE(AwaitSize(window, {1024, 700})) << "and F11 again gives the window back";

    // A person's hands: keys held, the mouse moved, pressed and dragged.
    Tool({"mousemove", "--window", window, "512", "350"});
    Tool({"keydown", "w", "sleep", "0.5", "keyup", "w", "click", "1"});
    // The "--" ends the options, so that -40 is taken as a distance and not as a flag.
    Tool({"mousedown", "1", "mousemove_relative", "--", "120", "-40", "sleep", "0.3", "mouseup", "1", "key", "Escape"});
    std::this_thread::sleep_for(1s);
    // A game that the input had brought down would make the check of an orderly end below
    // meaningless.
    ASSERT_TRUE(game.IsRunning());

    game.Signal(SIGTERM);
    const Ending ending = game.Wait(10s);
    // SIGTERM must lead to an ordinary exit. Had the signal itself ended the game, IsExit would be
    // false and Code 15; had Wait run out of patience, 9.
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
    // Code alone is enough here, since an end by a signal leaves that signal's number, which is
    // not 0.
    EXPECT_EQ(game.Wait(10s).Code, 0);
}

} // namespace
} // namespace app_test
