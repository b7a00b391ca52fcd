/*
 * Checks how the game's record is written, read back, repaired and protected, from the file on
 * disk up to the events that ask for a save. The fixture records each announced save, and its
 * helpers restart the game on a given file or raise the event that starts the game scene. Data()
 * is the live record and Stored() is what was written, so comparing them shows whether a save took
 * place. The order of restart, scene start and save matters, because the scene start reads the
 * record again and drops unsaved changes.
 */
#include "combat/fight/boss_fight_handler.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "foundation/game_controller.h"
#include "foundation/settings/settings.h"
#include "foundation/startup/initializer.h"
#include "monetization/ads_system.h"
#include "support/held_write.h"
#include "support/recorder.h"
#include "support/save_test.h"

#include <fstream>

namespace sequora {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Gives every stored value in the tree another one, and every list, map and optional an entry.
template <class T> void ChangeEverything(T& value) {
    // The order of the branches matters: bool is also an arithmetic type, and adding 7 to true
    // would leave it true, so it is handled before the numbers.
    if constexpr (Record<T>) {
        value.VisitFields([](std::string_view, auto& field) { ChangeEverything(field); });
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        // Moves to the last value, or to the first if it is already there, so the result is always
        // a listed one.
        value = value == EnumValues<T>.back() ? EnumValues<T>.front() : EnumValues<T>.back();
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Whole numbers grow by 7 and fractions by 7.3, which also tests the decimals.
        value += static_cast<T>(7.3f);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A quote, a letter outside ASCII and a line break each need correct treatment in JSON.
        value += "\"ё\n";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = value.AddSeconds(100'000);
    } else if constexpr (detail::IsShared<T>) {
        // A new object replaces the old pointer, so a null one is covered too.
        value = std::make_shared<typename T::element_type>();
        ChangeEverything(*value);
    } else if constexpr (detail::IsOptional<T>) {
        ChangeEverything(value.emplace());
    } else if constexpr (detail::IsMap<T>) {
        typename T::key_type key{};
        ChangeEverything(key);
        // Adds an entry under the changed key but leaves an existing one in place; the loop then
        // changes the values of old and new entries alike.
        value.try_emplace(key);
        for (auto& entry : value) ChangeEverything(entry.second);
    } else if constexpr (detail::IsArray<T>) {
        for (auto& entry : value) ChangeEverything(entry);
    } else {
        // What remains is taken for a list: its entries are kept and a changed one is appended.
        typename T::value_type entry{};
        ChangeEverything(entry);
        value.push_back(entry);
    }
}

class SaveSystemTest : public SaveTest {
protected:
    static void Save() { SaveSystem::Instance()->Save(); }
    // Raises the event alone, without building a scene.
    static void StartGameScene() { GameController::OnLoadScene.Raise(SceneNames::Game); }

    void RestartOn(const std::string& file) {
        // Emptying the folder first keeps a copy left by an earlier case from being found in a
        // later one.
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        std::ofstream(DataFolder() / "save.json") << file;
        RestartGame();
        StartGameScene();
    }

    // Compares contents and not names, so a test does not depend on what the kept copy is called.
    bool IsKeptInDataFolder(const std::string& content) const {
        for (const auto& file : std::filesystem::directory_iterator(DataFolder()))
            if (ReadFile(file.path()) == content) return true;
        return false;
    }

    Recorder<bool> _saves{SaveSystem::OnSave};
};

TEST_F(SaveSystemTest, ARecordWithEveryFieldChangedSurvivesARestart) {
    ChangeEverything(Data());
    Save();
    // Taken before the restart, so that a field lost in writing or reading shows up as a
    // difference in the text.
    const std::string written = ToJson(Data(), 1);

    RestartGame();
    EXPECT_EQ(ToJson(Data(), 1), written);
    // These checks make sure that the change reached nested data, as two equal but untouched
    // records would pass the comparison too.
    ASSERT_EQ(Data().NPC.NPCList.size(), 1u);
    EXPECT_TRUE(Data().NPC.NPCList[0]->Health->IsZombie());
    EXPECT_TRUE(Data().CollectFirstWeapon);
}

TEST_F(SaveSystemTest, WhatIsMissingOrIllTypedTakesItsNewGameValue) {
    // Each entry breaks one thing: a word for a number, null for a record, a number or list of the
    // wrong kind, an unknown enum name, or a list that is too short. The valid neighbours must
    // survive.
    RestartOn(R"({"Sequora.Velquist": {
        "Day": {"Number": 5, "QueueSize": "many"}, "DayResult": null, "Christmas": 3, "Health": [],
        "Resources": {"Resources": {"HardCurrency": 2}}, "Settings": {"Quality": "Ultra"},
        "Shop": {"Sprays": {"Amounts": [4]}}, "PlayerLevel": {"Skills": [1]}, "IAP": {"SpecialOffers": [0, 2]},
        "WeaponRent": {"Weapons": {}}, "NPC": {"NPCList": [null, {"Health": null}]}}})");

    EXPECT_EQ(Data().Day.Number, 5);
    EXPECT_EQ(Data().Day.QueueSize, 1);
    EXPECT_EQ(Data().Health, 1);
    EXPECT_EQ(Data().Resources.HardCurrency(), 2);
    EXPECT_EQ(Data().Settings.Quality, QualityTypes::Low);
    EXPECT_EQ(Data().Shop.Sprays.GetCount(0), 4);
    EXPECT_EQ(Data().Shop.Sprays.GetCount(15), 0);
    EXPECT_EQ(Data().PlayerLevel.GetSkillLevel(PlayerSkillTypes::Dexterity), 0);
    EXPECT_TRUE(Data().IAP.IsSpecialOfferBuyed(SpecialOfferType::RemoveAdsExtra));
    EXPECT_FALSE(Data().WeaponRent.IsRented(WeaponTypes::Bow_Crossbow));
    // The null entry is dropped from the list, while the entry with a null health stays and
    // becomes healthy.
    ASSERT_EQ(Data().NPC.NPCList.size(), 1u);
    EXPECT_TRUE(Data().NPC.NPCList[0]->Health->IsHealthy());
}

TEST_F(SaveSystemTest, ADayOutOfRangeIsTakenAsTheNearestThatCanBePlayed) {
    constexpr int LastDay = 1'000'000;
    // A day below 0 would have the laboratory pick its scientist's spot from before the start of its list, and one
    // at the end of an int overflows as soon as the camp's sign counts the next.
    const std::pair<std::int64_t, int> cases[] = {
        {30, 30}, {0, 0}, {-1, 0}, {-1'000'000, 0}, {LastDay, LastDay}, {2'147'483'647, LastDay}};
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        RestartOn(fmt::format(R"({{"Sequora.Velquist": {{"Day": {{"Number": {}, "QueueSize": 4}}}}}})", stored));
        EXPECT_EQ(Data().Day.Number, loaded);
        // Correcting the day must leave its neighbour in the same record alone.
        EXPECT_EQ(Data().Day.QueueSize, 4);
    }
}

TEST_F(SaveSystemTest, AnUnreadableFileStartsANewGameAndIsNeverOverwritten) {
    // The cases are an empty file, one cut off inside a key, a list at the root, and a number
    // where the record belongs.
    for (const std::string file : {"", R"({"Sequora.Velquist": {"Day": {"Num)", "[1]", R"({"Sequora.Velquist": 4})"}) {
        SCOPED_TRACE(file);
        RestartOn(file);
        EXPECT_EQ(Data().Day.Number, 0);
        // Several saves, because a copy that the next save replaced would survive the first one
        // only.
        for (int day = 1; day <= 3; ++day) {
            Data().Day.Number = day;
            Save();
        }
        EXPECT_EQ(Stored().Day.Number, 3);
        EXPECT_TRUE(IsKeptInDataFolder(file));
    }
}

TEST_F(SaveSystemTest, SavesAskedForWhileLoadingRunOnceAfterTheLastListener) {
    Data().Day.QueueSize = 9;
    Save();
    // Drops the save made just above, so that only those asked for while loading are counted.
    _saves.Calls.clear();

    int liveQueueSize = 0;
    // Copies the live value into the record before each save. Until the last listener has set it
    // from the loaded record it is 0, so a save run any earlier would write 0 over the 9.
    const Subscription prepare = SaveSystem::OnPrepareSave.Subscribe([&] { Data().Day.QueueSize = liveQueueSize; });
    const Subscription first = SaveSystem::OnLoadSave.Subscribe([] { SaveSystem::Instance()->Save(true); });
    const Subscription second = SaveSystem::OnLoadSave.Subscribe(Save);
    const Subscription last =
        SaveSystem::OnLoadSave.Subscribe([&](SaveData& data) { liveQueueSize = data.Day.QueueSize; });
    StartGameScene();

    // Both requests become one save, which keeps the true passed by one of them.
    EXPECT_THAT(_saves.Calls, ElementsAre(std::tuple(true)));
    EXPECT_EQ(Stored().Day.QueueSize, 9);
}

TEST_F(SaveSystemTest, TheGameSceneReadsTheRecordAgainAndCountsTheRunOnce) {
    Data().Day.Number = 3;
    StartGameScene();
    // The 3 was never saved, so reading the record again brings back 0.
    EXPECT_EQ(Data().Day.Number, 0);
    RunFor(3);
    Save();
    // A second scene start within the same run must not count as another session.
    StartGameScene();
    EXPECT_EQ(Data().Analytics.SessionCount, 1);

    RestartGame();
    StartGameScene();
    EXPECT_EQ(Data().Analytics.SessionCount, 2);
    ASSERT_EQ(Data().Sessions.Sessions.size(), 2u);
    EXPECT_NEAR(Data().Sessions.Sessions[0].Playtime, 3, 0.05f);
    EXPECT_EQ(Data().Sessions.Sessions[1].Playtime, 1);
}

TEST_F(SaveSystemTest, ASaveBeforeTheGameSceneGivesTheRunASecondEntryWhenTheSceneReadsTheRecord) {
    RunFor(1);
    Save();
    StartGameScene();
    RunFor(2);
    Save();
    const std::vector<PlaySessionData>& sessions = Stored().Sessions.Sessions;
    ASSERT_EQ(sessions.size(), 2u);
    // The entry written before the scene keeps its 1 s. The second holds the time of the whole
    // run, 1 + 2 = 3 s, not only the time since the scene started.
    EXPECT_NEAR(sessions[0].Playtime, 1, 0.05f);
    EXPECT_NEAR(sessions[1].Playtime, 3, 0.05f);
}

TEST_F(SaveSystemTest, AutosaveWaitsForTenQuietSecondsOfGameTime) {
    RunFor(3);
    StartGameScene();
    RunFor(11);
    // Fourteen seconds into the run there is still no save, so the wait does not simply count from
    // the start of the run.
    EXPECT_EQ(_saves.Count(), 0);
    RunFor(1.5f);
    EXPECT_EQ(_saves.Count(), 1);

    Time::SetScale(0);
    // At scale 0 game time stands still, so 30 s of frames bring no autosave nearer.
    RunFor(30);
    EXPECT_EQ(_saves.Count(), 1);
}

TEST_F(SaveSystemTest, TheAutosaveLeavesItsFrameToTheDiskButThePauseMenuWaitsToTellWhatItSaid) {
    using namespace std::chrono_literals;
    StartGameScene();
    Data().Day.Number = 4;
    std::vector<std::string> warnings;
    const Subscription watch = log::OnLine.Subscribe([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    {
        // Holds the write for 2 s, so a frame that waited for it would last well beyond the limit
        // of 1 s checked below.
        const HeldWrite held(DataFolder() / "save.json", 2000ms);
        ASSERT_TRUE(held.IsMade());
        auto longest = 0ms;
        // The bound on game time ends the loop if no save ever comes.
        while (_saves.Count() == 0 && Time::Now() < 20) {
            const auto start = std::chrono::steady_clock::now();
            RunFrames();
            longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start));
        }
        // The save is announced although its write fails later; the failure shows up as a warning.
        ASSERT_EQ(_saves.Count(), 1);
        EXPECT_LT(longest, 1000ms) << "a frame waited for the disk";
    }
    // The failed write clears its temporary file after the pipe is let go: the next hold waits for that, or the
    // clearing could take away its pipe.
    const auto patience = std::chrono::steady_clock::now() + 10s;
    while (warnings.empty() && std::chrono::steady_clock::now() < patience) RunFrames();
    ASSERT_THAT(warnings, ElementsAre(testing::HasSubstr("save.json was not written")));
    {
        const HeldWrite held(DataFolder() / "save.json", 100ms);
        ASSERT_TRUE(held.IsMade());
        // Unlike the autosave, this call waits for the outcome of the write and returns it.
        EXPECT_FALSE(SaveSystem::Instance()->SaveFromPause());
    }
    EXPECT_TRUE(SaveSystem::Instance()->SaveFromPause());
    EXPECT_EQ(Stored().Day.Number, 4);
}

TEST_F(SaveSystemTest, AFightBlocksEverySaveThatDoesNotInsist) {
    BossFightHandler::OnStartBossFight.Raise();
    Save();
    EXPECT_FALSE(SaveSystem::Instance()->SaveFromPause());
    // Longer than the wait after which the autosave would otherwise have run.
    RunFor(16);
    EXPECT_EQ(_saves.Count(), 0);

    // The second argument insists on the save and gets it through during the fight.
    SaveSystem::Instance()->Save(false, true);
    EXPECT_EQ(_saves.Count(), 1);
    BossFightHandler::OnExitBossFightMode.Raise();
    EXPECT_TRUE(SaveSystem::Instance()->SaveFromPause());
}

TEST_F(SaveSystemTest, AnAdIsPrecededByASaveOnlyIfTheLastOneIsOld) {
    RestartWorld();
    // The long cooldown keeps the autosave out of this test, so each save counted here comes from
    // an ad.
    Make<SaveSystem>(SaveSystemOptions{.AutoSaveCooldown = 1000});
    RunFor(19);
    AdsSystem::OnShowRewarded.Raise(RewardedPlacementTypes::Bribe);
    EXPECT_EQ(_saves.Count(), 0);
    // The limit lies between the 19 s that gave no save and the 21 s reached now. The next 21 s
    // count from the save just made.
    RunFor(2);
    AdsSystem::OnShowRewarded.Raise(RewardedPlacementTypes::Bribe);
    EXPECT_EQ(_saves.Count(), 1);
    RunFor(21);
    AdsSystem::OnShowInterstitial.Raise(InterstitialPlacementTypes::OnHeal);
    EXPECT_EQ(_saves.Count(), 2);
}

TEST_F(SaveSystemTest, ATestBuildWithTheSoundOffSavesOnlyFromThePauseMenu) {
    Make<Initializer>(InitializerOptions{.BuildType = BuildTypes::Test});
    Settings::Instance()->UpdateSound(false);
    SaveSystem::Instance()->Save(false, true);
    // Even an insisting save leaves the stored record as it was, with the sound on.
    EXPECT_TRUE(Stored().Settings.Sound);
    SaveSystem::Instance()->SaveFromPause();
    EXPECT_FALSE(Stored().Settings.Sound);
}

TEST(PlayerLocationDataTest, ALookUpwardComesBackAsANegativePitch) {
    const auto location = PlayerLocationData::From({1, 0, 2}, -90, -20);
    // Angles are stored from 0 up to 360, so -20 becomes 340. Pitch() turns that back into -20,
    // while Yaw() leaves 270 as it is.
    EXPECT_FLOAT_EQ(location.CameraRotationX, 340);
    EXPECT_FLOAT_EQ(location.Pitch(), -20);
    EXPECT_FLOAT_EQ(location.Yaw(), 270);
    EXPECT_TRUE(location.HasPosition());
    // A position of all zeros stands for none.
    EXPECT_FALSE(PlayerLocationData::From({0, 0, 0}, 10, 10).HasPosition());
}

} // namespace
} // namespace sequora
