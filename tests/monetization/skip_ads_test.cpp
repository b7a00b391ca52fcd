/*
 * Checks the window that sells tickets for skipping ads: which packs it lists, after which payouts
 * it opens, what a purchase grants, and how the counter shows the tickets left. BuildWindows()
 * makes the confirmation first, because SkipAdsOffers takes it by reference, and then the counter.
 * Payouts are raised as events without playing an ad, and results are read from the window, the
 * texts and the save.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/storage/settings.h"
#include "monetization/monetization_fixture.h"
#include "monetization/offers/buy_information_ui.h"
#include "monetization/skip_ads_offers.h"
#include "support/recorder.h"

namespace sequora {
namespace {

// An empty behaviour that serves as the requester TryToShowRewarded() asks for.
struct Asker final : engine::Behaviour {};

class SkipAdsTest : public MonetizationTest {
protected:
    SkipAdsTest() { BuildWindows(); }

    // Called again after each Restart(), which also renews both handles.
    void BuildWindows() {
        BuyInformationUI& buyInfo = Built("BuyInformationUI", BuyInformationUI::Build);
        _offers = Built("SkipAdsOffers", [&](engine::Object& object) -> SkipAdsOffers& {
            return SkipAdsOffers::Build(object, buyInfo);
        });
        _buyInfo = buyInfo;
        Built("SkipAdsCounterPanel", SkipAdsCounterPanel::Build);
        RunFrames();
    }
    /// A rewarded payout, as a ticket pays it.
    void Payout() {
        AdsSystem::OnRewardFinished.Raise(RewardedPlacementTypes::Bribe);
        RunFor(0.6f);
    }
    static void UseEvery(int showEvery) {
        SkipAdsSettingsSO settings = SkipAdsSettingsSO::Load();
        // Edits a copy and installs it as an override. With a minimum cooldown of 0, only the
        // number of payouts decides.
        settings.ShowEveryXRewarded = showEvery;
        settings.MinCooldownBwOffer = 0;
        engine::OverrideSettings("monetization/skip_ads", settings);
    }
    static std::string Text(std::string_view name) {
        return engine::World::Current().FindObject(name)->Get<engine::Text>()->GetText();
    }

    engine::Handle<SkipAdsOffers> _offers;
    engine::Handle<BuyInformationUI> _buyInfo;
};

// The number of purchases moves a window of three along Small, Medium, Big, Extra, Infinite,
// whichever packs they were: two Small packs move it by two. It stops at the last three, so a
// third purchase changes nothing.
TEST_F(SkipAdsTest, ThePacksOnOfferGrowWithThoseBoughtBefore) {
    using enum SkipAdsTypes;
    const std::pair<std::vector<SkipAdsTypes>, std::vector<SkipAdsTypes>> cases[] = {
        {{}, {Small, Medium, Big}},
        {{Small}, {Medium, Big, Extra}},
        {{Small, Small}, {Big, Extra, Infinite}},
        {{Big, Extra, Medium}, {Big, Extra, Infinite}},
    };
    for (const auto& [bought, offered] : cases) {
        Data().SkipAds.BuyedSkipAds = bought;
        EXPECT_EQ(_offers->GetOffersList(), offered) << bought.size();
    }
}

// The first payout counts as due: 2 opens the window on payouts one, three and five, and 3 on one
// and four. Both 1 and 0 never open it.
TEST_F(SkipAdsTest, TheWindowIsConsideredAfterEveryFewPayoutsWhileNoTicketIsHeld) {
    const std::pair<int, std::vector<bool>> cases[] = {
        {2, {true, false, true, false, true}},
        {3, {true, false, false, true, false}},
        {1, {false, false, false}},
        {0, {false, false, false}},
    };
    for (const auto& [every, shown] : cases) {
        Restart();
        UseEvery(every);
        BuildWindows();
        std::vector<bool> seen;
        for (std::size_t payout = 0; payout < shown.size(); ++payout) {
            Payout();
            seen.push_back(_offers->IsShown());
            // Closed at once, so the next reading shows a new opening and not this one.
            if (_offers->IsShown()) _offers->Hide();
        }
        EXPECT_EQ(seen, shown) << every;
    }

    Restart();
    UseEvery(2);
    BuildWindows();
    // Without a ticket the first payout opens the window at this setting; one held ticket prevents
    // it.
    Data().SkipAds.SkipAdsAmount = 1;
    Payout();
    EXPECT_FALSE(_offers->IsShown());
}

TEST_F(SkipAdsTest, ABoughtPackAddsItsTicketsAndTheConfirmationClosesTheWindow) {
    UseEvery(2);
    Restart();
    BuildWindows();
    Recorder<> celebrated(BuyInformationUI::OnCloseBuyWindow);
    Payout();
    ASSERT_TRUE(_offers->IsShown());
    EXPECT_EQ(Text("SkipAdsAmount"), "5");

    // A cancelled purchase must leave both the tickets and the window as they were.
    Store().NextResult = platform::PurchaseResult::Cancelled;
    Tap("SkipAdsBuy0");
    RunFrames(3);
    EXPECT_EQ(Data().SkipAds.SkipAdsAmount, 0);
    EXPECT_TRUE(_offers->IsShown());

    Store().NextResult = platform::PurchaseResult::Purchased;
    // The buttons are numbered by place in the list; with nothing bought, place 1 is Medium.
    Tap("SkipAdsBuy1");
    RunFrames(3);
    const int medium = SkipAdsSettingsSO::Load().Offer(SkipAdsTypes::Medium).Amount;
    EXPECT_EQ(Data().SkipAds.SkipAdsAmount, medium);
    EXPECT_EQ(Data().SkipAds.BuyedSkipAds, std::vector{SkipAdsTypes::Medium});
    EXPECT_EQ(Store().Asked.back().Id, "SkipAds2");
    EXPECT_TRUE(_buyInfo->IsShown());
    // The offer stays up behind the confirmation, and only the claim closes it and raises the
    // close event.
    EXPECT_TRUE(_offers->IsShown());
    EXPECT_EQ(celebrated.Count(), 0);
    RunFor(1);
    EXPECT_EQ(Text("SkipAdsCount"), engine::ToText(medium));

    Tap("BuyInformationClaim");
    EXPECT_FALSE(_offers->IsShown());
    EXPECT_EQ(celebrated.Count(), 1);
    // A second press of a window that is already closing changes nothing.
    Tap("BuyInformationClaim");
    EXPECT_EQ(celebrated.Count(), 1);

    // The tickets must have reached storage, since they are read after a restart.
    Restart();
    EXPECT_EQ(Stored().SkipAds.SkipAdsAmount, medium);
}

TEST_F(SkipAdsTest, SpendingTheLastTicketFlashesZero) {
    Data().SkipAds.SkipAdsAmount = 1;
    Load();
    EXPECT_EQ(Text("SkipAdsCount"), "1");
    // Created after Load(), so only the change made by spending is recorded.
    Recorder<int> changed(SkipAdsSaveData::OnUpdateSkipAdsAmount);
    Asker& asker = engine::Object::Create("Asker").Add<Asker>();
    // The held ticket is spent on this request, which takes the amount from 1 to 0.
    System().TryToShowRewarded(RewardedPlacementTypes::Bribe, asker, [] {});
    RunFor(0.5f);
    ASSERT_EQ(changed.Count(), 1);
    EXPECT_EQ(std::get<0>(changed.Calls[0]), 0);
    EXPECT_EQ(Text("SkipAdsCount"), "0");
    // The counter is still clearly visible half a second later, so the player gets to see the
    // zero.
    EXPECT_GT(engine::World::Current().FindObject("SkipAdsCounter")->Get<engine::Group>()->Alpha(), 0.5f);
}

} // namespace
} // namespace sequora
