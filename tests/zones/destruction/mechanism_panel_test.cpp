/*
 * Taps the pit console's panel and checks the rows it shows, the choice in the save and the ads it
 * asks for. Rows are found in the scene by name, so the tests see what a player would see and call
 * nothing on the panel itself. A tap on a machine only shows it, while a tap on its Buy button
 * goes through an ad or the store and then opens and chooses the machine in the save.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "monetization/monetization_fixture.h"
#include "support/recorder.h"
#include "zones/destruction/destroy_ragdoll_zone_upgrade_ui.h"

namespace sequora {
namespace {

using namespace engine;

/// The pit console's panel on a new game, over the scripted ads and store.
class MechanismPanel : public MonetizationTest {
protected:
    MechanismPanel() {
        Load();
        _panel = Built("MechanismUI", DestroyRagdollZoneUpgradeUI::Build);
        RunFrames(2);
    }

    // The object found is dereferenced at once, so the number must belong to a row that the panel
    // has built; the tests use 0 to 3.
    static Object& Row(int number) { return *World::Current().FindObject(Format("Option{0}", number)); }
    static bool IsShown(int number, std::string_view part) { return Row(number).Require(part).IsActive(); }
    static std::string Price(int number) { return Row(number).Require("Price").Get<Text>()->GetText(); }

private:
    Handle<DestroyRagdollZoneUpgradeUI> _panel;
};

TEST_F(MechanismPanel, ANewGameHasTheVisesChosenAndAWayToUnlockEachOfTheOthers) {
    EXPECT_TRUE(IsShown(0, "ChoosenMark"));
    EXPECT_TRUE(IsShown(0, "ActiveOutline"));
    EXPECT_FALSE(IsShown(0, "Buy0"));
    for (int number = 1; number < 4; ++number) {
        EXPECT_FALSE(IsShown(number, "ChoosenMark"));
        EXPECT_TRUE(IsShown(number, "Buy" + std::to_string(number)));
    }
    EXPECT_EQ(Row(1).Require("Name").Get<Text>()->GetText(), Localize("DestroyZone_UI_Shredder"));
    // The shredder is paid for with an ad, so its price reads as free and it bears the ad mark.
    // The acid tank shows a store price and no mark.
    EXPECT_EQ(Price(1), Localize("Rewarded_FreeMoney"));
    EXPECT_TRUE(IsShown(1, "AdMark"));
    EXPECT_EQ(Price(2), IAP::PriceText(ShopProductNames::AcidTank, 3));
    EXPECT_FALSE(IsShown(2, "AdMark"));
}

TEST_F(MechanismPanel, ALockedMachineIsOnlyShownAndTheChoiceStays) {
    Recorder shown(DestroyRagdollZoneUpgradeUI::OnChangeActiveSkin);
    Tap("Machine3");
    // Two marks are kept apart: the outline follows the machine being shown and moves from 0 to 3,
    // while the chosen mark stays with the save's choice.
    EXPECT_EQ(shown.Calls, (decltype(shown.Calls){{3}}));
    EXPECT_TRUE(IsShown(3, "ActiveOutline"));
    EXPECT_FALSE(IsShown(0, "ActiveOutline"));
    EXPECT_TRUE(IsShown(0, "ChoosenMark"));
    EXPECT_EQ(Data().DestroyZone.ChoosenModel, 0);
}

TEST_F(MechanismPanel, TheShreddersAdShowsItFirstThenUnlocksAndChoosesIt) {
    Recorder shown(DestroyRagdollZoneUpgradeUI::OnChangeActiveSkin);
    Recorder chosen(DestroyRagdollZoneData::OnUpdateModel);
    // Ads are counted from here, so that one shown earlier doesn't upset the result.
    const std::size_t ads = Network().Shows.size();
    Tap("Buy1");
    // No time has passed since the tap, so the machine must be shown before the ad has run its
    // course.
    ASSERT_FALSE(shown.Calls.empty());
    EXPECT_EQ(std::get<0>(shown.Calls.front()), 1);
    RunFor(1);
    ASSERT_EQ(Network().Shows.size(), ads + 1);
    EXPECT_TRUE(Data().DestroyZone.IsOpen(1));
    EXPECT_EQ(Data().DestroyZone.ChoosenModel, 1);
    EXPECT_EQ(chosen.Calls, (decltype(chosen.Calls){{1}}));
    EXPECT_TRUE(IsShown(1, "ChoosenMark"));
    EXPECT_FALSE(IsShown(1, "Buy1"));
    EXPECT_FALSE(IsShown(0, "ChoosenMark"));
}

TEST_F(MechanismPanel, TheFurnaceIsTheStoresAndItsPurchaseUnlocksIt) {
    const std::size_t ads = Network().Shows.size();
    Tap("Buy3");
    RunFor(0.5f);
    // An unchanged count proves that the furnace was unlocked without an ad.
    EXPECT_EQ(Network().Shows.size(), ads);
    EXPECT_TRUE(Data().DestroyZone.IsOpen(3));
    EXPECT_EQ(Data().DestroyZone.ChoosenModel, 3);
    EXPECT_FALSE(IsShown(3, "Buy3"));
}

TEST_F(MechanismPanel, TheAdMarkTurnsToATicketAsSoonAsTicketsAreHeld) {
    // The sprite is looked up afresh at each call. No frame runs between adding the ticket and the
    // second check, so the panel must change the mark as part of that call.
    const auto mark = [] { return Row(1).Require("AdMark").Get<Image>()->GetSprite(); };
    EXPECT_EQ(mark(), "ads/ad");
    IAP::AddSkipAds(1);
    EXPECT_EQ(mark(), "ads/ticket");
}

} // namespace
} // namespace sequora
