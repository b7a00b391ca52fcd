/*
 * Checks when a bribe pays: the first collection uses up the free one, and later ones pay only
 * once a rewarded ad has been watched to its end.
 */
#include "monetization/monetization_fixture.h"
#include "npc/baggage/bribe_money_collectable.h"

namespace sequora {
namespace {

using platform::AdFormat;

class BribeTest : public MonetizationTest {
protected:
    static int Money() { return SaveSystem::Resources().Money(); }
};

TEST_F(BribeTest, TheFirstBribeOfAGamePaysAtOnceAndEveryLaterOneOnlyForAWatchedAd) {
    BribeMoneyCollectable& bribe = Built("Bribe", BribeMoneyCollectable::Build);
    RunFrames();
    int taken = 0;
    const engine::Subscription counting =
        BribeMoneyCollectable::OnCollectBribe.Subscribe([&taken](BribeMoneyCollectable&) { ++taken; });
    const int money = Money();
    bribe.SetAmount(0);
    bribe.Collect();
    EXPECT_TRUE(Data().IsFreeBribeCollected) << "a bribe of nothing is the free one all the same";

    bribe.SetAmount(300);
    bribe.Collect();
    // Both collections have been announced, but the 300 arrives only after the ad has run.
    EXPECT_EQ(taken, 2) << "taken at once, before the ad";
    EXPECT_EQ(Money(), money);
    RunFor(1.5f);
    EXPECT_EQ(Money(), money + 300);

    // An ad closed early still uses up the bribe: it counts as taken and the money stays as it
    // was.
    Network().Modes[AdFormat::Rewarded] = Mode::ClosedEarly;
    bribe.SetAmount(200);
    bribe.Collect();
    RunFor(2);
    EXPECT_EQ(Money(), money + 300);
    EXPECT_EQ(taken, 3) << "gone without paying";
    EXPECT_TRUE(Data().DayResult.Profits.empty());
}

} // namespace
} // namespace sequora
