/*
 * Checks when a rewarded-ad button appears, how its caption and icon are put together, that a
 * press pays once, and how the HUD's group of such buttons steps aside for stations. The fixture
 * builds a screen with one FreeMoney panel; a test offers a payout through TryToActivate() and
 * reads the button, which is found by name. The test that restarts builds its own panel.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "monetization/monetization_fixture.h"
#include "monetization/rewarded_button_panel.h"
#include "player/stations/mini_game.h"
#include "ui/kit/kit.h"

namespace sequora {
namespace {

class RewardedButtonTest : public MonetizationTest {
protected:
    RewardedButtonTest() {
        _panel = Built("Screen", [](engine::Object& screen) -> RewardedButtonPanel& {
            kit::MakeScreen(screen, kit::Order::Hud);
            return RewardedButtonPanel::Build(screen, "RewardButton", RewardedPlacementTypes::FreeMoney);
        });
        RunFrames();
    }
    // Searched for on each call, so it also finds the button built after a restart.
    static engine::Object& Button() { return *engine::World::Current().FindObject("RewardButton"); }
    static std::string Label() { return kit::CaptionOf(*Button().Get<engine::Button>()).GetText(); }
    static std::string_view Icon() { return kit::IconOf(*Button().Get<engine::Button>()).GetSprite(); }

    engine::Handle<RewardedButtonPanel> _panel;
};

TEST_F(RewardedButtonTest, ItIsLabelledFromItsPlacementAndKeepsItsFirstOffer) {
    std::vector<std::string> paid;
    // The two texts go before and after the placement's own name, and an empty one leaves no stray
    // space: "+400$" gives "Free money +400$", while "Now" gives "Now Free money".
    EXPECT_TRUE(_panel->TryToActivate([&] { paid.emplace_back("first"); }, {}, "+400$"));
    // Refused while the first offer is still open; its callback is dropped, as the list of payouts
    // shows.
    EXPECT_FALSE(_panel->TryToActivate([&] { paid.emplace_back("second"); }));
    EXPECT_TRUE(Button().IsActive());
    EXPECT_EQ(Label(), "Free money +400$");
    EXPECT_EQ(Icon(), "ads/ad");

    Button().Get<engine::Button>()->Click();
    // Hidden at the press, before the ad has paid, which leaves no time for a second press.
    EXPECT_FALSE(Button().IsActive());
    RunFor(2);
    EXPECT_EQ(paid, std::vector<std::string>{"first"});

    EXPECT_TRUE(_panel->TryToActivate([] {}, "Now", ""));
    EXPECT_EQ(Label(), "Now Free money");
}

TEST_F(RewardedButtonTest, ItStaysHiddenWithNoAdToPlay) {
    // Rewarded ads never load in this run, so activation fails and the button stays hidden.
    Restart({}, {{platform::AdFormat::Rewarded, Mode::NeverLoads}});
    RewardedButtonPanel& panel = Built("Screen", [](engine::Object& screen) -> RewardedButtonPanel& {
        kit::MakeScreen(screen, kit::Order::Hud);
        return RewardedButtonPanel::Build(screen, "RewardButton", RewardedPlacementTypes::Spray);
    });
    EXPECT_FALSE(panel.TryToActivate([] {}));
    EXPECT_FALSE(Button().IsActive());
}

TEST_F(RewardedButtonTest, ItsIconTurnsToATicketWhileTicketsAreHeld) {
    ASSERT_TRUE(_panel->TryToActivate([] {}));
    IAP::AddSkipAds(2);
    EXPECT_EQ(Icon(), "ads/ticket");
    // Both tickets must be spent before the ad icon returns.
    Data().SkipAds.TryToUseSkipAds();
    Data().SkipAds.TryToUseSkipAds();
    EXPECT_EQ(Icon(), "ads/ad");
}

} // namespace
} // namespace sequora

namespace sequora {
namespace {

TEST_F(RewardedButtonTest, TheHudsButtonsStandBackWhileAnyStationIsOpenAndLeaveFreeMoneyToTheShop) {
    Built("Hud", RewardedButtonsGroup::Build);
    RunFor(1.5f);
    // Free money is offered by the shop alone, never a second time on the HUD.
    EXPECT_EQ(engine::World::Current().FindObject("FreeMoneyButton"), nullptr);
    EXPECT_FALSE(engine::World::Current().FindObject("InfiniteStaminaButtonPanel")->IsActive());
    const auto alpha = [] {
        return engine::World::Current().FindObject("RewardedButtons")->Get<engine::Group>()->Alpha();
    };
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    // No frames run in between, so the group's alpha changes within the event.
    EXPECT_EQ(alpha(), 0);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    EXPECT_EQ(alpha(), 1);
}

} // namespace
} // namespace sequora
