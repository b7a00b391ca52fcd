/*
 * Checks which ad reaches the screen for a request and what the asker is told, by driving the ads
 * facade over a scripted network in simulated time. A test adjusts a copy of the shipped settings
 * and the network's modes, starts the ads, usually with six seconds for preloading, then makes its
 * request and compares the answer and the network's list of shows with what the rules allow. Modes
 * that concern loading must be set before the start, while modes that concern showing can still
 * change after it. Stored preferences outlive a restart of the world, so a restarted world counts
 * as a later run unless they are deleted.
 */
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/storage/preferences.h"
#include "services/ads_fixture.h"
#include "services/publisher/ads_logic.h"
#include "services/publisher/local_ad.h"
#include "services/publisher/mediation_ads.h"
#include "support/recorder.h"

namespace sequora::publisher {
namespace {

using platform::AdFormat;

// GoogleTest builds a new fixture for each test but not for each pass of a loop inside one. A test
// that loops over cases therefore restarts the world and installs the scripted services again by
// itself.
class AdRulesTest : public AdsTest {};

// Runs a table of requests, each in a world of its own. The two kinds differ under a reason for no
// ads: an interstitial is answered true with nothing shown, while a rewarded ad is still shown.
// Skip mode answers true for both kinds without showing an ad.
TEST_F(AdRulesTest, EachRequestGetsWhatTheRulesAllow) {
    enum class Request { Interstitial, Rewarded };
    const struct Case {
        const char* Name;
        Request Kind;
        // Changes the settings before the ads start. An empty function leaves them as the loop
        // prepared them.
        std::function<void(AdsSettings&)> Settle;
        // Runs after the preload, so a mode set here finds its ad already loaded and affects how
        // it shows, not whether it loads.
        std::function<void()> Before;
        // No value means that the callback must not have been called at all, as for a rewarded ad
        // closed early. That differs from false, which is a refusal the asker hears about.
        std::optional<bool> Answer;
        // The format that must reach the network, which may differ from the one asked for: in
        // fallback mode a rewarded request is served by an interstitial. No value means that
        // nothing may be shown.
        std::optional<AdFormat> Shown;
        /// Before the network starts.
        std::map<AdFormat, Mode> Modes;
    } cases[] = {
        {"an interstitial", Request::Interstitial, {}, {}, true, AdFormat::Interstitial},
        {"an interstitial in its cooldown",
         Request::Interstitial,
         [](AdsSettings& s) { s.FirstInterFirstSessionCooldown = 600; },
         {},
         false,
         {}},
        {"an interstitial with a reason for no ads",
         Request::Interstitial,
         {},
         [] { Ads::AddNoAdsReasons(4); },
         true,
         {}},
        {"an interstitial in skip mode", Request::Interstitial, {}, [] { Ads::SetSkipMode(true); }, true, {}},
        {"an interstitial that fails to show",
         Request::Interstitial,
         {},
         [] { Network().Modes[AdFormat::Interstitial] = Mode::DisplayFailure; },
         false,
         AdFormat::Interstitial},
        {"an interstitial online with none loaded",
         Request::Interstitial,
         {},
         {},
         false,
         {},
         {{AdFormat::Interstitial, Mode::NeverLoads}}},
        {"a rewarded ad", Request::Rewarded, {}, {}, true, AdFormat::Rewarded},
        {"a rewarded ad with a reason for no ads",
         Request::Rewarded,
         {},
         [] { Ads::AddNoAdsReasons(16); },
         true,
         AdFormat::Rewarded},
        {"a rewarded ad closed early",
         Request::Rewarded,
         {},
         [] { Network().Modes[AdFormat::Rewarded] = Mode::ClosedEarly; },
         std::nullopt,
         AdFormat::Rewarded},
        {"a rewarded ad that fails to show",
         Request::Rewarded,
         {},
         [] { Network().Modes[AdFormat::Rewarded] = Mode::DisplayFailure; },
         false,
         AdFormat::Rewarded},
        {"a rewarded ad in skip mode", Request::Rewarded, {}, [] { Ads::SetSkipMode(true); }, true, {}},
        {"a rewarded ad in fallback mode, with only an interstitial",
         Request::Rewarded,
         {},
         [] { Ads::SetRewardsFallbackMode(true); },
         true,
         AdFormat::Interstitial,
         {{AdFormat::Rewarded, Mode::NeverLoads}}},
    };
    for (const Case& test : cases) {
        RestartWorld();
        InstallScriptedServices();
        // Each case is the first run after installation.
        engine::Preferences::Current().DeleteAll();
        AdsSettings settings = ShippedSettings();
        // Without this the wait of a first run would refuse the interstitial cases. It comes
        // before Settle so that the cooldown case can still put its 600 seconds in place.
        settings.FirstInterFirstSessionCooldown = 0;
        if (test.Settle) test.Settle(settings);
        // Set before the start because the preload happens during it. A kind that must never load
        // would otherwise be ready by the time of the request.
        Network().Modes = test.Modes;
        StartAds(settings);
        if (test.Before) test.Before();
        // Counted after the start and after Before, so that only a show caused by the request
        // itself makes the list longer.
        const std::size_t shownBefore = Network().Shows.size();

        Answer answer;
        if (test.Kind == Request::Interstitial)
            Ads::ShowInterstitial(answer.Callback(), "OnCallNext");
        else
            Ads::ShowRewarded(answer.Callback(), "FreeMoney");
        RunFor(1);

        EXPECT_EQ(answer.Value, test.Answer) << test.Name;
        // Value keeps just the last answer, so a second call with the same result would go
        // unnoticed without the count. Zero calls are allowed here, since the check above already
        // tells an answer from none.
        EXPECT_LE(answer.Count, 1) << test.Name;
        const bool wasShown = Network().Shows.size() > shownBefore;
        EXPECT_EQ(wasShown, test.Shown.has_value()) << test.Name;
        // Both conditions are needed: back() must not be called on an empty list, nor may an empty
        // Shown be dereferenced. A mismatch between the two has already been reported by the check
        // before.
        if (wasShown && test.Shown) {
            EXPECT_EQ(Network().Shows.back().first, *test.Shown) << test.Name;
        }
    }
}

// With no connection and no interstitial loaded, the facade still reports one ready, because the
// local ad can take its place. The request then goes through the overlay: time stops, the close
// button appears after a wait, and tapping it gives the answer and starts time again.
TEST_F(AdRulesTest, OfflineTheGamesOwnAdStandsInForAnInterstitialAndHoldsTheGameStill) {
    static_cast<ScriptedHttp&>(platform::Http::Current()).IsReachable = false;
    Network().Modes[AdFormat::Interstitial] = Mode::NeverLoads;
    AdsSettings settings = ShippedSettings();
    settings.FirstInterFirstSessionCooldown = 0;
    StartAds(settings);
    ASSERT_TRUE(Ads::IsAdReady(AdType::Interstitial));

    Answer answer;
    Ads::ShowInterstitial(answer.Callback(), "OnExitShop");
    RunFrames();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(engine::World::Current().FindObject("LocalAdOverlay")->IsActive());
    EXPECT_FALSE(engine::World::Current().FindObject("LocalAdClose")->IsActive());
    // The close button is hidden at first and visible after 6.1 seconds, although the time scale
    // is 0 throughout. The wait therefore can't depend on scaled game time.
    RunFor(6.1f);
    EXPECT_TRUE(engine::World::Current().FindObject("LocalAdClose")->IsActive());
    // Still unanswered: the asker hears nothing until the player closes the ad, even once the
    // button can be tapped.
    EXPECT_FALSE(answer.Value);

    Tap("LocalAdClose");
    EXPECT_EQ(answer.Value, true);
    EXPECT_EQ(engine::Time::Scale(), 1);
    // The local ad must not be counted as a show of the network, so the list holds no
    // interstitial.
    EXPECT_EQ(std::ranges::count(Network().Shows, AdFormat::Interstitial, &std::pair<AdFormat, std::string>::first), 0);
}

// The first pass is the first run and must wait 90 seconds. The second restarts the world but
// keeps the preferences, so it is a later run and waits 60.
TEST_F(AdRulesTest, TheFirstRunWaitsLongerForItsFirstInterstitial) {
    for (const float cooldown : {90.0f, 60.0f}) {
        if (cooldown == 60) {
            RestartWorld();
            InstallScriptedServices();
        }
        StartAds();
        // The start has already used 6 seconds, so this stops one second short of the cooldown: 6
        // + 83 = 89 of 90, or 6 + 53 = 59 of 60. The 1.5 seconds further down then cross it, at
        // 90.5 and 60.5.
        RunFor(cooldown - 7);
        EXPECT_FALSE(Ads::IsAdReady(AdType::Interstitial)) << cooldown;
        Answer early;
        // A refused request is answered false at once, before another frame runs. It must not
        // restart the cooldown either, or the ad would not be ready 1.5 seconds later.
        Ads::ShowInterstitial(early.Callback(), "OnCallNext");
        EXPECT_EQ(early.Value, false);
        RunFor(1.5f);
        EXPECT_TRUE(Ads::IsAdReady(AdType::Interstitial)) << cooldown;
    }
}

TEST_F(AdRulesTest, ARewardedAdRestartsTheInterstitialCooldown) {
    AdsSettings settings = ShippedSettings();
    settings.FirstInterFirstSessionCooldown = 0;
    StartAds(settings);
    Answer reward;
    Ads::ShowRewarded(reward.Callback(), "FreeMoney");
    RunFor(0.5f);
    ASSERT_EQ(reward.Value, true);
    // Together with the half second before, 59.5 seconds have passed since the request, so a
    // cooldown of 60 seconds still holds. One more second makes 60.5 and ends it, and the
    // remainder is then exactly 0, not negative.
    RunFor(59);
    EXPECT_FALSE(Ads::IsAdReady(AdType::Interstitial));
    EXPECT_GT(Ads::GetInterstitialCooldownRemainder(), 0);
    RunFor(1);
    EXPECT_TRUE(Ads::IsAdReady(AdType::Interstitial));
    EXPECT_EQ(Ads::GetInterstitialCooldownRemainder(), 0);
}

TEST_F(AdRulesTest, ComingBackAfterLongerThanTheCooldownShowsAnAppOpenAd) {
    StartAds();
    // Leaves the game and comes back, with simulated time running in between. The three frames at
    // the end give the return a chance to show its ad before the caller counts.
    const auto awayFor = [this](float seconds) {
        engine::Application::OnPause.Raise(true);
        RunFor(seconds);
        engine::Application::OnPause.Raise(false);
        RunFrames(3);
    };
    const auto appOpens = [] {
        return std::ranges::count(Network().Shows, AdFormat::AppOpen, &std::pair<AdFormat, std::string>::first);
    };
    // 29.5 seconds away is too short for an ad and 31 is enough, so the limit lies between the
    // two.
    awayFor(29.5f);
    EXPECT_EQ(appOpens(), 0);
    awayFor(31);
    EXPECT_EQ(appOpens(), 1);
    EXPECT_EQ(Network().Shows.back().second, "inter_appopen_" + engine::Application::Current().Version);

    RunFor(2);
    // Holds for one return only: the absence right after it shows nothing and the count stays at
    // 1, while the next one, equally long, brings it to 2.
    Ads::SkipNextAppOpen();
    awayFor(31);
    EXPECT_EQ(appOpens(), 1);
    RunFor(2);
    awayFor(31);
    EXPECT_EQ(appOpens(), 2);
}

// An interstitial that is over after 5 seconds is followed by an app open ad, and one that lasts 8
// seconds is not. The network answers late, and the game is paused for nearly the whole time the
// ad is up, as when an ad covers it.
TEST_F(AdRulesTest, AnAdLeftSoonAfterItTookTheScreenIsFollowedByAnAppOpenAd) {
    const auto appOpens = [] {
        return std::ranges::count(Network().Shows, AdFormat::AppOpen, &std::pair<AdFormat, std::string>::first);
    };
    for (const float seconds : {5.0f, 8.0f}) {
        RestartWorld();
        InstallScriptedServices();
        AdsSettings settings = ShippedSettings();
        // The second run is no longer the first after installation.
        settings.FirstInterFirstSessionCooldown = 0;
        settings.InterCooldown = 0;
        settings.AdSkippedAppOpenActive = true;
        Network().Modes[AdFormat::Interstitial] = Mode::LateAnswer;
        // The delay is counted in frames, at 60 for each second: 300 frames for 5 seconds and 480
        // for 8.
        Network().LateFrames = static_cast<int>(seconds * 60);
        StartAds(settings);

        // As the game asks: the return from the ad itself shows nothing.
        Ads::SkipNextAppOpen();
        Answer answer;
        Ads::ShowInterstitial(answer.Callback(), "OnCallNext");
        engine::Application::OnPause.Raise(true);
        // The game returns 0.2 seconds before the answer is due, at 4.8 or 7.8 seconds. The half
        // second that follows then covers the answer and the app open ad that may come after it.
        RunFor(seconds - 0.2f);
        engine::Application::OnPause.Raise(false);
        RunFor(0.5f);
        ASSERT_EQ(answer.Value, true) << seconds;
        EXPECT_EQ(appOpens(), seconds < 7 ? 1 : 0) << seconds;
    }
}

// A rewarded ad closed early gives no answer and suppresses app open ads, even after an absence of
// 40 seconds, which is otherwise long enough. An interstitial that completes lifts this, and the
// next absence shows one.
TEST_F(AdRulesTest, ARewardedAdLeftBeforeItsRewardHoldsBackAppOpenAdsUntilAnAdCompletes) {
    Network().Modes[AdFormat::Rewarded] = Mode::ClosedEarly;
    AdsSettings settings = ShippedSettings();
    settings.FirstInterFirstSessionCooldown = 0;
    StartAds(settings);
    // Returns the total of app open ads since the start of the test, not just those of this
    // absence. The expected values 0 and then 1 thus mean one new ad in the second absence.
    const auto awayFor40 = [this] {
        engine::Application::OnPause.Raise(true);
        RunFor(40);
        engine::Application::OnPause.Raise(false);
        RunFrames(3);
        return std::ranges::count(Network().Shows, AdFormat::AppOpen, &std::pair<AdFormat, std::string>::first);
    };
    Answer reward;
    Ads::ShowRewarded(reward.Callback(), "FreeMoney");
    RunFor(0.5f);
    EXPECT_EQ(reward.Count, 0);
    EXPECT_EQ(awayFor40(), 0);

    Answer interstitial;
    Ads::ShowInterstitial(interstitial.Callback(), "OnCallNext");
    RunFor(0.5f);
    ASSERT_EQ(interstitial.Value, true);
    EXPECT_EQ(awayFor40(), 1);
}

// Covers two ways in which a banner can load after the reason was added: as part of the preload,
// and on request. In both the banner must stay down, though the request itself is remembered.
TEST_F(AdRulesTest, ABannerLoadedLaterStaysOffWhileAReasonForNoAdsHolds) {
    // The preload's banner.
    Network().StartsByItself = false;
    // Initialized directly instead of through StartAds, as the network must still be waiting to
    // start when the reason is added.
    Ads::Initialize(ShippedSettings());
    RunFrames();
    Ads::AddNoAdsReasons(4);
    Network().FinishStart();
    RunFor(3);
    EXPECT_FALSE(Network().IsBannerUp);

    // A banner asked for before it had loaded.
    RestartWorld();
    InstallScriptedServices();
    AdsSettings settings = ShippedSettings();
    // Leaves the banner out of the preload, so that ShowBanner has to ask for it and the reason
    // arrives while it is still loading.
    settings.Mediation.AutoLoad = {AdType::Interstitial};
    StartAds(settings);
    Ads::ShowBanner("Banner_Default");
    Ads::AddNoAdsReasons(16);
    RunFor(3);
    EXPECT_FALSE(Network().IsBannerUp);
    // The facade reports what the game asked for, not what is on the screen, so this is true while
    // the network has no banner up. That remembered request brings the banner back once the reason
    // is removed.
    EXPECT_TRUE(Ads::IsBannerShown());

    Ads::RemoveNoAdsReasons(16);
    RunFor(1);
    EXPECT_TRUE(Network().IsBannerUp);
}

TEST_F(AdRulesTest, TheStoredAgeRestrictionReachesTheUnitsBeforeTheyLoad) {
    // Must be written before the start, because the units load during it and the ad shown below
    // has to come from the restricted unit.
    engine::Preferences::Current().SetInt(std::string(AdsLogic::AgeRestrictionKey), 1);
    StartAds();
    Answer answer;
    Ads::ShowRewarded(answer.Callback(), "FreeMoney");
    RunFor(0.5f);
    EXPECT_EQ(answer.Value, true);
    EXPECT_EQ(Network().ShowUnits.back(), ShippedSettings().Mediation.RewardedId.AndroidAgeRestricted);

    Ads::SetAgeRestriction(false);
    // The cast is unchecked and relies on the mediation provider being the one in use. It gives
    // access to the unit, whose id must change at once, without a restart.
    const auto& provider = static_cast<const MediationAds&>(Ads::Provider());
    EXPECT_EQ(provider.Unit(AdType::Rewarded)->Id(), ShippedSettings().Mediation.RewardedId.Android);
    EXPECT_EQ(engine::Preferences::Current().GetInt(std::string(AdsLogic::AgeRestrictionKey)), 0);
}

// Comparing the whole list also proves that the timeout is set exactly once at the start. With
// NeverSleep the 300 seconds are ignored and the screen is given no timeout.
TEST_F(AdRulesTest, TheScreenSleepsAfterTheSetTimeUnlessItNeverMay) {
    struct Case {
        bool NeverSleep;
        int SleepTimeout;
        std::optional<int> Timeout;
    };
    for (const Case& test : {Case{false, 300, 300}, Case{false, 45, 45}, Case{true, 300, std::nullopt}}) {
        RestartWorld();
        InstallScriptedServices();
        AdsSettings settings = ShippedSettings();
        settings.NeverSleep = test.NeverSleep;
        settings.SleepTimeout = test.SleepTimeout;
        Ads::Initialize(settings);
        const auto& screen = static_cast<const ScriptedScreenSleep&>(*platform::ScreenSleep::Find());
        EXPECT_EQ(screen.Timeouts, std::vector<std::optional<int>>{test.Timeout}) << test.SleepTimeout;
    }
}

// With a first argument of 1 and no margins the sizes are plain: 320 units at a density of 2 make
// a width of 640, and the strip of 100 plus the safe area of 30 makes a height of 130. A first
// argument of 0 is refused with an exception, and a banner at the top gives an empty area.
TEST_F(AdRulesTest, TheBannersAreaHoldsItsMarginsAndTheSafeArea) {
    AdsSettings settings = ShippedSettings();
    settings.Mediation.BannerWidth = 320;
    StartAds(settings);
    // Set after the start, so the provider has to read the safe area when it is asked for the
    // rectangle.
    Network().SafeBottom = 30;
    const IAdsProvider& provider = Ads::Provider();
    // The strip is 50 units high at a density of 2.
    EXPECT_EQ(provider.GetBannerRect(2, 10, 20, 5), (ScreenArea{.X = 0, .Y = 55, .Width = 330, .Height = 72.5f}));
    EXPECT_EQ(provider.GetBannerRect(1, 0, 0, 0), (ScreenArea{.X = 0, .Y = 100, .Width = 640, .Height = 130}));
    EXPECT_THROW((void)provider.GetBannerRect(0, 10, 20, 5), std::invalid_argument);

    RestartWorld();
    InstallScriptedServices();
    settings.Mediation.BannerPosition = platform::BannerPosition::TopCenter;
    StartAds(settings);
    EXPECT_EQ(Ads::Provider().GetBannerRect(2, 10, 20, 5), ScreenArea{});
}

TEST_F(AdRulesTest, AFailedLoadIsTriedAgainEveryFiveSeconds) {
    Network().Modes[AdFormat::Interstitial] = Mode::LoadFailure;
    AdsSettings settings = ShippedSettings();
    settings.Mediation.AutoLoad = {AdType::Interstitial};
    StartAds(settings);
    const int first = Network().Loads[AdFormat::Interstitial];
    // Failed attempts count as loads. Three periods of 5 seconds fit into 15.5, with half a second
    // to spare for the frame on which the last retry falls.
    RunFor(15.5f);
    EXPECT_EQ(Network().Loads[AdFormat::Interstitial], first + 3);
}

// The preload goes one kind after another, with the banner ahead of the interstitial. After 11
// seconds of waiting for the banner the interstitial has not been requested even once, and the
// rewarded ad isn't ready.
TEST_F(AdRulesTest, AKindThatNeverLoadsHoldsUpThePreloadAfterIt) {
    Network().Modes[AdFormat::Banner] = Mode::NeverLoads;
    StartAds();
    RunFor(5);
    EXPECT_EQ(Network().Loads[AdFormat::Interstitial], 0);
    EXPECT_FALSE(Ads::IsAdReady(AdType::Rewarded));
}

// The network is given the placement with the application's version appended, as
// OnExitShop_1.4.2.7. Both the revenue report and the completed callback must hear plain
// OnExitShop.
TEST_F(AdRulesTest, RevenueIsReportedWithoutTheVersionThatThePlacementCarried) {
    engine::Application::Current().Version = "1.4.2.7";
    AdsSettings settings = ShippedSettings();
    settings.FirstInterFirstSessionCooldown = 0;
    StartAds(settings);
    std::vector<AdRevenueData> reports;
    Ads::AddRevenueCallback(AdType::Interstitial | AdType::Rewarded,
                            [&](const AdRevenueData& data) { reports.push_back(data); });
    std::vector<std::string> completed;
    Ads::AddCompletedCallback(AdType::Interstitial | AdType::Rewarded,
                              [&](const std::string& placement) { completed.push_back(placement); });

    Answer answer;
    Ads::ShowInterstitial(answer.Callback(), "OnExitShop");
    RunFor(0.5f);
    EXPECT_EQ(Network().Shows.back().second, "OnExitShop_1.4.2.7");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Placement, "OnExitShop");
    EXPECT_EQ(reports[0].ToString(), "0.0125 USD revenue from OnExitShop");
    EXPECT_EQ(reports[0].AdType, AdType::Interstitial);
    EXPECT_EQ(completed, std::vector<std::string>{"OnExitShop"});

    // Revenue that isn't a finite number becomes 0. The last check is about rounding: 0.1 + 0.2 is
    // slightly more than 0.3 in binary floating point, and the stored amount must equal 0.3
    // exactly.
    EXPECT_EQ(AdRevenueData(std::nan(""), "USD").AdRevenue, 0);
    EXPECT_EQ(AdRevenueData(INFINITY, "USD").AdRevenue, 0);
    EXPECT_EQ(AdRevenueData(0.1 + 0.2, "USD").AdRevenue, 0.3);
}

// The state must be reported once, as false, although the network never starts here and there is
// no banner to take down.
TEST_F(AdRulesTest, ABannerHiddenBeforeTheNetworkStartedStillReportsItsState) {
    Network().StartsByItself = false;
    Ads::Initialize(ShippedSettings());
    Recorder<bool> banner(Ads::OnBannerState);
    Ads::HideBanner();
    RunFrames(2);
    ASSERT_EQ(banner.Count(), 1);
    EXPECT_FALSE(std::get<0>(banner.Calls[0]));
}

} // namespace
} // namespace sequora::publisher

namespace sequora::publisher {
namespace {

// The same function is registered twice, so one interstitial is heard twice. The banner belongs to
// neither mask and adds nothing. Both cooldowns are 0 so that the second interstitial can follow
// at once.
TEST_F(AdRulesTest, ACallbackForSeveralKindsHearsEachOnceUntilItIsTakenAway) {
    AdsSettings settings = ShippedSettings();
    settings.FirstInterFirstSessionCooldown = 0;
    settings.InterCooldown = 0;
    StartAds(settings);
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& placement) { heard.push_back(placement); };
    const Ads::CallbackId both = Ads::AddCompletedCallback(AdType::Interstitial | AdType::Rewarded, hear);
    const Ads::CallbackId again = Ads::AddCompletedCallback(AdType::Interstitial, hear);
    Answer answer;
    Ads::ShowInterstitial(answer.Callback(), "OnCallNext");
    RunFor(0.5f);
    Ads::ShowBanner("Banner_Default");
    RunFor(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnCallNext", "OnCallNext"}));

    Ads::RemoveCompletedCallback(AdType::Interstitial, again);
    // Takes the registration away for interstitials alone. The same id stays registered for
    // rewarded ads, which is why FreeMoney is still heard below.
    Ads::RemoveCompletedCallback(AdType::Interstitial, both);
    heard.clear();
    Ads::ShowInterstitial(answer.Callback(), "OnExitShop");
    RunFor(0.5f);
    Ads::ShowRewarded(answer.Callback(), "FreeMoney");
    RunFor(0.5f);
    EXPECT_EQ(heard, std::vector<std::string>{"FreeMoney"});
}

} // namespace
} // namespace sequora::publisher
