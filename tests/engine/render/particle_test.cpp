/*
 * Runs particle systems through game time and compares their live counts with burst plus rate
 * times time, less those past their lifetime. Fixed lifetimes keep the sums predictable where a
 * count depends on expiry.
 */
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "support/world_test.h"

namespace engine {
namespace {

using ParticleTest = WorldTest;

TEST_F(ParticleTest, ARoundBurstsEmitsAtItsRateAndLivesOutAfterItEnds) {
    ParticleSystem& sparks =
        Make<ParticleSystem>(ParticleLook{.Duration = 1, .RatePerSecond = 20, .Burst = 10, .Lifetime = {0.5f, 0.5f}});
    EXPECT_EQ(sparks.Count(), 10);
    // 10 from the burst and 20 * 0.25 = 5 since make 15; one either way allows for frame steps.
    RunFor(0.25f);
    EXPECT_NEAR(sparks.Count(), 15, 1);
    RunFor(0.5f);
    EXPECT_NEAR(sparks.Count(), 10, 1) << "the burst has died, and each has lived half a second";
    // This brings the time to 1.1 s, past the Duration of 1. The last particles were born near 1.0
    // and die near 1.5, before the final check at 1.6.
    RunFor(0.35f);
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_TRUE(sparks.IsAlive());
    RunFor(0.5f);
    EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(ParticleTest, ALoopBurstsEveryRoundUpToItsLimitAndStopsOnRequest) {
    ParticleSystem& mist = Make<ParticleSystem>(ParticleLook{
        .Duration = 0.5f, .IsLooping = true, .RatePerSecond = 0, .Burst = 7, .MaxParticles = 30, .Lifetime = {10, 10}});
    // Bursts at 0, 0.5 and 1.0 s give 3 * 7 = 21. By 3.1 s there would be 49, so the limit of 30
    // holds; none dies within its 10 s.
    RunFor(1.1f);
    EXPECT_EQ(mist.Count(), 21);
    RunFor(2);
    EXPECT_EQ(mist.Count(), 30);
    mist.Stop();
    RunFor(1);
    EXPECT_EQ(mist.Count(), 30) << "stopping lets them live";
    mist.Stop(true);
    EXPECT_EQ(mist.Count(), 0);
}

TEST_F(ParticleTest, PausedGameTimeHoldsThemUnlessTheyRunOnRealTime) {
    const ParticleLook look{.RatePerSecond = 30, .Lifetime = {0.2f, 0.2f}};
    ParticleSystem& held = Make<ParticleSystem>(look);
    ParticleLook realTime = look;
    realTime.UsesRealTime = true;
    ParticleSystem& running = Make<ParticleSystem>(realTime);
    RunFor(0.5f);
    const int heldCount = held.Count();
    // Both systems have played alike until now, so only UsesRealTime can account for a difference.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(held.Count(), heldCount);
    EXPECT_FALSE(running.IsEmitting());
    EXPECT_EQ(running.Count(), 0);
}

TEST_F(ParticleTest, OneThatWaitsToBePlayedEmitsNothingAndDisablingClearsIt) {
    ParticleSystem& effect = Make<ParticleSystem>(ParticleLook{.PlaysOnEnable = false, .Burst = 5});
    RunFor(0.5f);
    EXPECT_FALSE(effect.IsAlive());
    effect.Play();
    EXPECT_EQ(effect.Count(), 5);
    effect.Owner().SetActive(false);
    EXPECT_FALSE(effect.IsAlive());
    effect.Owner().SetActive(true);
    EXPECT_FALSE(effect.IsAlive()) << "it waits again";
}

} // namespace
} // namespace engine
