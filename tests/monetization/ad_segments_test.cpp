/*
 * Checks how play statistics turn into ad settings: the interstitial cooldown for a given
 * playtime, the comparison behind a segment's condition, and the choice of a segment from a list.
 * The first three tests build their data in place, so their numbers do not depend on the game's
 * settings. The last one runs on the fixture's game and expects a load to announce the config of
 * the segment that the statistics select.
 */
#include "monetization/ad_segments.h"
#include "monetization/monetization_fixture.h"
#include "support/recorder.h"

namespace sequora {
namespace {

TEST(AdSegments, TheCooldownIsThatOfTheLastStepOfPlayAlreadyPassed) {
    const InterstitialCooldownPerPlaytimeSO cooldowns{
        .DefaultCooldown = 60, .Playtime = {600, 1800, 3600}, .Cooldown = {75, 90, 120}};
    // Each threshold is tried at its edge: 600 still gives the default 60, and only 601 moves on
    // to 75. Past the last threshold the last cooldown, 120, holds without limit.
    const std::vector<std::pair<int, int>> cases = {{0, 60},    {600, 60},  {601, 75},   {1800, 75},
                                                    {1801, 90}, {3600, 90}, {3601, 120}, {99999, 120}};
    for (const auto& [playtime, cooldown] : cases) EXPECT_EQ(cooldowns.GetCooldown(playtime), cooldown) << playtime;
}

TEST(AdSegments, EachComparisonHoldsOnlyOnItsSideOfTheValue) {
    using enum ComparsionTypes;
    // Whether 4, 5 and 6 pass against 5.
    const std::vector<std::pair<ComparsionTypes, std::array<bool, 3>>> cases = {{Less, {true, false, false}},
                                                                                {LessOrEqual, {true, true, false}},
                                                                                {Equal, {false, true, false}},
                                                                                {GreaterOrEqual, {false, true, true}},
                                                                                {Greater, {false, false, true}}};
    for (const auto& [comparison, results] : cases)
        for (int offset = 0; offset < 3; ++offset) {
            const AdBehaviourParameter parameter{.Comparsion = comparison, .Value = 5};
            EXPECT_EQ(parameter.IsComparsionSuccessful(4 + offset), results[static_cast<std::size_t>(offset)])
                << engine::EnumName(comparison) << " " << 4 + offset;
        }
    // A number that matches none of the comparisons above must fail, so a condition that carries
    // one fits nobody.
    EXPECT_FALSE(AdBehaviourParameter{.Comparsion = static_cast<ComparsionTypes>(9)}.IsComparsionSuccessful(0));
}

TEST(AdSegments, TheFirstSegmentThatFitsAfterTheFallbackIsPicked) {
    const auto segment = [](AdBehaviourSegmentTypes type, int minimumPurchases, int cooldown) {
        return AdBehaviourSettings{
            .Behaviour = {.Type = type,
                          .IAP = {.Comparsion = ComparsionTypes::GreaterOrEqual, .Value = minimumPurchases}},
            .Config = {.InterstitialCooldown = cooldown}};
    };
    // The fallback fits everyone, yet is only taken when no other does.
    const AdBehaviourList list{.Behaviours = {segment(AdBehaviourSegmentTypes::Default, 0, 1),
                                              segment(AdBehaviourSegmentTypes::IAP_NoRV, 1, 2),
                                              segment(AdBehaviourSegmentTypes::IAP_LargeRV, 1, 3)}};
    EXPECT_EQ(list.GetBehaviour({.IAP = 0}).Behaviour.Type, AdBehaviourSegmentTypes::Default);
    // Two purchases satisfy both segments after the fallback, and the earlier one wins, so the
    // order of the list is a priority.
    EXPECT_EQ(list.GetBehaviour({.IAP = 2}).Behaviour.Type, AdBehaviourSegmentTypes::IAP_NoRV);
}

class SegmentationTest : public MonetizationTest {};

TEST_F(SegmentationTest, EachLoadAnnouncesTheSegmentOfTheSavedStatisticsWithRewardedAdsCountedPerHour) {
    Built("SegmentationHandler", SegmentationHandler::Build);
    Recorder announced(SegmentationHandler::OnSetInterstitialConfig);
    AnalyticsData& analytics = Data().Analytics;
    analytics.Rewarded[RewardedPlacementTypes::Spray] = 6;
    analytics.Playtime = 3 * 3600 + 100;
    // Only whole hours count: 10900 seconds are 3 hours, which gives 6 / 3 = 2. Dividing by the
    // exact 3.03 hours and cutting the fraction would give 1.
    EXPECT_EQ(AdBehaviourData::From(Data()).Rewarded, 2);
    // Below two hours, over one.
    analytics.Playtime = 2 * 3600 - 1;
    EXPECT_EQ(AdBehaviourData::From(Data()).Rewarded, 6);

    Load();
    ASSERT_EQ(announced.Count(), 1);
    const AdBehaviourList& list = AdBehaviourList::Load();
    // The expected value goes through the same lookup on the loaded list, so retuning the segments
    // does not break the test.
    EXPECT_EQ(std::get<0>(announced.Calls.back()).InterstitialCooldown,
              list.GetBehaviour(AdBehaviourData::From(Data())).Config.InterstitialCooldown);
}

} // namespace
} // namespace sequora
