/*
 * Checks how the player's view turns by swipes, direct input and timed looks. Swipes go through
 * the touch pad and the frame loop, while the bound for the rotate event is probed by calling the
 * look input itself. The player starts at yaw 0, so absolute angles can be compared.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "foundation/settings/settings.h"
#include "player/movement/control_settings.h"
#include "player/player_test.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using namespace engine;

using Look = PlayerTest;

TEST_F(Look, ASwipeAcrossTheLookPadTurnsTheBodyAndUpTiltsTheCameraUp) {
    Swipe({120, 0}, 6);
    EXPECT_GT(DeltaAngle(0, Character().Yaw()), 10) << "a swipe to the right turns right";
    EXPECT_FLOAT_EQ(Character().Pitch(), 0);
    Swipe({0, 60}, 3);
    EXPECT_LT(Character().Pitch(), -5) << "a swipe upwards looks up, which is a negative pitch";
    EXPECT_NEAR(Player().Owner().Euler().x, 0, 0.01f) << "the body stays upright";
}

TEST_F(Look, ASwipeCountsOnceThoughTheFingerRestsAfterIt) {
    Swipe({30, 0});
    const float once = DeltaAngle(0, Character().Yaw());
    // The 30 pixels cancel out in the check below, which leaves an expected turn of
    // Sensitivity().x / ScaleFactor degrees.
    const float degreesPerPixel = LookInput().Sensitivity().x / (30 * Canvas::ScaleFactor());
    EXPECT_NEAR(once, 30 * degreesPerPixel, 0.01f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(DeltaAngle(0, Character().Yaw()), once);
}

TEST_F(Look, TheViewNeverTipsPastEightyDegrees) {
    for (int swipe = 0; swipe < 6; ++swipe) Swipe({0, 200}, 8);
    EXPECT_FLOAT_EQ(Character().Pitch(), -80);
    for (int swipe = 0; swipe < 12; ++swipe) Swipe({0, -200}, 8);
    EXPECT_FLOAT_EQ(Character().Pitch(), 80);
}

TEST_F(Look, OnlyATurnOfMoreThanAFlickCounts) {
    Recorder turns(FirstPersonCharacterLookInput::OnRotate);
    const float sensitivity = LookInput().Sensitivity().x;
    // Dividing by the sensitivity makes the turn itself 3.1, whose square is 9.61; 3.2 gives
    // 10.24, so the bound lies on the squared length between them.
    LookInput().MobileInput({3.1f / sensitivity, 0});
    EXPECT_EQ(turns.Count(), 0) << "9.6 is no turn";
    LookInput().MobileInput({3.2f / sensitivity, 0});
    EXPECT_EQ(turns.Count(), 1) << "10.2 is";
    LookInput().MobileInput({1, 0});
    EXPECT_EQ(turns.Count(), 2) << "the widest swipe is always a turn";
}

TEST_F(Look, TheSensitivityLevelScalesTheTurnFromTheFirstLoad) {
    struct Case {
        int Level;
        float Factor;
    };
    // The factor is 0.4 + 0.12 * level: level 3 gives 0.4 + 0.36 = 0.76, and level 5 leaves the
    // turn unscaled.
    for (const Case& level : {Case{0, 0.4f}, Case{3, 0.76f}, Case{5, 1}, Case{10, 1.6f}})
        EXPECT_NEAR(FirstPersonCharacterLookInput::SensitivityOf(level.Level), level.Factor, 1e-6f) << level.Level;

    // A saved level holds from the start, not only once the pause menu has been left.
    Settings::Instance()->UpdateSensitivty(10);
    PublishSave();
    EXPECT_NEAR(LookInput().Sensitivity().x, ControlSettings::Load().MobileMouseSensitivity.x * 1.6f, 1e-4f);
}

TEST_F(Look, NoLookWhileTimeStandsStill) {
    Time::SetScale(0);
    RunFrames();
    Swipe({120, 0}, 4);
    Time::SetScale(1);
    // Frames with the clock running again would show a swipe that had been stored up instead of
    // dropped.
    RunFrames();
    EXPECT_FLOAT_EQ(Character().Yaw(), 0);
}

TEST_F(Look, ALookAtTurnsToATargetThatMovesAndEndsWhenItGoes) {
    Object& target = Object::Create("Target");
    target.SetPosition({-5, 1.62f, 0});
    Controller().LookAt(target, 0.5f);
    RunFor(0.25f);
    // The look is half over. From the origin, (-5, -5) lies at yaw 225, and a rise from 1.62 to 4
    // over 7.07 of ground is about 18.6 degrees.
    target.SetPosition({-5, 4, -5});
    RunFor(0.3f);
    EXPECT_NEAR(DeltaAngle(Character().Yaw(), 225), 0, 1);
    EXPECT_LT(Character().Pitch(), -10) << "it looks up at the target";
    EXPECT_NEAR(Eye().LocalEuler().x, 0, 0.01f) << "the pitch is the camera parent's alone, not twice over";
    EXPECT_NEAR(DeltaAngle(0, Eye().Euler().x), Character().Pitch(), 0.1f);

    // With no time left the turn is made at once; and a target that goes ends the look.
    target.SetPosition({5, 1.62f, 0});
    Controller().LookAt(target, 0);
    RunFrames();
    EXPECT_NEAR(DeltaAngle(Character().Yaw(), 90), 0, 0.5f);
    Controller().LookAt(target, 1);
    target.Destroy();
    // The look had a full second to run, so these frames fall within it and must pass without a
    // target.
    RunFor(0.2f);
}

} // namespace
} // namespace sequora
