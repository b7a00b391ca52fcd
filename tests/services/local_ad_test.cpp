/*
 * Checks which game LocalAd picks at each show, how its countdown runs, where its poster leads and
 * what happens when there is nothing to show. A test puts its own games into the settings with
 * UseGames before the first Show, then reads the ad's named objects, the hide event or the links
 * opened. A test that restarts the world installs the scripted services and the settings again
 * before it goes on.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/storage/settings.h"
#include "services/ads_fixture.h"
#include "services/publisher/local_ad.h"
#include "support/recorder.h"

namespace sequora::publisher {
namespace {

class LocalAdTest : public AdsTest {
protected:
    static LocalAd::Ads Game(std::string identifier, std::string sprite = "ads/poster_wide") {
        return {.HorizontalSprite = sprite, .VerticalSprite = sprite, .ApplicationIdentifier = std::move(identifier)};
    }
    static void UseGames(std::vector<LocalAd::Ads> games, std::string prefix = "https://store.example/app?id=") {
        // The block time of 6 is what gives the countdown test its six readings, 5 down to 0.
        engine::OverrideSettings<LocalAd::Settings>(
            "services/local_ad",
            {.BlockAdTimeMax = 6, .StorePagePrefix = std::move(prefix), .Games = std::move(games)});
    }
    static LocalAd& Ad() { return *engine::World::Current().FindObject("LocalAd")->Get<LocalAd>(); }
    static bool IsUp() { return engine::World::Current().FindObject("LocalAdOverlay")->IsActive(); }
};

TEST_F(LocalAdTest, EachShowMovesOnToTheNextUsableGame) {
    UseGames({Game("one"), Game(""), Game("three"), Game("four", "")});
    std::vector<int> shown;
    for (int show = 0; show < 4; ++show) {
        LocalAd::Show();
        shown.push_back(Ad().Index());
        Ad().Hide();
    }
    // The ad moves on before it shows, so the first index is not 0. It skips 1, which has no
    // identifier, and shows 2; then it skips 3, which has no sprite, and wraps round to 0.
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 2, 0}));

    RestartWorld();
    InstallScriptedServices();
    UseGames({Game("a"), Game("b"), Game("c")});
    shown.clear();
    for (int show = 0; show < 4; ++show) {
        LocalAd::Show();
        shown.push_back(Ad().Index());
        Ad().Hide();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(LocalAdTest, WithNoUsableGameItClosesAtOnce) {
    // Two ways to have nothing usable: an empty list, and a list in which each game lacks either
    // its identifier or its sprite.
    for (const auto& games : {std::vector<LocalAd::Ads>{}, std::vector{Game(""), Game("x", "")}}) {
        RestartWorld();
        InstallScriptedServices();
        UseGames(games);
        Recorder<> hidden(LocalAd::OnHide);
        LocalAd::Show();
        // The hide event comes even though no ad went up, so code that waits for the ad to close
        // can go on.
        EXPECT_EQ(hidden.Count(), 1);
        EXPECT_FALSE(IsUp());
        TakeErrors();
    }
}

TEST_F(LocalAdTest, TheCountdownRunsOnRealTimeWhileTheGameIsStill) {
    UseGames({Game("one")});
    engine::Time::SetScale(0);
    LocalAd::Show();
    const auto timer = [] { return engine::World::Current().FindObject("LocalAdTimer")->Get<engine::Text>(); };
    std::vector<std::string> read;
    for (int second = 0; second < 6; ++second) {
        // Reads in the middle of each second, half a second away from the changes: "5" at 0.5 s
        // and "0" at 5.5 s. The loop ends at 6 s, when the close button has taken the timer's
        // place.
        RunFor(0.5f);
        read.emplace_back(timer()->GetText());
        RunFor(0.5f);
    }
    EXPECT_EQ(read, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(engine::World::Current().FindObject("LocalAdClose")->IsActive());
    EXPECT_FALSE(timer()->Owner().IsActive());
}

TEST_F(LocalAdTest, ThePosterOpensTheStorePageAndLeavesTheAdUp) {
    UseGames({Game("com.example.game")});
    LocalAd::Show();
    Tap("LocalAdPoster");
    EXPECT_EQ(static_cast<ScriptedLinkOpener&>(platform::LinkOpener::Current()).Opened,
              std::vector<std::string>{"https://store.example/app?id=com.example.game"});
    EXPECT_TRUE(IsUp());

    // With no store page configured the poster leads nowhere.
    RestartWorld();
    InstallScriptedServices();
    UseGames({Game("com.example.game")}, "");
    LocalAd::Show();
    Tap("LocalAdPoster");
    EXPECT_TRUE(static_cast<ScriptedLinkOpener&>(platform::LinkOpener::Current()).Opened.empty());
}

} // namespace
} // namespace sequora::publisher
