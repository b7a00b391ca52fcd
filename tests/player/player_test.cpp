/*
 * Builds the world in which the player is tested and drives it with simulated fingers. The
 * controls are made before the player, whose builder takes them, and the save is published once
 * both exist. The helpers find pads on screen, press, drag and lift, and run frames in between so
 * that each stage is seen.
 */
#include "player/player_test.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect.h"
#include "engine/input/screen.h"

using namespace engine;
using namespace sequora;

PlayerTest::PlayerTest() {
    Screen::Resize(1280, 720);
    // The box is 1 thick with its centre at -0.5, so its top is y = 0 and a position's y is the
    // height above ground.
    Object::Create("Ground").Add<BoxCollider>(Vec3(80, 1, 80), Vec3(0, -0.5f, 0));
    Object& start = Object::Create("Start");
    Object& view = Object::Create("View");
    _controls = Instantiate(Template<ControlUI>{"ControlUI", ControlUI::Build});
    _player = Instantiate(Template<PlayerManager>{"Player", [&](Object& object) -> PlayerManager& {
                                                      return PlayerManager::Build(object, *_controls, view, start);
                                                  }});
    PublishSave();
    RunFrames(2);
}

Vec2 PlayerTest::PadCentre(const VariableJoystick& pad) const {
    Rect::LayOutNow();
    return Rect::Of(pad.Owner().Require("Background")).ScreenArea().Center();
}

void PlayerTest::Walk(Vec2 tilt, float seconds) {
    const VariableJoystick& pad = Controls().MoveJoystick();
    const Vec2 centre = PadCentre(pad);
    // Rect sizes are in canvas units and fingers in pixels; after scaling, a tilt of length one is
    // exactly one radius.
    const float radius = Rect::Of(pad.Owner().Require("Background")).Size().x / 2 * Canvas::ScaleFactor();
    Input::Current().PressFinger(MoveFinger, centre);
    RunFrames();
    Input::Current().MoveFinger(MoveFinger, centre + tilt * radius);
    RunFor(seconds);
    Input::Current().LiftFinger(MoveFinger);
    RunFrames(2);
}

void PlayerTest::Swipe(Vec2 pixels, int steps) {
    Rect::LayOutNow();
    Vec2 point = Rect::Of(Controls().RotateJoystick().Owner()).ScreenArea().Center();
    Input::Current().PressFinger(LookFinger, point);
    RunFrames();
    for (int step = 0; step < steps; ++step) {
        // 120 pixels in 6 steps are 20 a frame. With zero steps the loop is skipped and the finger
        // only taps.
        point += pixels / static_cast<float>(steps);
        Input::Current().MoveFinger(LookFinger, point);
        RunFrames();
    }
    Input::Current().LiftFinger(LookFinger);
    RunFrames(2);
}

void PlayerTest::TapCrawlButton() {
    Rect::LayOutNow();
    const Vec2 point = Rect::Of(Controls().Owner().Require("Hud").Require("Crawl")).ScreenArea().Center();
    Input::Current().PressFinger(9, point);
    RunFrames();
    Input::Current().LiftFinger(9);
    RunFrames();
}
