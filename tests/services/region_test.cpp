/*
 * Checks how the connection system settles two questions: whether the player is in a given
 * country, and whether the game is online. The country starts from the device's scripted region
 * and may then be corrected by a lookup against a loopback server. The online state follows either
 * a repeated request to an address or, without one, the reachability of the scripted network. Real
 * requests are awaited with RunUntilReal, while RunFor and RunFrames advance the game.
 */
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "services/analytics_fixture.h"
#include "services/internet_connection_system.h"
#include "services/loopback_server.h"

namespace sequora {
namespace {

class RegionTest : public AnalyticsTest {
protected:
    RegionTest() : AnalyticsTest(true) {}

    /// The system as the loading scene makes it, on a device in `device`.
    static InternetConnectionSystem& Make(const std::string& device, const std::string& address, float timeout = 10) {
        // The region must be scripted before Build, because the system already answers from it
        // before any lookup has finished.
        ScriptedRegion::Current().Code = device;
        return InternetConnectionSystem::Build(engine::Object::Create("Region"),
                                               {.GeolocationAddress = address, .TimeoutSeconds = timeout});
    }

    LoopbackServer server;
};

TEST_F(RegionTest, TheLookupOnlyEverClearsTheDevicesFlag) {
    server.Serve("/gb", R"({"ip": "127.0.0.1", "country_code": "GB"})");
    server.Serve("/ru", R"({"country_code": "RU"})");
    // The flag ends up set only when device and answer agree. RU with /gb is cleared, RU with /ru
    // stays, and GB with /ru stays clear, so an answer of RU cannot set the flag by itself.
    const struct {
        const char* Device;
        const char* Answer;
        bool IsRussia;
    } cases[] = {{"RU", "/gb", false}, {"RU", "/ru", true}, {"GB", "/ru", false}};
    for (const auto& expected : cases) {
        // Each case needs a new start, or the country checked in the previous round would still
        // count.
        Restart(true);
        InternetConnectionSystem& system = Make(expected.Device, server.Url(expected.Answer));
        RunFrames();
        // One frame in, the flag still mirrors the device alone, whatever the server is about to
        // say.
        EXPECT_EQ(system.IsRussia(), std::string(expected.Device) == "RU") << "before the answer";
        ASSERT_TRUE(RunUntilReal([&] { return system.HasCheckedCountry(); }, 5));
        EXPECT_EQ(system.IsRussia(), expected.IsRussia) << expected.Device << " " << expected.Answer;
        EXPECT_TRUE(system.IsOnline());
    }
}

TEST_F(RegionTest, ATroubledLookupLeavesTheDevicesRegion) {
    server.Serve("/nocode", R"({"country": "Russia"})");
    server.Serve("/broken", "", 500);
    for (const std::string& address : {LoopbackServer::Silent(), server.Url("/malformed"), server.Url("/oversized"),
                                       server.Url("/nocode"), server.Url("/broken"), server.Url("/slow")}) {
        Restart(true);
        // The half-second timeout lets the silent and slow addresses give up well within the 5
        // seconds waited below.
        InternetConnectionSystem& system = Make("RU", address, 0.5f);
        // A failed lookup also counts as checked, so code that waits for HasCheckedCountry is not
        // held up by a bad answer.
        ASSERT_TRUE(RunUntilReal([&] { return system.HasCheckedCountry(); }, 5)) << address;
        EXPECT_TRUE(system.IsRussia()) << address;
        EXPECT_TRUE(system.IsOnline()) << address;
    }
    // Failed lookups are expected in the field, so none of the six may log an error.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RegionTest, ItAnswersOnlyAJsonObjectWithATwoLetterCode) {
    EXPECT_EQ(InternetConnectionSystem::CountryOf(R"({"country_code":"BR"})"), "BR");
    // Valid JSON is not enough: an array, a bare string, a number as the code and a name longer
    // than two letters all give no country, just like empty or cut-off text.
    for (const char* answer : {"", "[]", "\"RU\"", R"({"country_code": 7})", R"({"country_code": "Russia"})", "{"})
        EXPECT_EQ(InternetConnectionSystem::CountryOf(answer), std::nullopt) << answer;
}

TEST_F(RegionTest, WithTheShippedEmptyAddressNothingIsAskedAndTheFirstLaunchIsKept) {
    Restart(false);
    ScriptedRegion::Current().Code = "CN";
    InternetConnectionSystem& system = InternetConnectionSystem::Build(engine::Object::Create("Region"));
    RunFor(2);
    EXPECT_TRUE(static_cast<ScriptedHttp&>(platform::Http::Current()).Sent.empty());
    // With no lookup to wait for, the device's CN decides alone.
    EXPECT_TRUE(system.IsChina());
    EXPECT_FALSE(system.IsRussia());
    EXPECT_EQ(engine::Preferences::Current().GetInt("FirstLaunchCountry"), 1);
}

TEST_F(RegionTest, TheConnectivityCheckFollowsTheLastAnswerRoundAfterRound) {
    server.Serve("/up", "", 204);
    server.Serve("/down", "", 503);
    InternetConnectionSystem& system = InternetConnectionSystem::Build(
        engine::Object::Create("Region"), {.ConnectivityAddress = server.Url("/up"), .CheckConnectPerSeconds = 0.2f});
    // Three requests prove a repeating check, since a single one at start would stop the count at
    // 1.
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests >= 3; }, 5)) << "it asks again every round";
    EXPECT_TRUE(system.IsOnline());

    Restart(true);
    InternetConnectionSystem& down = InternetConnectionSystem::Build(
        engine::Object::Create("Region"), {.ConnectivityAddress = server.Url("/down"), .CheckConnectPerSeconds = 0.2f});
    // The system starts out online, so a slow first check does not show the player as offline.
    EXPECT_TRUE(down.IsOnline()) << "online until a check has failed";
    ASSERT_TRUE(RunUntilReal([&] { return down.IsOffline(); }, 5));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RegionTest, WithoutAnAddressTheGameIsOnlineWhileTheDeviceReachesANetworkEvenWhenPaused) {
    Restart(false);
    auto& http = static_cast<ScriptedHttp&>(platform::Http::Current());
    InternetConnectionSystem& system =
        InternetConnectionSystem::Build(engine::Object::Create("Region"), {.CheckConnectPerSeconds = 1});
    RunFrames();
    // A scale of 0 stops game time, so the check has to run on unscaled time to notice the changes
    // below.
    engine::Time::SetScale(0);
    http.IsReachable = false;
    // 1.5 seconds covers at least one round of the 1-second check.
    RunFor(1.5f);
    EXPECT_TRUE(system.IsOffline());
    http.IsReachable = true;
    RunFor(1.5f);
    // The time scale is engine-wide, so it is put back before the test ends.
    engine::Time::SetScale(1);
    EXPECT_TRUE(system.IsOnline());
    EXPECT_TRUE(http.Sent.empty());
}

} // namespace
} // namespace sequora
