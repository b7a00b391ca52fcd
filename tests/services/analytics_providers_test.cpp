/*
 * Checks how single analytics services behave around their own start: what they queue, what they
 * drop and what they send once they are ready. A test starts the ads and analytics, sends through
 * the facade, then plays the library's part by answering for Firebase, Facebook or the
 * attribution, and reads the recorded calls. The moment of that answer matters, because a send
 * before it and the same send after it can take different paths. Tests of the install event also
 * restart the world on the same data to see what is remembered.
 */
#include "services/analytics_fixture.h"
#include "services/publisher/analytics_providers.h"
#include "services/publisher/save.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace sequora::publisher {
namespace {

class AnalyticsProvidersTest : public AnalyticsTest {
protected:
    // Gives access to the queue's length, which the facade doesn't offer. The cast is unchecked
    // and relies on the provider registered for this type being a FirebaseAnalytics.
    static FirebaseAnalytics& Firebase() {
        return static_cast<FirebaseAnalytics&>(Analytics::Provider(Type::Firebase));
    }
};

// Sends made before the library answers wait in a queue and keep their three forms: no value, a
// single value and named values. The answer flushes them in order, so the event sent after it
// comes last.
TEST_F(AnalyticsProvidersTest, FirebaseSendsWhatCameBeforeItsStartInOrderWithItsValues) {
    Start(AllEnabled());
    Analytics::SendEvent(Type::Firebase, "plain");
    Analytics::SendEvent(Type::Firebase, "valued", std::string("organic"));
    Analytics::SendEvent(Type::Firebase, "named", AnalyticsValues{{"state", "start"}});
    EXPECT_THAT(Lines("Firebase.LogEvent"), testing::IsEmpty());
    EXPECT_EQ(Firebase().QueuedCount(), 3u);

    Sdks().AnswerFirebase(platform::DependencyStatus::Available);
    Analytics::SendEvent(Type::Firebase, "after");
    EXPECT_EQ(Lines("Firebase.LogEvent"), (std::vector<std::string>{
                                              R"({"name":"plain","parameters":{}})",
                                              R"({"name":"valued","parameters":{"organic":""}})",
                                              R"({"name":"named","parameters":{"state":"start"}})",
                                              R"({"name":"after","parameters":{}})",
                                          }));
    EXPECT_TRUE(Firebase().IsInitialized());
}

// A failed check is final for this run. The 5 waiting events are thrown away and the 1000 later
// ones are not queued, or the queue would grow for as long as the game runs.
TEST_F(AnalyticsProvidersTest, AFailedFirebaseCheckEmptiesItsQueueAndDropsLaterSends) {
    Start(AllEnabled());
    for (int index = 0; index < 5; ++index) Analytics::SendEvent(Type::Firebase, "early");
    Sdks().AnswerFirebase(platform::DependencyStatus::UnavailableMissing);
    for (int index = 0; index < 1000; ++index) Analytics::SendEvent(Type::Firebase, "late");
    EXPECT_EQ(Firebase().QueuedCount(), 0u);
    EXPECT_FALSE(Firebase().IsInitialized());
    EXPECT_THAT(Lines("Firebase"), testing::IsEmpty());
}

// The answer arrives on a second thread halfway through 2000 sends, so the flush of the queue runs
// alongside new sends. Comparing names with their index also proves the order: an event sent
// directly must not overtake those still queued.
TEST_F(AnalyticsProvidersTest, AFirebaseStartOnAnotherThreadLosesNoSendAndSendsNoneTwice) {
    Start(AllEnabled());
    constexpr int Sends = 2000;
    std::thread continuation;
    for (int index = 0; index < Sends; ++index) {
        if (index == Sends / 2)
            continuation = std::thread([] { Sdks().AnswerFirebase(platform::DependencyStatus::Available); });
        Analytics::SendEvent(Type::Firebase, std::to_string(index));
    }
    // Must come before the record is read, so that the flush has ended. It must also precede the
    // assertion, since leaving the test with a thread not yet joined would end the whole process.
    continuation.join();
    const std::vector<std::string> sent = Lines("Firebase.LogEvent");
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(Sends));
    for (int index = 0; index < Sends; ++index)
        EXPECT_EQ(nlohmann::json::parse(sent[static_cast<std::size_t>(index)])["name"], std::to_string(index));
}

// Tenjin connects once the ad network has started, which is held back here. The early event is
// kept and sent on connecting, but the early ad revenue and purchase are lost and don't appear
// afterwards.
TEST_F(AnalyticsProvidersTest, TenjinQueuesEventsUntilItConnectsButNotRevenue) {
    Network().StartsByItself = false;
    Start(AllEnabled());
    Analytics::SendEvent(Type::Tenjin, "early", std::string("value"));
    Analytics::SendAdRevenue(Type::Tenjin, "ad_impression", AdRevenueData(0.5, "USD"));
    Analytics::SendIapRevenue(Type::Tenjin, StorePurchase{.ProductID = "Money_1", .LocalizedPrice = 2});
    EXPECT_THAT(Lines("Tenjin"), testing::IsEmpty());

    Network().FinishStart();
    EXPECT_EQ(Lines("Tenjin.SendEvent"), (std::vector<std::string>{R"({"name":"early","value":"value"})"}));
    EXPECT_THAT(Lines("Tenjin.Transaction"), testing::IsEmpty());
    Analytics::SendAdRevenue(Type::Tenjin, "ad_impression", AdRevenueData(0.5, "USD"));
    // Ad revenue has no call of its own here: it goes out as an ordinary event with the amount as
    // text, so 0.5 becomes "0.5".
    EXPECT_EQ(Lines("Tenjin.SendEvent").back(), R"({"name":"ad_impression","value":"0.5"})");
}

// Each method excludes the other: Subscribe registers once with the library and sends no JSON,
// Json sends one impression for the ad and doesn't subscribe, and None does neither.
TEST_F(AnalyticsProvidersTest, TenjinHearsImpressionsAsItsSettingsSay) {
    for (const auto method : {ImpressionsMethod::None, ImpressionsMethod::Subscribe, ImpressionsMethod::Json}) {
        Restart();
        Settings settings = AllEnabled();
        settings.Tenjin.ImpressionsMethodType = method;
        Start(settings);
        Ads::ShowRewarded([](bool) {}, "Shop");
        RunFor(3);
        const std::size_t subscribed = Lines("Tenjin.SubscribeAppLovinImpressions").size();
        const std::vector<std::string> impressions = Lines("Tenjin.AppLovinImpressionFromJSON");
        EXPECT_EQ(subscribed, method == ImpressionsMethod::Subscribe ? 1u : 0u) << static_cast<int>(method);
        if (method != ImpressionsMethod::Json) {
            EXPECT_THAT(impressions, testing::IsEmpty());
            continue;
        }
        // The rewarded ad's, with ten members in a fixed order.
        ASSERT_EQ(impressions.size(), 1u);
        // Kept in a named variable because the search returns an iterator into it, which would
        // dangle if the list were a temporary.
        const std::vector<std::string> all = Sdks().Lines();
        const auto raw = std::ranges::find_if(
            all, [](const std::string& line) { return line.find("AppLovinImpressionFromJSON") != std::string::npos; });
        // An ordered_json is needed to check the order of the members, as the plain json type
        // sorts its keys by name.
        const nlohmann::ordered_json impression = nlohmann::ordered_json::parse(*raw)["impression"];
        std::vector<std::string> keys;
        for (const auto& [key, value] : impression.items()) keys.push_back(key);
        EXPECT_THAT(keys, testing::ElementsAre("creative_id", "placement", "format", "country", "ad_revenue_currency",
                                               "network_placement", "revenue_precision", "ad_unit_id", "revenue",
                                               "network_name"));
        EXPECT_EQ(impression["ad_revenue_currency"], "USD");
    }
}

// The first answer with a network reports the attribution and new_install, and stores the
// Installed mark. Later answers must not send the event again, neither in the same run nor after a
// restart, although they name no network and would otherwise count as organic.
TEST_F(AnalyticsProvidersTest, TheInstallEventGoesOutOnceWithItsNetworkOrAsOrganic) {
    Start(AllEnabled());
    RunFor(1);
    Sdks().AnswerAttribution({{"ad_network", "unity"}});
    EXPECT_EQ(Lines("AppMetrica.ReportExternalAttribution"),
              (std::vector<std::string>{R"({"attribution":{"ad_network":"unity"},"source":"Tenjin"})"}));
    EXPECT_THAT(Lines("AppMetrica.ReportEvent"),
                testing::Contains(R"({"name":"new_install","values":{"ad_network":"unity"}})"));
    EXPECT_EQ(Save::GetInt("Installed", 0), 1);

    Sdks().Clear();
    // Returning to the game comes before the second answer, so that an attribution received after
    // a return is covered too.
    Analytics::Provider(Type::Tenjin).OnFocusChanged(true);
    Sdks().AnswerAttribution({});
    EXPECT_THAT(EventNames(), testing::Not(testing::Contains("new_install")));

    // The saved data stays while the providers are built anew, so just the stored mark can hold
    // the event back now.
    Restart();
    Start(AllEnabled());
    RunFor(1);
    Sdks().AnswerAttribution({});
    EXPECT_THAT(EventNames(), testing::Not(testing::Contains("new_install")));
}

// An empty attribution means that no network brought the player, which is sent as the value
// organic. The first activation isn't marked as an update, while the one after the restart is.
TEST_F(AnalyticsProvidersTest, AFreshInstallWithoutANetworkIsOrganicAndActivatesAsNew) {
    Start(AllEnabled());
    RunFor(1);
    Sdks().AnswerAttribution({});
    EXPECT_THAT(Lines("AppMetrica.ReportEvent"),
                testing::Contains(R"({"name":"new_install","values":{"organic":""}})"));
    EXPECT_THAT(Lines("AppMetrica.Activate").at(0), testing::HasSubstr(R"("firstActivationAsUpdate":false)"));

    Restart();
    Start(AllEnabled());
    EXPECT_THAT(Lines("AppMetrica.Activate").at(0), testing::HasSubstr(R"("firstActivationAsUpdate":true)"));
}

// Starting the analytics isn't enough for Facebook: it becomes initialized when its library
// answers, and then makes a single ActivateApp call. The event sent afterwards leaves the record
// at that one line.
TEST_F(AnalyticsProvidersTest, FacebookStartsOnceItsLibrarySaysSoAndSendsNothing) {
    Start(AllEnabled());
    EXPECT_FALSE(Analytics::Provider(Type::Facebook).IsInitialized());
    Sdks().AnswerFacebook();
    EXPECT_TRUE(Analytics::Provider(Type::Facebook).IsInitialized());
    EXPECT_EQ(Lines("Facebook"), (std::vector<std::string>{R"({"call":"ActivateApp"})"}));
    Analytics::SendEvent(Type::Facebook, "anything");
    EXPECT_EQ(Lines("Facebook").size(), 1u);
}

} // namespace
} // namespace sequora::publisher
