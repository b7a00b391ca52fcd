/*
 * Tests how actions turn into experience, an offered level, a claimed reward and skill points put
 * on skills. The fixture replaces the level settings, then builds the level system, its panel and
 * the two windows in one world, where they work on the same save data. Load publishes the save and
 * runs frames, so tests that start from chosen values write them into Data() first. Buttons are
 * pressed by object name, and results are read from the save data, the events and the shown texts.
 */
#include "economy/levels/level_up_window.h"
#include "economy/levels/player_level_panel.h"
#include "economy/levels/player_level_system.h"
#include "economy/shop/shop.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "foundation/game_controller.h"
#include "foundation/scene_names.h"
#include "platform/scripted_game_services.h"
#include "services/play_store_services_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"

#include <fstream>

namespace sequora {
namespace {

using namespace engine;

class PlayerLevelTest : public SaveTest {
protected:
    PlayerLevelTest() {
        PlayerLevelSettings settings = PlayerLevelSettings::Load();
        // Every action is set to 0 first, so that just the two priced below can earn experience.
        settings.ExpPerAction.assign(settings.ExpPerAction.size(), 0);
        settings.ExpPerAction[ToInt(PlayerActionTypes::Collect)] = 60;
        settings.ExpPerAction[ToInt(PlayerActionTypes::UpgradeTool)] = 35;
        settings.RequiredExp = {100, 150};
        settings.Rewards = {{.Type = PlayerLevelRewardTypes::SoftCurrency, .Amount = 100}};
        OverrideSettings("economy/levels", settings);
        Data().Tutorial.IsCompleted = true;
        // Built after the override, so that the settings above are in place when these four start.
        system = &Instantiate(Template<PlayerLevelSystem>{"Levels", PlayerLevelSystem::Build});
        panel = &Instantiate(Template<PlayerLevelPanel>{"LevelPanel", PlayerLevelPanel::Build});
        window = &Instantiate(Template<LevelUpWindow>{"LevelUp", LevelUpWindow::Build});
        skills = &Instantiate(Template<SkillsWindow>{"Skills", SkillsWindow::Build});
        RunFrames();
    }

    void Load() {
        PublishSave();
        RunFrames();
    }
    static void Tap(std::string_view name) { World::Current().FindObject(name)->Get<Button>()->Click(); }
    // The rows repeat the same button names, so the search starts inside the row of the given
    // skill.
    Object& SkillButton(int skill, std::string_view name) const {
        return skills->Owner().Require(Format("Skill{0}", skill)).Require(name);
    }
    void TapSkill(int skill, std::string_view name) const { SkillButton(skill, name).Get<Button>()->Click(); }
    static std::string TextOf(std::string_view name) {
        return World::Current().FindObject(name)->Get<Text>()->GetText();
    }

    PlayerLevelSystem* system;
    PlayerLevelPanel* panel;
    LevelUpWindow* window;
    SkillsWindow* skills;
};

TEST_F(PlayerLevelTest, TheSecondCollectOffersTheLevelAndItsClaimCarriesTheSurplusOver) {
    Load();
    Recorder<const PlayerLevelReward&, int> offers(PlayerLevelSystem::OnLevelUp);
    // 60 falls short of the 100 needed; the second Collect makes 120 and brings the offer.
    system->ProccessAction(PlayerActionTypes::Collect);
    EXPECT_EQ(offers.Count(), 0);
    system->ProccessAction(PlayerActionTypes::Collect);
    ASSERT_EQ(offers.Count(), 1);
    Tap("LevelUpButton");
    RunFrames();
    EXPECT_TRUE(system->IsLevelUpUnderWay());
    // Experience keeps coming while the offer is open, but the offer waits.
    system->ProccessAction(PlayerActionTypes::Collect);
    EXPECT_EQ(offers.Count(), 1);

    const int money = SaveSystem::Resources().Money();
    Tap("LevelUpClaim");
    Tap("LevelUpClaim");
    window->UpgradeReward();
    RunFrames();
    const PlayerLevelSaveData& record = Data().PlayerLevel;
    EXPECT_EQ(record.Level, 1);
    // Three Collects make 180, and the claim takes the 100 of the first level, leaving 80.
    EXPECT_EQ(record.Exp, 80);
    EXPECT_EQ(record.SkillPoints, 1);
    EXPECT_EQ(SaveSystem::Resources().Money(), money + 100) << "one claim per showing";
    EXPECT_TRUE(skills->IsShown());
    // Levels are saved from zero, so a saved 1 is shown as 2.
    EXPECT_EQ(TextOf("CurrentLevel"), "2");
}

TEST_F(PlayerLevelTest, TheDoubledRewardIsClaimedAtOnceAndOnlyOnce) {
    // Exactly the needed 100, so the offer stands after the load without an action.
    Data().PlayerLevel.Exp = 100;
    Load();
    Tap("LevelUpButton");
    RunFrames();
    const int money = SaveSystem::Resources().Money();
    window->UpgradeReward();
    window->UpgradeReward();
    Tap("LevelUpClaim");
    // Twice the reward of 100. The first UpgradeReward pays it; the second and the claim after it
    // add nothing.
    EXPECT_EQ(SaveSystem::Resources().Money(), money + 200);
    EXPECT_EQ(Data().PlayerLevel.Level, 1);
    EXPECT_EQ(TextOf("RewardText"), "x200");
}

TEST_F(PlayerLevelTest, SkillPointsArePutOnSkillsAndAppliedWithASave) {
    Data().PlayerLevel.SkillPoints = 1;
    Data().PlayerLevel.Exp = 100;
    Load();
    Tap("LevelUpButton");
    Tap("LevelUpClaim");
    RunFrames();
    ASSERT_TRUE(skills->IsShown());
    // One saved point and one from the claim make two, so the third press has nothing to spend.
    // SkillMinus then takes one back, which leaves one on the skill and one unspent.
    for (int press = 0; press < 3; ++press) TapSkill(0, "SkillPlus");
    RunFrames();
    EXPECT_FALSE(SkillButton(1, "SkillPlus").IsActiveSelf()) << "no points left";
    TapSkill(0, "SkillMinus");
    RunFrames();
    Tap("SkillsApply");
    RunFrames();
    EXPECT_EQ(Data().PlayerLevel.GetSkillLevel(PlayerSkillTypes::Strength), 1);
    EXPECT_EQ(Data().PlayerLevel.SkillPoints, 1);
    // Stored() is checked besides Data(), since applying has to reach the saved copy too.
    EXPECT_EQ(Stored().PlayerLevel.Skills[0], 1);
    EXPECT_FALSE(system->IsLevelUpUnderWay());
}

TEST_F(PlayerLevelTest, ApplyingSkillPointsPastLevelTenAsksForAReview) {
    InstallScriptedGameServices();
    PlayStoreServicesHandler::Build(Object::Create("PlayStoreServicesHandler"));
    // Both sides of the limit: level 10 must not launch a review, level 11 must. The count runs on
    // through both passes, so 1 at the end also means that the first launched none.
    for (const int level : {10, 11}) {
        Data().PlayerLevel.Level = level;
        Data().PlayerLevel.SkillPoints = 1;
        Load();
        RunFor(601);
        PlayerLevelSystem::OnAddSkillPoint.Raise();
        RunFrames();
        ASSERT_TRUE(skills->IsShown());
        TapSkill(0, "SkillPlus");
        Tap("SkillsApply");
        RunFrames(3);
        EXPECT_EQ(ScriptedGameServices::Current().ReviewsLaunched, level == 10 ? 0 : 1) << "at level " << level;
    }
}

TEST_F(PlayerLevelTest, AtTheHighestLevelOrBeyondNothingIsOfferedOrGainedAndThePanelSaysSo) {
    for (const int level : {160, 161}) {
        Data().PlayerLevel = {.Exp = 500, .Level = level};
        // Subscribed before Load, so that an offer made by the load itself would be counted as
        // well.
        Recorder<const PlayerLevelReward&, int> offers(PlayerLevelSystem::OnLevelUp);
        Load();
        system->ProccessAction(PlayerActionTypes::UpgradeTool);
        EXPECT_EQ(offers.Count(), 0) << level;
        EXPECT_EQ(Data().PlayerLevel.Exp, 500) << level;
        PlayerLevelSystem::OnUpdateLevel.Raise(level);
        // A saved 160 would read 161 by the usual step of one; the panel stops at 160 and leaves
        // the next level blank.
        EXPECT_EQ(TextOf("CurrentLevel"), "160") << level;
        EXPECT_EQ(TextOf("NextLevel"), "") << level;
    }
}

TEST_F(PlayerLevelTest, TheShopsPurchasesEarnExperienceButSuppliesDoNot) {
    Load();
    const GoodsSettings& goods = GoodsSettings::Load();
    Shop::OnBuy.Raise(goods.Get("SprayOne"), CurrencyData::Soft(149));
    EXPECT_EQ(Data().PlayerLevel.Exp, 0);
    // 35 is the fixture's figure for UpgradeTool; the price of 149 plays no part.
    Shop::OnUpgrade.Raise(goods.Get("SprayOne"), CurrencyData::Soft(149));
    EXPECT_EQ(Data().PlayerLevel.Exp, 35);
}

TEST_F(PlayerLevelTest, AShortSavedSkillListIsPaddedOnLoad) {
    // The old folder goes first, so that the restarted game finds just the save written here.
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directories(DataFolder());
    std::ofstream(DataFolder() / "save.json")
        << R"({"Sequora.Velquist": {"PlayerLevel": {"Level": 3, "Skills": [2]}, "Shop": {"Scanners": {"Levels": [4, 5]}}}})";
    RestartGame();
    GameController::OnLoadScene.Raise(SceneNames::Game);
    EXPECT_EQ(Data().PlayerLevel.Level, 3);
    EXPECT_EQ(Data().PlayerLevel.GetSkillLevel(PlayerSkillTypes::Strength), 2);
    // The saved list holds one skill, so the second reads 0. Model levels do likewise: index 1
    // finds the 5, and index 15 lies past the two saved entries.
    EXPECT_EQ(Data().PlayerLevel.GetSkillLevel(PlayerSkillTypes::Dexterity), 0);
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(1), 5);
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(15), 0);
}

} // namespace
} // namespace sequora
