#pragma once

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "player/controls/control_ui.h"
#include "player/controls/joystick.h"
#include "player/movement/first_person_character.h"
#include "player/movement/first_person_character_input.h"
#include "player/movement/first_person_character_look_input.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"
#include "support/save_test.h"

/// The player on an open floor at the origin, facing +Z, with the touch controls of the game on a 1280 x 720 screen.
class PlayerTest : public SaveTest {
protected:
    PlayerTest();

    sequora::PlayerManager& Player() const { return *_player; }
    sequora::FirstPersonCharacter& Character() const { return Player().Character(); }
    sequora::MobileController& Controller() const { return Player().Controller(); }
    sequora::FirstPersonCharacterInput& MoveInput() const {
        return *Player().Owner().Get<sequora::FirstPersonCharacterInput>();
    }
    sequora::FirstPersonCharacterLookInput& LookInput() const { return Controller().LookInput(); }
    sequora::ControlUI& Controls() const { return *_controls; }
    engine::Vec3 Position() const { return Player().Position(); }
    engine::Object& Eye() const { return Player().CameraPoint(); }

    /// The middle of a pad's background, in pixels.
    engine::Vec2 PadCentre(const sequora::VariableJoystick& pad) const;
    /// A finger on the movement pad, tilted so far (x right, y forward) for that long.
    void Walk(engine::Vec2 tilt, float seconds);
    /// A finger that swipes the look pad by so many pixels, one frame for each step.
    void Swipe(engine::Vec2 pixels, int steps = 1);
    void TapCrawlButton();

    static constexpr int MoveFinger = 1;
    static constexpr int LookFinger = 2;

private:
    engine::Handle<sequora::ControlUI> _controls;
    engine::Handle<sequora::PlayerManager> _player;
};
