/*
 * Checks how the analytics facade spreads events, ad shows and purchases over its services, and
 * what each service makes of them. The ads start first and the analytics after them, and the
 * scripted libraries record the calls they receive as lines of JSON, which the tests pick out by
 * service and call name. Starting up can itself send events, so a test that compares the full list
 * clears the record first. Firebase is answered by hand where a test needs its output.
 */
#include "engine/core/log.h"
#include "services/analytics_fixture.h"
#include "services/publisher/ad_revenue_data.h"
#include "services/publisher/ads_provider.h"
#include "services/publisher/analytics_providers.h"
#include "services/publisher/startup.h"

#include <nlohmann/json.hpp>

namespace sequora::publisher {
namespace {

class AnalyticsFacadeTest : public AnalyticsTest {};

// With AppMetrica and Tenjin enabled, a mask of AppMetrica and Firebase leaves AppMetrica alone,
// and a mask of every service leaves both. A mask with nothing in common with the enabled services
// sends nothing and is no error.
TEST_F(AnalyticsFacadeTest, ASendReachesOnlyTheServicesInBothItsMaskAndTheEnabledOnes) {
    Settings settings = AllEnabled();
    settings.EnabledProviders.Bits = Type::AppMetrica | Type::Tenjin;
    Start(settings);
    RunFor(1);
    // Drops what the services recorded while starting, so that the comparisons below see just the
    // four sends.
    Sdks().Clear();

    Analytics::SendEvent(Type::None, "nobody");
    Analytics::SendEvent(Type::Firebase, "disabled");
    Analytics::SendEvent(Type::AppMetrica | Type::Firebase, "only_appmetrica");
    Analytics::SendEvent(AnalyticsProviderTypes::All, "both");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"only_appmetrica", "both"}));
    EXPECT_THAT(Lines("Firebase"), testing::IsEmpty());
    EXPECT_EQ(Lines("Tenjin.SendEvent"), (std::vector<std::string>{R"({"name":"both"})"}));
}

TEST_F(AnalyticsFacadeTest, TheDefaultsSendNoSessionOrAdShownEventsAndLogNothing) {
    std::vector<std::string> lines;
    // Subscribed before the start, so lines written while the services initialize would be caught
    // as well.
    const engine::Subscription logging = engine::log::OnLine.Subscribe([&](engine::log::Level, std::string_view line) {
        if (line.starts_with("[Analytics]")) lines.emplace_back(line);
    });
    Start(AllEnabled());
    RunFor(1);
    // Facebook refuses every event in its log, but the defaults log no service.
    Analytics::SendEvent(AnalyticsProviderTypes::All, "anything");
    EXPECT_THAT(EventNames(), testing::ElementsAre("anything"));
    EXPECT_THAT(lines, testing::IsEmpty());
}

// The order is part of the result, since the lists are compared element by element. A banner has
// no shown events of this sort.
TEST_F(AnalyticsFacadeTest, EachAdKindYieldsItsShownEventsInOrder) {
    const struct {
        AdType Type;
        std::vector<std::string_view> Events;
    } cases[] = {
        {AdType::Interstitial, {"inter_show", "IA_show", "IR_show", "IRA_show"}},
        {AdType::Rewarded, {"reward_show", "IR_show", "IRA_show"}},
        {AdType::AppOpen, {"appopen_show", "IA_show", "IRA_show"}},
        {AdType::Banner, {}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(Analytics::AdShownEvents(expected.Type), expected.Events) << static_cast<int>(expected.Type);
}

TEST_F(AnalyticsFacadeTest, AShownInterstitialIsReportedWithItsPlacementWhenTheSettingsAsk) {
    Settings settings = AllEnabled();
    settings.SendAdShowEventsToAppMetrica = true;
    settings.SendSessionEventToAppMetrica = true;
    Start(settings);
    Sdks().AnswerFirebase(platform::DependencyStatus::Available);
    // The ads have run for just over 6 seconds of a first run, so an ordinary interstitial request
    // would be refused by its cooldown.
    Ads::ShowInterstitialWithoutCooldown([](bool) {}, "sleep");
    // Raised by hand to stand for a banner that has loaded, for which banner_show is expected
    // below.
    Network().OnLoaded.Raise(platform::AdFormat::Banner, "sequora-banner");
    RunFor(3);
    std::vector<std::string> events = Lines("AppMetrica.ReportEvent");
    // The session event has to come first, while the checks after it accept their events at any
    // position. The placement arrives as a key with an empty value.
    EXPECT_EQ(events.front(), R"({"name":"new_session"})");
    EXPECT_THAT(events, testing::Contains(R"({"name":"inter_show","values":{"sleep":""}})"));
    EXPECT_THAT(events, testing::Contains(R"({"name":"IRA_show","values":{"sleep":""}})"));
    EXPECT_THAT(events, testing::Contains(R"({"name":"banner_show"})"));
    // Its revenue goes to every revenue receiver, as the ad impression.
    EXPECT_THAT(Lines("Firebase.LogEvent"), testing::Contains(testing::HasSubstr(R"("ad_format":"Interstitial")")));
    EXPECT_THAT(Lines("Tenjin.SendEvent"), testing::Contains(R"({"name":"ad_impression","value":"0.0125"})"));
}

// A single value has no name of its own, so it becomes a key with an empty string: organic turns
// into {"organic":""} for both services. Named values keep their pairs, as with Tutorial_Step.
TEST_F(AnalyticsFacadeTest, AValuedEventBecomesANamedValueForAppMetricaAndAParameterForFirebase) {
    Start(AllEnabled());
    RunFor(1);
    Sdks().AnswerFirebase(platform::DependencyStatus::Available);
    Sdks().Clear();
    Analytics::SendEvent(Type::AppMetrica | Type::Firebase, "new_install", std::string("organic"));
    Analytics::SendEvent(Type::AppMetrica, "Tutorial", AnalyticsValues{{"Tutorial_Step", "1_ControlRotation"}});
    EXPECT_EQ(Lines("AppMetrica.ReportEvent"),
              (std::vector<std::string>{R"({"name":"new_install","values":{"organic":""}})",
                                        R"({"name":"Tutorial","values":{"Tutorial_Step":"1_ControlRotation"}})"}));
    EXPECT_EQ(Lines("Firebase.LogEvent"),
              (std::vector<std::string>{R"({"name":"new_install","parameters":{"organic":""}})"}));
}

// Without exchange rates a price in euros can't be converted, so its dollar value is 0 and not the
// unconverted 0.99. AppMetrica gets the original price and currency, while Tenjin gets a dollar
// transaction with a price of 0.
TEST_F(AnalyticsFacadeTest, APurchaseBeforeTheRatesCarriesNoDollarsAndItsPriceInMillionths) {
    Start(AllEnabled());
    RunFor(1);
    const StorePurchase purchase{
        .ProductID = "Money_1", .LocalizedPrice = 0.99, .CurrencyCode = "EUR", .TransactionID = "t-1"};
    EXPECT_EQ(Analytics::RevenueOf(purchase).UsdPrice, 0);
    Analytics::SendIapRevenue(purchase);
    const nlohmann::json revenue = nlohmann::json::parse(Lines("AppMetrica.ReportRevenue").at(0));
    // The price is sent as a whole number of millionths: 0.99 * 1,000,000 = 990000.
    EXPECT_EQ(revenue["priceMicros"], 990000);
    EXPECT_EQ(revenue["currency"], "EUR");
    EXPECT_EQ(revenue["transactionId"], "t-1");
    const nlohmann::json transaction = nlohmann::json::parse(Lines("Tenjin.Transaction").at(0));
    EXPECT_EQ(transaction["currency"], "USD");
    EXPECT_EQ(transaction["unitPrice"], 0.0);
}

// Facebook refuses events of every kind and Tenjin those with named values. Both refusals are
// written because both services are in the logged mask, and the exact comparison rules out further
// lines, including some from the start.
TEST_F(AnalyticsFacadeTest, LoggedServicesWriteTheirRefusals) {
    Settings settings = AllEnabled();
    settings.LoggedProviders.Bits = Type::Facebook | Type::Tenjin;
    std::vector<std::string> lines;
    const engine::Subscription logging = engine::log::OnLine.Subscribe([&](engine::log::Level, std::string_view line) {
        if (line.starts_with("[Analytics]")) lines.emplace_back(line);
    });
    Start(settings);
    RunFor(1);
    // Facebook's library has not been answered at this point, yet its refusal is still written.
    Analytics::SendEvent(Type::Facebook | Type::Tenjin, "Weapon", AnalyticsValues{{"Collect_Weapon", "Step"}});
    EXPECT_EQ(lines, (std::vector<std::string>{"[Analytics] [Facebook] Facebook analytics not implemented yet",
                                               "[Analytics] [Tenjin] Tenjin can't send event with values!"}));
}

// Uses the real start-up instead of the fixture's Start, so the order of ads and analytics is the
// program's own. One rewarded ad must give exactly one revenue report, which would fail if the
// analytics missed the ads' revenue or subscribed to it twice.
TEST_F(AnalyticsFacadeTest, TheStartUpStartsTheAnalyticsAfterTheAdsAndTheyHearTheAdsRevenue) {
    Startup::OnLoad();
    ASSERT_TRUE(Analytics::IsInitialized());
    RunFor(6);
    Ads::ShowRewarded([](bool) {}, "Shop");
    RunFor(3);
    EXPECT_EQ(Lines("AppMetrica.ReportAdRevenue").size(), 1u);
    // Accepts further events and any order. Both names depend on settings that are off by default,
    // so the shipped settings must turn them on.
    EXPECT_THAT(EventNames(), testing::IsSupersetOf({"new_session", "reward_show"}));
}

TEST_F(AnalyticsFacadeTest, ShippedSettingsStartEveryServiceWithoutAKey) {
    Start(ShippedAnalytics());
    RunFor(1);
    EXPECT_TRUE(Analytics::Provider(Type::AppMetrica).IsInitialized());
    EXPECT_TRUE(Analytics::Provider(Type::Tenjin).IsInitialized());
    EXPECT_TRUE(Analytics::Provider(Type::ByteBrew).IsInitialized());
    // Facebook is enabled too, but counts as initialized only after its library has answered,
    // which doesn't happen in this test.
    EXPECT_FALSE(Analytics::Provider(Type::Facebook).IsInitialized());
    for (const std::string& line : Sdks().Lines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("ApiKey")));
}

} // namespace
} // namespace sequora::publisher
