/*
 * Checks the core value types and helpers: rotations, seeded random draws, key curves, enum names,
 * text formatting and calendar time. The cases that need no frames are plain tests on values built
 * in place. The calendar case runs on the world fixture instead, because a replaced time moves on
 * only as frames pass.
 */
#include "engine/core/calendar.h"
#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "support/world_test.h"

#include <set>

namespace engine {
namespace {

TEST(Space, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * axis::Forward, IsNear(axis::Right, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * axis::Forward, IsNear(-axis::Up, 1e-5f));
    // Roll comes first and yaw last.
    EXPECT_THAT(FromEuler({90, 90, 90}) * axis::Right, IsNear(axis::Right, 1e-5f));
    EXPECT_NEAR(SignedAngle(axis::Forward, axis::Right, axis::Up), 90, 1e-3f);
}

TEST(Space, EulerAnglesReadBackWithinAFullTurn) {
    // Each pair holds the angles written and the angles read back, so -10 returns as 350 and 360
    // as 0. At a pitch of exactly 90, yaw and roll turn about the same axis; the whole turn of 40
    // must then come back as yaw, with roll 0.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -90, 0}, {350, 270, 0}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read, 0.01f));
}

TEST(Space, LookRotationFacesAnyDirection) {
    for (const Vec3& direction : {Vec3(1, 2, -3), axis::Up, -axis::Up, -axis::Forward})
        EXPECT_THAT(LookRotation(direction) * axis::Forward, IsNear(Normalized(direction), 1e-5f));
    // A zero vector has no direction to normalise, and must give the rotation that leaves Forward
    // exactly as it was.
    EXPECT_EQ(LookRotation(Vec3(0)) * axis::Forward, axis::Forward);
}

TEST(RandomSource, WholeDrawsExcludeTheTopAndAnEmptyRangeGivesItsMinimum) {
    RandomSource random(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(random.Range(-2, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range gives its first argument, 5, not the lower number.
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_EQ(RandomSource(3).Next(), RandomSource(3).Next());
    EXPECT_NE(RandomSource(3).Next(), RandomSource(4).Next());
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve{{{0, 0}, {0.1f, 1}, {0.5f, 1}, {1, 0}}};
    for (const Vec2& key : curve.Keys) EXPECT_FLOAT_EQ(curve.Evaluate(key.x), key.y);
    // Equality with its own clamped value means the curve stays within 0 and 1. The flat stretch
    // between the keys at 0.1 and 0.5 is where smoothing could bulge above 1, and x also runs past
    // both end keys.
    for (float x = -1; x < 2; x += 0.01f) EXPECT_FLOAT_EQ(curve.Evaluate(x), Clamp01(curve.Evaluate(x)));
}

enum class Shelf { Tools, Weapons = 83 };

enum class Mood : signed char { Unknown = -1, Calm, Angry = 99 };

TEST(EnumNames, RoundTripEveryNamedValueAndNothingElse) {
    EXPECT_EQ(EnumName(Shelf::Weapons), "Weapons");
    // 5 lies in the gap between the named values 0 and 83.
    EXPECT_EQ(EnumName(static_cast<Shelf>(5)), "");
    EXPECT_EQ(ParseEnum<Shelf>("Weapons"), Shelf::Weapons);
    EXPECT_EQ(ParseEnum<Shelf>("Shelf::Tools"), std::nullopt);
    EXPECT_EQ(ParseEnum<Shelf>(""), std::nullopt);
    EXPECT_THAT(EnumValues<Mood>, testing::ElementsAre(Mood::Unknown, Mood::Calm, Mood::Angry));
    EXPECT_EQ(EnumName(Mood::Unknown), "Unknown");
    EXPECT_EQ(EnumCount<Shelf>, 2);
}

TEST(Format, FillsPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(Format("{1}_{0}_{1} {2} {x} {", Shelf::Weapons, 2.5f), "2.5_Weapons_2.5 {2} {x} {");
    // A value that rounds to zero must lose its minus sign too.
    EXPECT_EQ(ToText(-0.4, 0), "0");
    EXPECT_EQ(ToText(36.75, 1), "36.8");
}

using CalendarTest = WorldTest;

TEST_F(CalendarTest, AReplacedCalendarRunsWithTheFrames) {
    // 2028 is a leap year: 2.5 seconds on from here is 00:00:01.5 on 29 February, and the text
    // drops the half second.
    Calendar::Replace(DateTime::Parse("2028-02-28T23:59:59"));
    RunFor(2.5f);
    EXPECT_EQ(Calendar::Now().ToString(), "2028-02-29T00:00:01");
    EXPECT_EQ(DateTime::Parse("1970-01-02")->ToUnix(), DateTime::SecondsPerDay);
    EXPECT_FALSE(DateTime::Parse("2027-01-15T25:00:00"));
}

} // namespace
} // namespace engine
