/*
 * Drives the desktop ad network and store through the forms they show, finding objects by name and
 * clicking their buttons. The ad test follows one rewarded ad through start, load, countdown and
 * close while it records the events raised. The store test cancels one purchase and completes
 * another, then moves the calendar forward until the subscription ends.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/calendar.h"
#include "engine/core/time.h"
#include "platform/desktop/desktop_ad_network.h"
#include "platform/desktop/desktop_store.h"
#include "support/world_test.h"
#include "ui/desktop/desktop_looks_kit.h"

namespace platform {
namespace {

class DesktopFormsTest : public WorldTest {
protected:
    // Gives null when no object has the name; the store test relies on this to see that its form
    // is gone.
    static engine::Object* Find(std::string_view name) { return engine::World::Current().FindObject(name); }
    // The object has to exist and carry a Button, as neither is checked here.
    static void Tap(std::string_view name) { Find(name)->Get<engine::Button>()->Click(); }
};

TEST_F(DesktopFormsTest, ARewardedCardCountsDownPaysAndGivesTheGameBack) {
    AdNetwork& network = engine::World::Install<AdNetwork>(std::make_unique<DesktopAdNetwork>(
        DesktopAdSettings{.StartSeconds = 0.5f, .LoadSeconds = 1, .InterstitialSeconds = 3, .RewardedSeconds = 5},
        std::make_shared<sequora::KitDesktopLooks>()));
    std::vector<std::string> heard;
    // Makes a handler that appends its own copy of the word to the shared list, so the list shows
    // the order of the events.
    const auto hear = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };
    auto started = network.OnStarted.Subscribe(hear("started"));
    auto loaded = network.OnLoaded.Subscribe(hear("loaded"));
    auto rewarded = network.OnRewardReceived.Subscribe(hear("rewarded"));
    auto hidden = network.OnHidden.Subscribe(hear("hidden"));
    const auto frames = [&](float seconds) { RunFor(seconds); };
    network.Start("key");
    // The waits run just past the settings: 0.6 s for a start of 0.5, then 1.1 s for a load of 1.
    frames(0.6f);
    network.Load(AdFormat::Rewarded, "unit");
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "unit"));
    frames(1.1f);
    ASSERT_TRUE(network.IsReady(AdFormat::Rewarded, "unit"));

    network.Show(AdFormat::Rewarded, "unit", "FreeMoney");
    // The game's time stands still while the card is up, yet the card's countdown has to go on.
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_FALSE(Find("AdClose")->IsActive());
    // After 4.5 of 5 seconds, the 0.5 s left reads as 1 s, so the text rounds up. Another 0.6 s
    // makes 5.1, and the close button appears.
    frames(4.5f);
    EXPECT_EQ(Find("AdCountdown")->Get<engine::Text>()->GetText(), "You can close it in 1 s");
    frames(0.6f);
    EXPECT_TRUE(Find("AdClose")->IsActive());
    Tap("AdClose");
    frames(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "loaded", "rewarded", "hidden"}));
    EXPECT_EQ(engine::Time::Scale(), 1);
    // One load serves one show, so the unit has to be loaded again.
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(DesktopFormsTest, TheStoreAsksAndASubscriptionRunsOutByTheCalendar) {
    Store& store =
        engine::World::Install<Store>(std::make_unique<DesktopStore>(std::make_shared<sequora::KitDesktopLooks>()));
    std::vector<PurchaseResult> answers;
    // Runs one purchase up to its answer. The frame after Purchase lets the form appear before its
    // price is read and its button clicked.
    const auto ask = [&](const Product& product, std::string_view button) {
        store.Purchase(product, [&](PurchaseResult result) { answers.push_back(result); });
        RunFrames();
        EXPECT_EQ(Find("StorePrice")->Get<engine::Text>()->GetText(), "$5");
        const std::size_t before = answers.size();
        Tap(button);
        // The answer comes in the next frame.
        EXPECT_EQ(answers.size(), before);
        RunFrames();
        EXPECT_EQ(answers.size(), before + 1);
    };
    const Product subscription{.Id = "Subscription", .Title = "Premium", .Price = 5, .SubscriptionDays = 7};
    ask(subscription, "StoreCancel");
    EXPECT_EQ(answers, std::vector{PurchaseResult::Cancelled});
    EXPECT_FALSE(store.IsSubscriptionActive("Subscription"));

    ask(subscription, "StoreBuy");
    EXPECT_EQ(answers.back(), PurchaseResult::Purchased);
    EXPECT_TRUE(store.IsSubscriptionActive("Subscription"));
    RunFrames();
    EXPECT_EQ(Find("StoreConfirmation"), nullptr);

    // Six days in, the seven-day subscription still holds. The next step counts from the moved
    // clock, so it stands at day eight and the subscription has run out.
    engine::Calendar::Replace(engine::Calendar::UtcNow().AddDays(6));
    EXPECT_TRUE(store.IsSubscriptionActive("Subscription"));
    engine::Calendar::Replace(engine::Calendar::UtcNow().AddDays(2));
    EXPECT_FALSE(store.IsSubscriptionActive("Subscription"));
}

} // namespace
} // namespace platform
