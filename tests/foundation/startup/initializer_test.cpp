/*
 * Checks what an Initializer does with the device's language, with a language given in its
 * options, and with the saved data when the save is deleted. The results are read back from
 * Localization, Preferences and the reloaded game data.
 */
#include "engine/core/localization.h"
#include "engine/input/application.h"
#include "engine/storage/preferences.h"
#include "foundation/startup/initializer.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using namespace engine;

using InitializerTest = SaveTest;

TEST_F(InitializerTest, TheLanguageFollowsTheDeviceAtEveryStart) {
    using enum Languages;
    // Ukrainian maps to Russian, and a device language with no match falls back to English.
    for (const auto& [device, language] : {std::pair("German", German),
                                           {"German", German},
                                           {"Ukrainian", Russian},
                                           {"ChineseTraditional", Chinese},
                                           {"Swedish", English},
                                           {"Unknown", English}}) {
        RestartWorld();
        Application::Current().SystemLanguage = device;
        EXPECT_EQ(Make<Initializer>().Language(), language) << device;
        EXPECT_EQ(Localization::Language(), EnumName(language));
        EXPECT_EQ(Preferences::Current().GetString("Language"), EnumName(language));
    }
}

TEST_F(InitializerTest, AnOverrideWinsButIsNotStored) {
    Application::Current().SystemLanguage = "French";
    EXPECT_EQ(Make<Initializer>(InitializerOptions{.PredefinedLanguage = Languages::Korean}).Language(),
              Languages::Korean);
    EXPECT_EQ(Localization::Language(), "Korean");
    // The override reaches Localization, while the stored value is still the one taken from the
    // device.
    EXPECT_EQ(Preferences::Current().GetString("Language"), "French");
}

TEST_F(InitializerTest, DeletingTheSaveLeavesNoBackupToComeBack) {
    Data().Day.Number = 4;
    // The second save is meant to leave day 4 in the backup as well as in the save, so a backup
    // that outlived the deletion would bring back 4 and not 0.
    SaveSystem::Instance()->Save();
    SaveSystem::Instance()->Save();
    Preferences::Current().SetInt("AcceptAds", 1);

    Initializer::DeleteSaveFile();
    RestartGame();
    EXPECT_EQ(Data().Day.Number, 0);
    EXPECT_FALSE(Preferences::Current().HasKey("AcceptAds"));
}

} // namespace
} // namespace sequora
