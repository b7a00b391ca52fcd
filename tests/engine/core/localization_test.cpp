/*
 * Builds a world on a temporary folder with one complete language and one partial one, then looks
 * up keys while switching between them. Errors are gathered from the log, so a test can tell a
 * quiet fallback from a reported one.
 */
#include "engine/core/localization.h"
#include "engine/scene/world.h"
#include "playtest/temporary_folder.h"
#include "support/world_test.h"

#include <fstream>

namespace engine {
namespace {

/// A world whose content is two small languages.
class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        Write("English/menu.json", R"({"Play": "Play", "Quit": "Quit", "Day": "Day {0} of {1}"})");
        Write("English/shop.json", R"({"Buy": "Buy"})");
        Write("Russian/menu.json", R"({"Play": "Играть", "Day": "День {0} из {1}"})");
        // The sheets are written first, so the world finds them when it is created.
        _world.emplace(WorldOptions{.ContentFolder = _content.Path(), .DataFolder = _content.Path()});
        _errorWatch = log::OnLine.Subscribe([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
    }

    void Write(const std::string& sheet, std::string_view text) {
        const std::filesystem::path file = _content.Path() / "strings" / sheet;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete on return.
        std::ofstream(file) << text;
    }

    std::vector<std::string> errors;

private:
    // Members are destroyed from the last to the first: the watch goes before the world, and the
    // world before the folder it was built on.
    playtest::TemporaryFolder _content;
    std::optional<World> _world;
    Subscription _errorWatch;
};

TEST_F(LocalizationTest, ALanguageFallsBackToEnglishKeyByKeyAndAMissingKeyIsOneError) {
    EXPECT_EQ(Localization::Language(), "English");
    EXPECT_EQ(Localize("Buy"), "Buy") << "every sheet of the folder is read";
    int changes = 0;
    const Subscription watch = Localization::OnLanguageChanged.Subscribe([&] { ++changes; });
    Localization::SetLanguage("Russian");
    // Choosing the current language again must not raise the event, hence a single change.
    Localization::SetLanguage("Russian");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localize("Play"), "Играть");
    EXPECT_EQ(Localize("Quit"), "Quit");
    EXPECT_EQ(Localize("Day", 3, 7), "День 3 из 7");
    EXPECT_EQ(LocalizeOrEmpty("Nothing"), "");
    EXPECT_TRUE(Localization::HasKey("Quit"));
    EXPECT_FALSE(Localization::HasOwnKey("Quit")) << "Russian has it only through English";
    EXPECT_TRUE(Localization::HasOwnKey("Play"));
    // Neither falling back to English nor asking with the variant that may be empty counts as an
    // error.
    EXPECT_TRUE(errors.empty());

    // A key found nowhere is returned as it is, and only its first use is reported.
    EXPECT_EQ(Localize("Nothing"), "Nothing");
    EXPECT_EQ(Localize("Nothing"), "Nothing");
    EXPECT_EQ(errors.size(), 1u);

    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localize("Play"), "Play") << "a language with no sheets is English";
    Localization::SetLanguage("English");
    EXPECT_TRUE(Localization::HasOwnKey("Quit"));
}

} // namespace
} // namespace engine
