/*
 * Taps buttons on the tool row and its weapons popup, raises game events at them, and checks what
 * is shown, what is written to the saved data and which tool events come back. The fixture writes
 * the starting data, builds the row, then finds the popup by name. Each test edits that data, lets
 * simulated time pass so that the scene can follow, and reads objects by their names. A recorder
 * hears only what is raised after it is made, so its place in a test decides which taps count.
 */
#include "combat/fight/boss_fight_handler.h"
#include "combat/weapon_types.h"
#include "combat/weapons/weapons_handler.h"
#include "combat/weapons_list.h"
#include "economy/shop/good_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "monetization/monetization_fixture.h"
#include "npc/npc.h"
#include "player/tools/quick_weapon_button.h"
#include "player/tools/tool_handler.h"
#include "player/tools/tools_context_inventory_ui.h"
#include "player/tools/tools_inventory_ui.h"
#include "support/recorder.h"

#include <set>

namespace sequora {
namespace {

using namespace engine;

/// The tool row and its weapons popup on a game past the tutorial, with the pistol owned and the ads scripted.
class ToolsInventoryUITest : public MonetizationTest {
protected:
    // The scanner and the pistol are opened before the row is built, and the popup is looked up
    // only after it. A test that restarts the game has to build the row again itself.
    ToolsInventoryUITest() {
        Data().Tools.OpenTool(ToolTypes::Scanner);
        Data().Weapons.OpenWeapon(WeaponTypes::Pistol_Default);
        Data().WeaponRent.Buy(WeaponTypes::Pistol_Default);
        _row = Built("ToolsInventoryUI", ToolsInventoryUI::Build);
        _popup = *World::Current().FindObject("WeaponsPopupUI")->Get<ToolsContextInventoryUI>();
        Load();
    }
    /// A name, or OUTER/INNER for one inside another.
    static Object& Named(std::string_view path) {
        // Only the first slash splits the path. For "WeaponChoice1/Rent" it is at 13, giving
        // "WeaponChoice1" and "Rent". With no slash, substr(0, npos) is the whole path, so the
        // same lookup serves both forms. The outer object must exist by then.
        const auto slash = path.find('/');
        Object* outer = World::Current().FindObject(path.substr(0, slash));
        return slash == std::string_view::npos ? *outer : outer->Require(path.substr(slash + 1));
    }
    static bool IsShown(std::string_view path) { return Named(path).IsActive(); }
    static std::string TextOf(std::string_view path) { return Named(path).Get<Text>()->GetText(); }

    Handle<ToolsInventoryUI> _row;
    Handle<ToolsContextInventoryUI> _popup;
};

TEST_F(ToolsInventoryUITest, ThePopupListsTheWeaponsHadWithTheirRentAndLevel) {
    // The pistol from the fixture is the only weapon so far, so this tap must leave the popup
    // closed.
    Tap("WeaponButton");
    RunFor(0.3f);
    EXPECT_FALSE(_popup->IsOpen()) << "one weapon is no choice";

    // The day is set before the rent starts. With day 4 here and 7 as the last argument below, the
    // label expected is 7 - 4 = 3 days.
    Data().Day.Number = 4;
    Data().WeaponRent.StartRentRewardWeapon(WeaponTypes::Pistol_Deagle, 2, 7);
    Data().WeaponRent.Buy(WeaponTypes::Melee_Bat);
    // Levels are stored from zero and shown from one: the 9 stored here reads "Lvl 10", and the
    // pistol's untouched level reads "Lvl 1".
    Data().Shop.Weapons.Levels[static_cast<int>(WeaponTypes::Melee_Bat)] = 9;
    Tap("WeaponButton");
    RunFor(0.3f);
    ASSERT_TRUE(_popup->IsOpen());
    // Choices are numbered from zero, so the pistol, the Deagle and the bat fill 0, 1 and 2, and
    // choice 3 must stay hidden.
    EXPECT_TRUE(IsShown("WeaponChoice2"));
    EXPECT_FALSE(IsShown("WeaponChoice3"));
    EXPECT_EQ(TextOf("WeaponChoice0/Rent"), "") << "a weapon bought has no rent";
    EXPECT_EQ(TextOf("WeaponChoice1/Rent"), "3 days");
    EXPECT_EQ(TextOf("WeaponChoice0/Level"), "Lvl 1") << "the popup counts levels from one";
    EXPECT_EQ(TextOf("WeaponChoice2/Level"), "Lvl 10");

    Tap("WeaponButton");
    RunFor(0.3f);
    EXPECT_FALSE(_popup->IsOpen()) << "a second press closes it";
    // Opened once more, so that the scanner tap has an open popup to close.
    Tap("WeaponButton");
    RunFor(0.3f);
    Tap("ScannerButton");
    RunFor(0.3f);
    EXPECT_FALSE(_popup->IsOpen()) << "another tool closes it";

    // Made after the taps above, so that only the two choices below are recorded, each as the tool
    // and the weapon's place in the list.
    Recorder<ToolTypes, int> chosen(ToolsContextInventoryUI::OnClickContextToolButton);
    Tap("WeaponButton");
    RunFor(0.3f);
    Tap("WeaponChoice1");
    RunFor(0.3f);
    EXPECT_FALSE(_popup->IsOpen());
    // The popup is closed at this point, yet the event must still give the bat's place, 2, just as
    // a tap on its choice would.
    ToolsInventoryUI::OnNewWeaponButtonClick.Raise(WeaponTypes::Melee_Bat);
    EXPECT_EQ(chosen.Calls, (std::vector{std::tuple(ToolTypes::Weapon, 1), std::tuple(ToolTypes::Weapon, 2)}))
        << "a new weapon is pressed by its place among those had";
}

TEST_F(ToolsInventoryUITest, AnUpgradeMarkShowsWhileTheWalletHoldsTheNextLevel) {
    const GoodData& basic = GoodsSettings::Load().Get("ThermometerBasic");
    // The price of the step up from level 0 is the threshold: a wallet of exactly this much earns
    // the mark, and one coin less does not. Reading it from the settings keeps the cases right
    // when prices change.
    const int price = basic.Upgrade.GetPriceForLevel(0).Amount;
    const struct {
        const char* Case;
        bool IsTutorialCompleted;
        int Money;
        int BasicLevel;
        bool HasElite;
        bool IsMarked;
    } cases[] = {
        {"affordable", true, price, 0, false, true},
        {"short by one", true, price - 1, 0, false, false},
        {"before the tutorial's end", false, price, 0, false, false},
        {"the basic model at its top", true, 1'000'000, 10, false, false},
        {"the basic model replaced by the elite", true, price, 0, true, false},
    };
    for (const auto& entry : cases) {
        Data().Tutorial.IsCompleted = entry.IsTutorialCompleted;
        // Cleared for each case, so that no level or model is left over from the one before.
        Data().Shop.Thermometers = {};
        Data().Shop.Thermometers.Levels[0] = entry.BasicLevel;
        // The elite model is bought at its top level, so that only the basic one could be upgraded.
        Data().Shop.Thermometers.SetIsOpenForModel(1, entry.HasElite);
        Data().Shop.Thermometers.Levels[1] = 10;
        // AddCurrency adds to what is there, so the wallet is emptied first to make the balance
        // exactly entry.Money. Otherwise the "short by one" case would still hold the money of the
        // "affordable" one.
        Data().Resources.Resources[ResourceTypes::SoftCurrency] = 0;
        SaveSystem::Resources().AddCurrency(CurrencyData::Soft(entry.Money));
        // The mark is read only after frames have run, which lets the row take in the new data.
        RunFrames();
        EXPECT_EQ(IsShown("ThermometerButtonCell/UpgradeMark"), entry.IsMarked) << entry.Case;
    }
}

TEST_F(ToolsInventoryUITest, AnEmptySprayIsRefilledForAnAdAndTakenInHand) {
    Data().Tools.OpenTool(ToolTypes::Spray);
    Data().Tools.OpenTool(ToolTypes::Vaccine);
    // Both tools are open but have no uses left, which is what brings up the ad icon on the spray.
    Load();
    EXPECT_TRUE(IsShown("SprayButtonCell/AdIcon"));
    Recorder<ToolTypes> chosen(ToolsInventoryUI::OnClickInventoryButton);
    Tap("VaccineButton");
    // Long enough for an ad to have played, so that the zero below means no choice came at all,
    // not that one was still on its way.
    RunFor(2);
    EXPECT_EQ(chosen.Count(), 0) << "an empty vaccine does nothing";

    Tap("SprayButton");
    RunFor(2);
    // The ad gives one use, from 0 to 1. The event checked next shows that the same tap also takes
    // the spray in hand, with no second press.
    EXPECT_EQ(Data().Shop.Sprays.GetCount(0), 1);
    EXPECT_EQ(chosen.Calls, std::vector{std::tuple(ToolTypes::Spray)});
    EXPECT_FALSE(IsShown("SprayButtonCell/AdIcon"));
    EXPECT_EQ(TextOf("SprayButton/Level"), "x1");
}

TEST_F(ToolsInventoryUITest, ARefusedAdChangesNothing) {
    // The restart scripts rewarded ads to be closed early. The syringe is then opened and the row
    // built again, with the handle pointed at the new one, before anything is tapped.
    Restart({}, {{platform::AdFormat::Rewarded, Mode::ClosedEarly}});
    Data().Tools.OpenTool(ToolTypes::Syringe);
    _row = Built("ToolsInventoryUI", ToolsInventoryUI::Build);
    Load();
    Recorder<ToolTypes> chosen(ToolsInventoryUI::OnClickInventoryButton);
    Tap("SyringeButton");
    RunFor(2);
    // Neither half of the reward may come through: no use is added, and the tool is not chosen.
    EXPECT_EQ(Data().Shop.Syringes.GetCount(0), 0);
    EXPECT_EQ(chosen.Count(), 0);
}

TEST_F(ToolsInventoryUITest, TheQuickWeaponButtonDrawsTheWeaponWhenAnAttackStarts) {
    QuickWeaponButton& quick = Built("QuickWeaponUI", QuickWeaponButton::Build);
    RunFrames();
    EXPECT_FALSE(quick.IsShown());
    Recorder<ToolTypes> chosen(ToolsInventoryUI::OnClickInventoryButton);
    // Puts a tool other than the weapon in hand, so that there is a weapon to draw when the attack
    // starts.
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Thermometer);
    Object& attacker = Object::Create("Attacker");
    // Made inactive before the NPC is added, as the test needs it only as the argument of the
    // event.
    attacker.SetActive(false);
    NPC::OnStartAttackPlayer.Raise(attacker.Add<NPC>());
    // No frames run between the event and this check, so the button has to appear while the event
    // is being handled.
    EXPECT_TRUE(quick.IsShown());
    Tap("QuickWeaponButton");
    EXPECT_FALSE(quick.IsShown());
    EXPECT_EQ(chosen.Calls, std::vector{std::tuple(ToolTypes::Weapon)});
}

TEST_F(ToolsInventoryUITest, WalkingIntoTheArenaPutsTheWeaponInHandOnce) {
    Data().Tools.OpenTool(ToolTypes::Weapon);
    // With the scanner in hand first, the fight has a tool to replace. The recorder comes after
    // this tap, so the scanner's own choice is not counted.
    Tap("ScannerButton");
    RunFor(0.3f);
    Recorder<ToolTypes> chosen(ToolsInventoryUI::OnClickInventoryButton);
    BossFightHandler::OnStartBossFight.Raise();
    ASSERT_EQ(chosen.Count(), 1);
    EXPECT_EQ(std::get<0>(chosen.Calls[0]), ToolTypes::Weapon);
    // The weapon is in hand from the first raise, so this one must add no call and the count stays
    // at 1.
    BossFightHandler::OnStartBossFight.Raise();
    EXPECT_EQ(chosen.Count(), 1) << "a weapon already in hand is left as it is";
}

TEST_F(ToolsInventoryUITest, TheMarkFollowsTheToolInHandHoweverItCameThere) {
    const auto colour = [](std::string_view button) { return Named(button).Require("Icon").Get<Image>()->GetColor(); };
    Tap("ScannerButton");
    // The colour of a tapped button serves as the reference, so the test does not depend on which
    // colour marks the chosen tool.
    const Color chosen = colour("ScannerButton");
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Weapon);
    EXPECT_EQ(colour("WeaponButton"), chosen) << "a lesson may put the weapon in hand by itself";
    EXPECT_NE(colour("ScannerButton"), chosen);
    // With no button to move to, the mark stays on the last tool that had one, the weapon.
    ToolHandler::OnActivateToolType.Raise(ToolTypes::UVLamp);
    EXPECT_EQ(colour("WeaponButton"), chosen) << "the lamp has no button";
}

TEST_F(ToolsInventoryUITest, TheWeaponButtonShowsTheWeaponInHand) {
    const auto sprite = [] { return std::string(Named("WeaponButton").Require("Icon").Get<Image>()->GetSprite()); };
    // A set keeps equal names once, so its size reaches 3 only if all three sprites differ.
    std::set<std::string> seen;
    for (const WeaponTypes type : {WeaponTypes::Pistol_Default, WeaponTypes::Rifle_AK47, WeaponTypes::Bow_Bow}) {
        WeaponSettingsSO weapon;
        weapon.Type = type;
        WeaponsHandler::OnUpdateActiveWeapon.Raise(weapon);
        seen.insert(sprite());
    }
    EXPECT_EQ(seen.size(), 3) << "each weapon in hand has a picture of its own on the button";
}

} // namespace
} // namespace sequora
