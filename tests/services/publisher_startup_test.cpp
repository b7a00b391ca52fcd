/*
 * Checks what the ad services stand on when they start: saved values that survive a restart of the
 * world, a relay that passes on application pauses, and a start-up that takes effect once. Results
 * are read from the new world, the relay's object and the scripted ad network.
 */
#include "engine/input/application.h"
#include "services/ads_fixture.h"
#include "services/publisher/app_events.h"
#include "services/publisher/routine_runner.h"
#include "services/publisher/save.h"
#include "services/publisher/startup.h"

namespace sequora::publisher {
namespace {

class PublisherStartupTest : public AdsTest {};

TEST_F(PublisherStartupTest, EveryWriteOfTheServicesIsOnTheDiskAtOnce) {
    Save::SetInt("FIRST_OPEN", 1);
    Save::SetString("Installed", "yes");
    // Nothing is flushed by hand before the restart, so the values read below must have been
    // stored by the Set calls themselves.
    RestartWorld();
    EXPECT_TRUE(Save::HasKey("FIRST_OPEN"));
    EXPECT_EQ(Save::GetString("Installed", ""), "yes");
    EXPECT_EQ(Save::GetFloat("Missing", 2.5f), 2.5f);
}

TEST_F(PublisherStartupTest, TheRelayIsMadeByTheFirstSubscriptionAndOutlivesScenes) {
    EXPECT_EQ(engine::World::Current().FindObject("PublisherAppEvents"), nullptr);
    std::vector<bool> pauses;
    // The callback holds a reference to pauses, which is declared first and so outlives the
    // subscription.
    const engine::Subscription listening =
        AppEvents::OnPause().Subscribe([&](bool isPaused) { pauses.push_back(isPaused); });
    ASSERT_NE(engine::World::Current().FindObject("PublisherAppEvents"), nullptr);
    RunFrames();
    engine::Application::OnPause.Raise(true);
    engine::Application::OnPause.Raise(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(PublisherStartupTest, StartUpReadsTheSettingsAndStartsTheAdsOnce) {
    Startup::OnLoad();
    // The repeated call must change nothing, which the single banner creation below confirms.
    Startup::OnLoad();
    RunFor(6);
    EXPECT_EQ(Network().Key, ShippedSettings().Mediation.SdkKey);
    EXPECT_TRUE(Ads::IsAdReady(AdType::Rewarded));
    EXPECT_EQ(Network().BannerCreations, 1);
    // The connectivity address ships empty: nothing is sent.
    EXPECT_TRUE(static_cast<ScriptedHttp&>(platform::Http::Current()).Sent.empty());
}

} // namespace
} // namespace sequora::publisher
