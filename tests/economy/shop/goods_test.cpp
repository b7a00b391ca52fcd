/*
 * Checks the shop's price rules, the card strip's layout and the loaded goods settings. The price
 * and strip tests call plain functions on values built in place, so each expectation can be worked
 * out by hand. The last test reads the loaded settings and ties their first tool to what the
 * tutorial relies on.
 */
#include "economy/shop/good_data.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_prices.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using engine::Vec2;

TEST(ShopPrices, ASoftPriceEndsInFourOrNineAndAHardPriceStays) {
    // A round hundred drops by one, 101 and 3 rise to the next 4, and zero becomes 4 instead of
    // going negative.
    for (const auto& [listed, actual] : {std::pair(100, 99), {101, 104}, {3, 4}, {0, 4}, {500, 499}, {1100, 1099}})
        EXPECT_EQ(ActualPrice(CurrencyData::Soft(listed)).Amount, actual) << listed;
    EXPECT_EQ(ActualPrice(CurrencyData::Hard(25)), CurrencyData::Hard(25));
    EXPECT_EQ(PriceText(CurrencyData::Soft(249)), "249 $");
    EXPECT_EQ(PriceText(CurrencyData::Hard(25)), "25");
}

TEST(ShopPrices, ALevelBeyondTheTableCostsItsNearestEntry) {
    UpgradeData upgrade;
    EXPECT_EQ(upgrade.GetPriceForLevel(3), CurrencyData::Soft(9999));
    // Ten entries run from 100 to 1000 for levels 0 to 9, so level -1 is held to 100 and level 25
    // to 1000.
    for (int level = 0; level < 10; ++level) upgrade.UpgradePrices.push_back(CurrencyData::Soft(100 * (level + 1)));
    EXPECT_EQ(upgrade.GetPriceForLevel(-1).Amount, 100);
    EXPECT_EQ(upgrade.GetPriceForLevel(25).Amount, 1000);
    const UpgradeParameterData shortList{.Name = "Range", .Values = {1, 2}};
    EXPECT_EQ(shortList.ValueAt(-1), 1);
    EXPECT_EQ(shortList.ValueAt(7), 2);
}

TEST(ShopStrip, BigAndDefaultCardsStandInARowAndSmallOnesStackInPairs) {
    const ShopPanelSettings settings{.Sizes = {Vec2{300, 330}, Vec2{400, 690}, Vec2{425, 727}},
                                     .StartOffset = 100,
                                     .FinishOffset = 100,
                                     .BetweenOffset = 10,
                                     .HeightOffsetBetweenSmall = 100};
    using enum ShopPanelSizes;
    // Centres follow from half widths and gaps: 100 + 212.5 = 312.5, then 312.5 + 212.5 + 10 + 200
    // = 735. A small card stands 330 / 2 + 100 = 265 off the middle line.
    const StripLayout mixed = LayOutStrip({Big, Default, Small, Small, Default}, settings);
    EXPECT_EQ(mixed.Positions, (std::vector<Vec2>{{312.5f, 0}, {735, 0}, {1095, 265}, {1095, -265}, {1495, 0}}));
    EXPECT_EQ(mixed.Width, 1995);

    const StripLayout pairLast = LayOutStrip({Default, Small, Small}, settings);
    EXPECT_EQ(pairLast.Positions.back().x, pairLast.Positions[1].x);
    EXPECT_EQ(pairLast.Width, pairLast.Positions.back().x + 300 + 100);
    EXPECT_EQ(LayOutStrip({}, settings).Width, 0);
}

class GoodsSettingsTest : public SaveTest {};

TEST_F(GoodsSettingsTest, TheTutorialUpgradesTheBasicScannerForAtMostItsStake) {
    const GoodsSettings& settings = GoodsSettings::Load();
    const ShopGoodsList& tools = settings.ToolsShop;
    ASSERT_FALSE(tools.Categories.empty());
    EXPECT_EQ(tools.Categories.front().Category, ShopCategories::Scanners);
    const GoodData& first = settings.Get(tools.Goods.front());
    EXPECT_EQ(first.Category, ShopCategories::Scanners);
    EXPECT_EQ(first.Good.ModelNumber, 0);
    EXPECT_LE(first.Upgrade.GetPriceForLevel(0).Amount, 1100);
}

} // namespace
} // namespace sequora
