#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/rect.h"
#include "engine/input/input.h"
#include "support/world_test.h"

/// A world with one screen canvas, and fingers to work it. The screen is 1280 x 720, so a unit is a pixel.
class CanvasTest : public WorldTest {
protected:
    /// A behaviour on a new rectangle.
    template <class T, class... Args> T& Put(engine::Object& parent, const engine::Box& box, Args&&... arguments) {
        return engine::Rect::Create(parent, "Test", box).Owner().Add<T>(std::forward<Args>(arguments)...);
    }

    static engine::Area AreaOf(engine::Object& object) {
        engine::Rect::LayOutNow();
        return engine::Rect::Of(object).ScreenArea();
    }

    // Each takes one frame.
    void Down(engine::Vec2 point, int finger = 0) {
        engine::Input::Current().PressFinger(finger, point);
        RunFrames();
    }
    void Move(engine::Vec2 point, int finger = 0) {
        engine::Input::Current().MoveFinger(finger, point);
        RunFrames();
    }
    void Up(int finger = 0) {
        engine::Input::Current().LiftFinger(finger);
        RunFrames();
    }

    void Tap(engine::Vec2 point) {
        Down(point);
        Up();
    }
    void Tap(engine::Object& object) { Tap(AreaOf(object).Center()); }

    engine::Object& _root = Make<engine::Canvas>().Owner();
};

MATCHER_P4(Covers, left, bottom, right, top, "") {
    *result_listener << "which is " << testing::PrintToString(engine::Vec4(arg.Min, arg.Max));
    return glm::distance(engine::Vec4(arg.Min, arg.Max), engine::Vec4(left, bottom, right, top)) < 0.01f;
}
