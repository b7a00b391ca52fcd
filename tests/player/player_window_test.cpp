#include "app/real_window.h"

#include <csignal>
#include <fstream>
#include <regex>

namespace app_test {
namespace {

/// The picture's mean brightness, 0..255.
float Brightness(const engine::Picture& picture) {
    double sum = 0;
    for (const engine::Pixel& pixel : picture.Pixels) sum += (pixel[0] + pixel[1] + pixel[2]) / 3.0;
    return picture.Pixels.empty() ? 0 : static_cast<float>(sum / picture.Pixels.size());
}

/// The share of sampled pixels that differ between two pictures of one size.
float Change(const engine::Picture& before, const engine::Picture& after) {
    if (before.Pixels.size() != after.Pixels.size() || before.Pixels.empty()) return 1;
    int differing = 0;
    int sampled = 0;
    for (std::size_t index = 0; index < before.Pixels.size(); index += 97, ++sampled) {
        const auto& [r, g, b, a] = before.Pixels[index];
        const auto& other = after.Pixels[index];
        differing += std::abs(r - other[0]) + std::abs(g - other[1]) + std::abs(b - other[2]) > 30;
    }
    return static_cast<float>(differing) / static_cast<float>(sampled);
}

/// A stored coordinate of the player, if the game has saved one.
std::optional<float> StoredLocation(const fs::path& save, std::string_view field) {
    const std::string text = engine::ReadFile(save).value_or("");
    std::smatch found;
    const std::regex pattern("\"" + std::string(field) + "\": *(-?[0-9.e+-]+)");
    if (!std::regex_search(text, found, pattern)) return std::nullopt;
    return std::stof(found[1].str());
}

// By the bed, turned to it, as a player who has just walked in once the day's queue has been and gone.
constexpr std::string_view BedsideSave = R"({"Sequora.Velquist": {"Tutorial": {"IsCompleted": true},
    "Day": {"QueueIsSpawnedToday": true},
    "Location": {"PositionX": -7.3, "PositionZ": -6.9, "CharacterRotationY": 265, "CameraRotationX": 42}}})";

TEST_F(RealWindow, ThePlayerUsesTheBedTurnsCrouchesAndWalksByMouseAndKeys) {
    std::ofstream(data.Path() / "save.json") << BedsideSave;
    Program game(BuildFolder() / "sequora", {"--size", "1024x700", "--data-dir", data.Path().string()}, Environment());
    const std::string found = Tool({"search", "--sync", "--name", "^Sequora$"});
    const std::string window = found.substr(0, found.find('\n'));
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(AwaitSize(window, {1024, 700}));
    Tool({"windowactivate", "--sync", window});
    // The loading screen comes first. On a busy machine it may stand still for seconds between two of its frames,
    // so the view by the bed is told from it by being another picture altogether, not by standing still.
    engine::Picture loading;
    ASSERT_TRUE(LookUntil(window, "loading", [&](const engine::Picture& seen) {
        loading = seen;
        return Brightness(seen) > 40;
    })) << "the loading screen shows";
    engine::Picture last = loading;
    const auto settles = [&] {
        return LookUntil(window, "bedside", [&](const engine::Picture& seen) {
            const bool isStill = Change(last, seen) < 0.01f && Change(loading, seen) > 0.5f;
            last = seen;
            if (!isStill) return false;
            std::this_thread::sleep_for(1500ms);
            last = Look(window, "bedside");
            return Change(seen, last) < 0.01f;
        });
    };
    // E is the interaction button: the bed's sleep screen darkens the view. A starter offer comes up a few seconds
    // into the game, and on a busy machine, whose game seconds run slow, it may come only once the view has
    // settled; it takes no E, and Escape turns it down.
    engine::Picture bedside;
    bool isAsleep = false;
    for (int tries = 0; tries < 3 && !isAsleep; ++tries) {
        if (!settles()) {
            Tool({"key", "Escape"});
            continue;
        }
        bedside = last;
        Tool({"keydown", "e", "sleep", "0.15", "keyup", "e"});
        isAsleep = LookUntil(window, "sleep-screen", [&](const engine::Picture& seen) {
            return Brightness(seen) < 0.6f * Brightness(bedside);
        });
        if (!isAsleep) Tool({"key", "Escape"});
    }
    ASSERT_TRUE(isAsleep) << "the view settles by the bed, and the bed opens its screen";
    Tool({"key", "Escape"});
    EXPECT_TRUE(LookUntil(window, "bedside-again", [&](const engine::Picture& seen) {
        return Change(bedside, seen) < 0.1f;
    })) << "and leaving it gives the view back as it was";

    // The mouse turns the view, C crouches, and the keys walk.
    for (int step = 0; step < 6; ++step) Tool({"mousemove_relative", "--", "60", "0", "sleep", "0.05"});
    std::this_thread::sleep_for(300ms);
    const engine::Picture turned = Look(window, "turned");
    EXPECT_GT(Change(bedside, turned), 0.3f) << "the mouse turns the view";
    Tool({"key", "c", "sleep", "0.5", "key", "c", "sleep", "0.4"});
    Tool({"keydown", "w", "sleep", "1.2", "keyup", "w", "sleep", "0.3"});
    EXPECT_GT(Change(turned, Look(window, "walked")), 0.1f) << "W walks";

    // The autosave keeps where the player went.
    bool hasMoved = false;
    for (int tries = 0; tries < 60 && !hasMoved; ++tries) {
        const auto x = StoredLocation(data.Path() / "save.json", "PositionX");
        const auto yaw = StoredLocation(data.Path() / "save.json", "CharacterRotationY");
        hasMoved = x && yaw && std::abs(*x + 7.3f) > 0.3f && std::abs(*yaw - 265) > 5;
        if (!hasMoved) std::this_thread::sleep_for(500ms);
    }
    EXPECT_TRUE(hasMoved) << engine::ReadFile(data.Path() / "save.json").value_or("no save");

    game.Signal(SIGTERM);
    const Ending ending = game.Wait(10s);
    EXPECT_TRUE(ending.IsExit && ending.Code == 0) << ending.Code;
    EXPECT_THAT(ending.Errors, testing::Not(testing::HasSubstr("[error]"))) << ending.Errors;
}

} // namespace
} // namespace app_test
