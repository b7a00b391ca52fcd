/*
 * Checks stateless helpers for prices, times, checksums, angles and row layout against worked
 * values. Only the check of an angle range needs objects in the world, as it takes their
 * positions.
 */
#include "foundation/global_functions.h"
#include "support/world_test.h"

namespace sequora {
namespace {

using namespace GlobalFunctions;
using engine::Object;
using testing::ElementsAre;

using GlobalFunctionsTest = WorldTest;

TEST_F(GlobalFunctionsTest, PricesEndInFourOrNine) {
    // The pairs fit rounding up to a multiple of 5 and taking 1 off, with 4 as the floor: 20.5
    // gives 25 - 1 = 24, and 0 gives 4, not -1.
    for (const auto& [price, rounded] : {std::pair(20.0f, 19), {20.5f, 24}, {23, 24}, {3, 4}, {0, 4}, {-9, 4}})
        EXPECT_EQ(GetRoundedPrice5Minus1(price), rounded) << price;
}

TEST_F(GlobalFunctionsTest, TimesAreSpelledWithAtLeastTwoDigits) {
    // Hours do not wrap into days: 360000 / 3600 = 100.
    for (const auto& [seconds, text] :
         {std::pair(-5, "00:00:00"), {3599, "00:59:59"}, {3661, "01:01:01"}, {360000, "100:00:00"}})
        EXPECT_EQ(GetFormattedTimeStringHHMMSS(seconds), text);
}

TEST_F(GlobalFunctionsTest, TheChecksumIsTheStandardOne) {
    EXPECT_EQ(CRC32("123456789"), 0xCBF43926u);
    EXPECT_EQ(CRC32("abc") % 100000, 68578u);
    EXPECT_EQ(GetPseudoName(""), "Player ???");
    EXPECT_EQ(GetPseudoName("abc"), "Player #68578");
    // A short remainder is padded to five digits.
    EXPECT_EQ(GetPseudoName("id188"), "Player #00951");
}

TEST_F(GlobalFunctionsTest, AnglesAreTakenFromAboveAndGoAllTheWayRound) {
    // The heights 5 and -2 must not affect the angle.
    EXPECT_NEAR(GetAngleYBetweenVectors({0, 5, 1}, {1, -2, 0}), 90, 0.01f);
    EXPECT_NEAR(GetAngleYBetweenVectors({1, 0, 0}, {0, 0, 1}), 270, 0.01f);
    // A vertical vector has no direction seen from above, so the result is 0.
    EXPECT_EQ(GetAngleYBetweenVectors({0, 1, 0}, {1, 0, 0}), 0);

    Object& target = Object::Create("Target");
    Object& viewer = Object::Create("Viewer");
    viewer.SetPosition({0, 2, -3});
    EXPECT_TRUE(CheckAngle(viewer, target, {170, 190}));
    viewer.SetPosition({-3, 2, 0});
    EXPECT_FALSE(CheckAngle(viewer, target, {170, 190}));
}

TEST_F(GlobalFunctionsTest, ARowIsCentred) {
    EXPECT_THAT(GetXPositions(3, 2), ElementsAre(-2, 0, 2));
    EXPECT_THAT(GetXPositions(2, 5), ElementsAre(-2.5f, 2.5f));
}

} // namespace
} // namespace sequora
