#include "engine/core/random.h"
#include "engine/physics/geometry.h"

#include <gtest/gtest.h>

namespace engine::geometry {
namespace {

Vec3 Somewhere(RandomSource& random, float reach) {
    return {random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
}

Quat Turned(RandomSource& random) {
    return glm::normalize(Quat(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)));
}

Box SomeBox(RandomSource& random, float reach, float largest) {
    return {Somewhere(random, reach),
            Turned(random),
            {random.Range(0.05f, largest), random.Range(0.05f, largest), random.Range(0.05f, largest)}};
}

// Bones in zones: short capsules, most of them deep inside a large box or beside another capsule, some grazing
// its faces, far from the origin as the level is.
TEST(Geometry, ACapsuleOverlapsExactlyWhereItsGapIsBelowNaught) {
    RandomSource random(7);
    const Vec3 far(180, 2, -140);
    int overlapping = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const Vec3 from = far + Somewhere(random, 2);
        const Capsule capsule{from, from + Somewhere(random, 0.6f), random.Range(0.02f, 0.3f)};
        Box box = SomeBox(random, 1, 3);
        box.Center += far;
        const Capsule other{far + Somewhere(random, 1), far + Somewhere(random, 1), random.Range(0.02f, 0.5f)};
        for (const Convex& piece : {Convex(box), Convex(other)}) {
            const bool isExpected = GapBetween(capsule, piece).Distance < 0;
            overlapping += isExpected;
            ASSERT_EQ(Overlap(capsule, piece), isExpected) << "trial " << trial;
            ASSERT_EQ(Overlap(piece, capsule), isExpected) << "trial " << trial;
        }
    }
    EXPECT_GT(overlapping, 5000) << "the trials cover both answers";
    EXPECT_LT(overlapping, 35000);
}

TEST(Geometry, BoxesOverlapWhenOneHoldsTheOthersCentreOrTheyCross) {
    const Quat turned = glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0));
    const Box zone{{0, 0, 0}, Quat(1, 0, 0, 0), {5, 2, 5}};
    struct Case {
        Box Other;
        bool Overlaps;
    };
    const Case cases[] = {
        {{{1, 0, 1}, turned, {0.2f, 0.2f, 0.2f}}, true}, // a small box deep inside
        {{{0, 0, 0}, turned, {9, 9, 9}}, true},          // one that swallows the zone
        {{{5.5f, 0, 0}, turned, {1, 1, 1}}, true},       // across a face, its centre outside
        {{{7.5f, 0, 0}, turned, {2, 1, 2}}, true},       // a turned corner reaching in
        {{{7.5f, 0, 0}, Quat(1, 0, 0, 0), {1.4f, 1, 1}}, false},
        {{{0, 3.01f, 0}, turned, {1, 1, 1}}, false}, // just above
        {{{9, 0, 9}, turned, {1, 1, 1}}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Overlap(zone, test.Other), test.Overlaps) << test.Other.Center.x << " " << test.Other.Center.z;
        EXPECT_EQ(Overlap(test.Other, zone), test.Overlaps) << test.Other.Center.x << " " << test.Other.Center.z;
    }
}

} // namespace
} // namespace engine::geometry
