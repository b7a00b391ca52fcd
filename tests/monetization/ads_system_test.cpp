/*
 * Drives the ads system over the scripted network and checks when an ad is shown, what it pays and
 * what is counted. Requests go in through the TryToShow methods, time is moved on by RunFor, and
 * the results are read from the network's log of shows, the system's events and the saved data.
 * Interstitials, rewarded ads, tickets and the banner are covered, along with the idle break.
 * Other parts of the game appear only through the events they raise, such as a station or an offer
 * opening.
 */
#include "economy/shop/currency_shop_events.h"
#include "monetization/monetization_fixture.h"
#include "monetization/offers/offer_windows.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using platform::AdFormat;

struct Asker final : engine::Behaviour {};

class AdsSystemTest : public MonetizationTest {
protected:
    /// What asks for rewards: a behaviour whose end drops what it asked for.
    engine::Behaviour& Owner() {
        // Made on first use and then kept, so the requests of one test share an owner, and
        // destroying its object ends it for all of them.
        if (!_owner) _owner = engine::Object::Create("Asker").Add<Asker>();
        return *_owner;
    }
    int CountShows(AdFormat format) const {
        // Counts what reached the network, not what the system accepted. The tests use that gap to
        // tell a request that is still waiting from an ad that was shown.
        return static_cast<int>(std::ranges::count(Network().Shows, format, &std::pair<AdFormat, std::string>::first));
    }

    engine::Handle<Asker> _owner;
};

TEST_F(AdsSystemTest, OneInterstitialAtATimeIsAcceptedAndCountedOnceAnswered) {
    Recorder<InterstitialPlacementTypes> shown(AdsSystem::OnShowInterstitial);
    Recorder<> closed(AdsSystem::OnInterstitialClosed);
    EXPECT_TRUE(System().TryToShowInterstitial(InterstitialPlacementTypes::OnCallNext, 0.2f));
    // The first request is still in its 0.2 second delay, and that alone is enough to refuse
    // another one, whatever its placement.
    EXPECT_FALSE(System().TryToShowInterstitial(InterstitialPlacementTypes::OnExitShop, 0.2f));
    EXPECT_EQ(shown.Count(), 1);
    // The event is raised on acceptance, so it has already been heard once while the network has
    // not yet been asked for anything.
    EXPECT_EQ(CountShows(AdFormat::Interstitial), 0);

    RunFor(1);
    EXPECT_EQ(CountShows(AdFormat::Interstitial), 1);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // logged name begins with the placement.
    EXPECT_EQ(Network().Shows.back().second.rfind("OnCallNext", 0), 0u);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_EQ(Data().Analytics.GetInterstitial(InterstitialPlacementTypes::OnCallNext), 1);
    EXPECT_FALSE(System().IsInterstitialPending());

    // A failed one is counted all the same.
    Network().Modes[AdFormat::Interstitial] = Mode::DisplayFailure;
    RunFor(1);
    EXPECT_TRUE(System().TryToShowInterstitial(InterstitialPlacementTypes::OnCallNext, 0));
    RunFor(1);
    EXPECT_EQ(Data().Analytics.GetInterstitial(InterstitialPlacementTypes::OnCallNext), 2);
}

TEST_F(AdsSystemTest, InterstitialsWaitForTheFirstNightAndStopForGoodOnceAdsAreRemoved) {
    const struct {
        TutorialStates State;
        bool IsAdsEnabled;
        bool IsAccepted;
    } cases[] = {
        {TutorialStates::EnterSleep_Day1, true, false},
        {TutorialStates::PressSleep_Day1, true, true},
        {TutorialStates::FinishTutorial, false, false},
    };
    // The middle state is accepted and the one before it is not, which fixes where interstitials
    // begin. The last case has the tutorial finished but ads switched off, and the switch wins.
    for (const auto& test : cases) {
        Data().Tutorial.CurrentState = test.State;
        Data().Ads.IsAdsEnabled = test.IsAdsEnabled;
        EXPECT_EQ(System().TryToShowInterstitial(InterstitialPlacementTypes::OnExitSleep, 0), test.IsAccepted)
            << engine::EnumName(test.State);
        // Lets the accepted interstitial finish. If it were still pending, the next case would be
        // refused for that reason and would prove nothing about its own flag.
        RunFor(1);
    }
}

TEST_F(AdsSystemTest, ARewardedAdPaysOnceItIsWatched) {
    Recorder<RewardedPlacementTypes> finished(AdsSystem::OnRewardFinished);
    int paid = 0;
    System().TryToShowRewarded(RewardedPlacementTypes::Bribe, Owner(), [&] { ++paid; });
    // A rewarded request is held for a moment too: after 0.1 seconds nothing has been shown, and
    // one more second covers both the ad and its payment.
    RunFor(0.1f);
    EXPECT_EQ(CountShows(AdFormat::Rewarded), 0);
    RunFor(1);
    EXPECT_EQ(CountShows(AdFormat::Rewarded), 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(Data().Analytics.GetRewarded(RewardedPlacementTypes::Bribe), 1);
}

TEST_F(AdsSystemTest, ARewardedAdClosedEarlyPaysNothingAndHoldsNothingUp) {
    Network().Modes[AdFormat::Rewarded] = Mode::ClosedEarly;
    Recorder<RewardedPlacementTypes> finished(AdsSystem::OnRewardFinished);
    int paid = 0;
    System().TryToShowRewarded(RewardedPlacementTypes::Spray, Owner(), [&] { ++paid; });
    RunFor(2);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(finished.Count(), 0);

    Network().Modes[AdFormat::Rewarded] = Mode::Ready;
    // The same placement is asked for again to show that the unpaid request left nothing behind
    // that blocks or pays twice; the count ends at 1, not 2.
    System().TryToShowRewarded(RewardedPlacementTypes::Spray, Owner(), [&] { ++paid; });
    RunFor(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsSystemTest, ALateAnswerStillPaysTheRequestThatItAnswers) {
    Network().Modes[AdFormat::Rewarded] = Mode::LateAnswer;
    // The delay is chosen so that the answer falls between the two checks: nothing is paid after 3
    // seconds, and exactly one payment has come by 6.
    Network().LateFrames = 300;
    std::vector<int> paid;
    System().TryToShowRewarded(RewardedPlacementTypes::Syringe, Owner(), [&] { paid.push_back(1); });
    RunFor(3);
    EXPECT_TRUE(paid.empty());
    RunFor(3);
    EXPECT_EQ(paid, std::vector<int>{1});
}

TEST_F(AdsSystemTest, ATicketPaysInPlaceOfAnAd) {
    const struct {
        bool IsInfinite;
        int Tickets;
        int Left;
    } cases[] = {{false, 3, 2}, {true, 0, 0}, {true, 5, 5}};
    // A counted ticket is spent, 3 becoming 2. With the endless pass the amount is left alone, so
    // 0 still pays and 5 stays 5.
    for (const auto& test : cases) {
        Data().SkipAds.IsInfiniteSkipAds = test.IsInfinite;
        Data().SkipAds.SkipAdsAmount = test.Tickets;
        // The network's log grows through the whole test, so each case compares with the count at
        // its own start.
        const int shown = CountShows(AdFormat::Rewarded);
        int paid = 0;
        System().TryToShowRewarded(RewardedPlacementTypes::Bribe, Owner(), [&] { ++paid; });
        RunFor(0.3f);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(Data().SkipAds.SkipAdsAmount, test.Left);
        EXPECT_EQ(CountShows(AdFormat::Rewarded), shown);
    }
}

TEST_F(AdsSystemTest, TwoQuickRequestsEachPayTheirOwnAction) {
    Data().SkipAds.SkipAdsAmount = 2;
    std::vector<std::string> paid;
    Recorder<RewardedPlacementTypes> finished(AdsSystem::OnRewardFinished);
    System().TryToShowRewarded(RewardedPlacementTypes::Spray, Owner(), [&] { paid.emplace_back("spray"); });
    RunFor(0.1f);
    // The second request follows within 0.1 seconds and must not replace the action or the
    // placement of the first. Both tickets are spent, one for each.
    System().TryToShowRewarded(RewardedPlacementTypes::Syringe, Owner(), [&] { paid.emplace_back("syringe"); });
    RunFor(0.5f);
    EXPECT_EQ(paid, (std::vector<std::string>{"spray", "syringe"}));
    EXPECT_EQ(Data().SkipAds.SkipAdsAmount, 0);
    ASSERT_EQ(finished.Count(), 2);
    EXPECT_EQ(std::get<0>(finished.Calls[0]), RewardedPlacementTypes::Spray);
    EXPECT_EQ(std::get<0>(finished.Calls[1]), RewardedPlacementTypes::Syringe);
}

TEST_F(AdsSystemTest, AnActionWhoseOwnerIsGoneIsDropped) {
    int paid = 0;
    System().TryToShowRewarded(RewardedPlacementTypes::WeaponRent, Owner(), [&] { ++paid; });
    // The inner call gives the behaviour and the outer one the object that carries it. It is
    // destroyed before the ad has run, so the action has no owner left when the reward is due.
    Owner().Owner().Destroy();
    RunFor(2);
    EXPECT_EQ(paid, 0);
    // The ad was still watched, so it counts in the statistics although nobody is paid.
    EXPECT_EQ(Data().Analytics.GetRewarded(RewardedPlacementTypes::WeaponRent), 1);
}

TEST_F(AdsSystemTest, WithNoAdReadyOneNoticeShowsForTwoSecondsAndNoTicketIsSpent) {
    // The mode is passed to the restart so that it is in place before the ads start loading. Set
    // on the running game, it could come too late for an ad that had already loaded.
    Restart({}, {{AdFormat::Rewarded, Mode::NeverLoads}});
    Data().SkipAds.SkipAdsAmount = 4;
    Recorder<RewardedPlacementTypes> shown(AdsSystem::OnShowRewarded);
    int paid = 0;
    System().TryToShowRewarded(RewardedPlacementTypes::Bribe, Owner(), [&] { ++paid; });
    RunFor(0.5f);
    System().TryToShowRewarded(RewardedPlacementTypes::Bribe, Owner(), [&] { ++paid; });
    RunFrames();
    int notices = 0;
    // Both roots are walked to count the notices, since finding one by name would not reveal a
    // second.
    for (engine::Object* root : {&engine::World::Current().SceneRoot(), &engine::World::Current().PersistentRoot()})
        root->ForEachInTree([&](engine::Object& object) { notices += object.Name() == "AdNotReadyNotice"; });
    EXPECT_EQ(notices, 1);
    RunFor(2);
    EXPECT_EQ(engine::World::Current().FindObject("AdNotReadyNotice"), nullptr);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(shown.Count(), 0);
    // Four tickets could have paid for both requests, yet a request that finds no ad ready stops
    // before any ticket is taken.
    EXPECT_EQ(Data().SkipAds.SkipAdsAmount, 4);
}

TEST_F(AdsSystemTest, TheBannerStandsBackForPurchasesAndOffers) {
    System().TryToShowBanner(BannerPlacementTypes::Banner_Default);
    RunFrames();
    ASSERT_TRUE(Network().IsBannerUp);

    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    // Hiding is expected within the event itself, so no frame is run first. Coming back is checked
    // only after some frames.
    EXPECT_FALSE(Network().IsBannerUp);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    RunFrames();
    EXPECT_TRUE(Network().IsBannerUp);

    // A special offer's window that is hidden by a purchase, without being closed, brings it back.
    SpecialOffersUI::OnShowSpecialOffer.Raise(SpecialOfferType::Armor);
    EXPECT_FALSE(Network().IsBannerUp);
    SpecialOffersUI::OnHideSpecialOffer.Raise(SpecialOfferType::Armor, 3);
    RunFrames();
    EXPECT_TRUE(Network().IsBannerUp);

    // The currency shop brings it back only if it was up.
    CurrencyShopEvents::OnOpenCurrencyShop.Raise();
    CurrencyShopEvents::OnExitCurrencyShop.Raise();
    RunFrames();
    EXPECT_TRUE(Network().IsBannerUp);
    // Now the banner is down by request, so opening and leaving the shop must not raise it.
    System().HideBanner();
    CurrencyShopEvents::OnOpenCurrencyShop.Raise();
    CurrencyShopEvents::OnExitCurrencyShop.Raise();
    RunFrames();
    EXPECT_FALSE(Network().IsBannerUp);

    Data().Ads.IsAdsEnabled = false;
    System().TryToShowBanner(BannerPlacementTypes::Banner_Default);
    RunFrames();
    EXPECT_FALSE(Network().IsBannerUp);
    EXPECT_FALSE(System().IsBannerActive());
}

TEST_F(AdsSystemTest, TheIdleBreakComesAfterThreeMinutesWithoutAnAdAndNeverDuringAStation) {
    Recorder<> breaks(AdsSystem::OnNeedToShowAdPause);
    // Together with the 6 seconds that the fixture runs, this makes 176, still short of the 180
    // that make three minutes. The next 20 seconds go past it.
    RunFor(170);
    EXPECT_EQ(breaks.Count(), 0);
    RunFor(20);
    EXPECT_GE(breaks.Count(), 1);

    System().ClearAdsTimer();
    const int before = breaks.Count();
    RunFor(170);
    EXPECT_EQ(breaks.Count(), before);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    // 170 and 30 seconds since the timer was cleared make 200, so only the open station holds the
    // break back; the offer does the same after it.
    RunFor(30);
    EXPECT_EQ(breaks.Count(), before);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    SpecialOffersUI::OnShowSpecialOffer.Raise(SpecialOfferType::Money);
    RunFor(10);
    EXPECT_EQ(breaks.Count(), before);
    SpecialOffersUI::OnHideSpecialOffer.Raise(SpecialOfferType::Money, 10);
    // The break comes within 6 seconds of the offer closing, so the time spent waiting was kept. A
    // timer started afresh would need another three minutes.
    RunFor(6);
    EXPECT_GT(breaks.Count(), before);
}

} // namespace
} // namespace sequora
