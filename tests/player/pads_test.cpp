/*
 * Checks how a touch pad turns a finger's place into a direction in its fixed, dynamic and swipe
 * modes. Each test builds its own pad, then presses, drags and lifts one finger at chosen screen
 * points. With a radius of 100 pixels, expected values are simply offsets divided by 100.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "player/controls/joystick.h"
#include "support/canvas_test.h"

namespace sequora {
namespace {

using namespace engine;

/// A pad whose area is the left half of the screen, with a background of radius 100 resting at (300, 300).
class Pads : public CanvasTest {
protected:
    VariableJoystick& MakePad(JoystickType type, float deadZone = 0) {
        Object& area = Rect::Create(_root, "Pad", {.AnchorMin = {0, 0}, .AnchorMax = {0.5f, 1}}).Owner();
        area.Add<Image>("", Color::White().WithAlpha(0));
        // Anchors are fractions of the area, here 640 by 720, so the centre comes to (300, 300)
        // with no offset of its own.
        Object& background =
            Rect::Create(area, "Background", box::Around({300.0f / 640, 300.0f / 720}, {}, Vec2(200))).Owner();
        Object& handle = Rect::Create(background, "Handle", box::Around(anchor::Center, {}, Vec2(50))).Owner();
        VariableJoystick& pad =
            VariableJoystick::Build(area, Rect::Of(background), Rect::Of(handle), nullptr, nullptr, {.Type = type});
        pad.SetDeadZone(deadZone);
        RunFrames();
        return pad;
    }
    // The background's offset from its anchor, so (0, 0) means that it is at rest.
    static Vec2 Anchored(const VariableJoystick& pad) {
        return Rect::Of(pad.Owner().Require("Background")).AnchoredPosition();
    }
};

TEST_F(Pads, AHeldPadReportsUpToUnitLengthAndNothingInsideItsDeadZone) {
    VariableJoystick& pad = MakePad(JoystickType::Fixed, 0.2f);
    struct Case {
        Vec2 Offset;
        Vec2 Input;
    };
    // 50 pixels give 0.5, 170 are cut to full length, and (10, 10), about 0.14 long, falls inside
    // the dead zone of 0.2.
    for (const Case& held : {Case{{50, 0}, {0.5f, 0}}, Case{{0, -170}, {0, -1}}, Case{{10, 10}, {0, 0}}}) {
        Down(Vec2(300) + held.Offset);
        EXPECT_THAT(pad.Direction(), IsNear(held.Input, 1e-4f)) << held.Offset.x << ", " << held.Offset.y;
        Up();
        EXPECT_EQ(pad.Direction(), Vec2(0));
    }
}

TEST_F(Pads, ASwipeLastsOneFrameAfterItsLastDrag) {
    VariableJoystick& pad = MakePad(JoystickType::Swipe);
    Down({500, 400});
    EXPECT_EQ(pad.Direction(), Vec2(0)) << "a finger that comes down swipes nothing";
    Move({530, 400});
    EXPECT_THAT(pad.Direction(), IsNear(Vec2(0.3f, 0), 1e-4f));
    RunFrames();
    EXPECT_EQ(pad.Direction(), Vec2(0)) << "a resting finger swipes no further";
    // This is 20 pixels down from (530, 400); measured from the first touch at (500, 400), x would
    // be 0.3 instead of 0.
    Move({530, 380});
    EXPECT_THAT(pad.Direction(), IsNear(Vec2(0, -0.2f), 1e-4f)) << "each swipe is measured from the last";
    Up();
}

TEST_F(Pads, AFixedPadRestsWhereItWasPutAndADynamicOneFollowsAFingerThatPullsPastIt) {
    VariableJoystick& fixed = MakePad(JoystickType::Fixed);
    Down({300, 300});
    Move({360, 300});
    EXPECT_EQ(Anchored(fixed), Vec2(0));
    Up();
    EXPECT_EQ(Anchored(fixed), Vec2(0)) << "it rests at anchored (0, 0)";

    fixed.SetMode(JoystickType::Dynamic);
    Down({200, 200});
    EXPECT_THAT(Anchored(fixed), IsNear(Vec2(-100), 0.01f)) << "it comes to the finger";
    // The finger is now 150 pixels from the centre. The background moves right by the 50 beyond
    // its radius, from -100 to -50, which leaves the finger on its rim at full input.
    Move({350, 200});
    EXPECT_THAT(Anchored(fixed), IsNear(Vec2(-50, -100), 0.01f)) << "pulled to 1.5 radii it moves by half a radius";
    EXPECT_THAT(fixed.Direction(), IsNear(Vec2(1, 0), 1e-4f));
    Up();
}

TEST_F(Pads, SnappingTurnsAnAxisToItsSignOutsideItsSector) {
    VariableJoystick& pad = MakePad(JoystickType::Fixed);
    pad.SetSnap(true, false);
    struct Case {
        float DegreesOffUp;
        float Horizontal;
    };
    // At 30 degrees x is 0.8 * sin(30) = 0.4 and snaps to 1, while at 20 it snaps to 0, so the
    // sector's edge lies between the two.
    for (const Case& snap : {Case{30, 1}, Case{20, 0}, Case{-30, -1}}) {
        const float radians = glm::radians(snap.DegreesOffUp);
        Down(Vec2(300) + 80.0f * Vec2(std::sin(radians), std::cos(radians)));
        EXPECT_EQ(pad.Horizontal(), snap.Horizontal) << snap.DegreesOffUp;
        Up();
    }
}

TEST_F(Pads, AFingerThatVanishesLetsGoOfThePad) {
    VariableJoystick& pad = MakePad(JoystickType::Fixed);
    Down({350, 300});
    ASSERT_TRUE(pad.IsHeld());
    pad.PointerUp(nullptr);
    EXPECT_FALSE(pad.IsHeld());
    EXPECT_EQ(pad.Direction(), Vec2(0));
    Up();
}

} // namespace
} // namespace sequora
