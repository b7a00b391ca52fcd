/*
 * Checks walking, crouching, jumping, footsteps, view shake and the loss of control at stations or
 * in the background. Input arrives by finger, by key or straight into the movement input, and the
 * game's static events stand in for stations, wounds and bushes. Recorders count the events that
 * come back, while positions, head height and capsule height show the effect on the body.
 */
#include "engine/core/enum.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/physics/character_motor.h"
#include "engine/render/virtual_camera.h"
#include "player/health/player_health_handler.h"
#include "player/movement/control_settings.h"
#include "player/movement/surface_handler.h"
#include "player/player_test.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using namespace engine;

using Movement = PlayerTest;

TEST_F(Movement, TheMovementPadWalksThePlayerWhereTheBodyFaces) {
    Walk({0, 1}, 1);
    EXPECT_GT(Position().z, 3) << "about 4 m a second, from standing";
    EXPECT_NEAR(Position().x, 0, 0.05f);
    const Vec3 before = Position();
    Walk({1, 0}, 0.5f);
    EXPECT_GT(Position().x - before.x, 1.5f) << "right is to the right";
}

TEST_F(Movement, AFullTiltIsLengthOneByFingerOrKeysAndNoLess) {
    Recorder moves(FirstPersonCharacterInput::OnMovement);
    struct Case {
        Vec2 Input;
        bool IsFull;
    };
    // The diagonal may round to a hair under one and must still count, while (0.6, 0.79), at about
    // 0.992, must not, so the tolerance has to be smaller than 0.008.
    for (const Case& tilt : {Case{{0, 1}, true}, Case{glm::normalize(Vec2(1, 1)), true}, Case{{0, 0.99f}, false},
                             Case{{0.6f, 0.79f}, false}}) {
        moves.Calls.clear();
        MoveInput().MobileInput(tilt.Input);
        EXPECT_EQ(moves.Count(), tilt.IsFull ? 1 : 0) << tilt.Input.x << ", " << tilt.Input.y;
    }

    moves.Calls.clear();
    Input::Current().SetKey(Key::W, true);
    Input::Current().SetKey(Key::D, true);
    RunFrames(3);
    Input::Current().SetKey(Key::W, false);
    Input::Current().SetKey(Key::D, false);
    EXPECT_GE(moves.Count(), 1) << "W and D together are a full tilt too";
    EXPECT_GT(Position().x, 0);
    EXPECT_GT(Position().z, 0);
}

TEST_F(Movement, ABarelyTiltedPadCreepsWithoutBobbingAndCountsAsStopped) {
    Recorder stops(FirstPersonCharacterInput::OnStop);
    Recorder moving(FirstPersonCharacterInput::OnMove);
    const float head = Player().Owner().Require("Head").LocalPosition().y;
    // The tilt is about 0.07 long: enough to give a direction, yet it must raise OnStop and not
    // OnMove.
    MoveInput().MobileInput({0.05f, 0.05f});
    EXPECT_EQ(stops.Count(), 1);
    EXPECT_EQ(moving.Count(), 0);
    EXPECT_GT(glm::length(Character().MovementDirection()), 0);
    RunFrames();
    EXPECT_FLOAT_EQ(Player().Owner().Require("Head").LocalPosition().y, head);
}

TEST_F(Movement, CrouchingLowersTheHeadAndTheCapsuleAndSlowsTheWalk) {
    const ControlSettings& settings = ControlSettings::Load();
    Walk({0, 1}, 1);
    // The walk began at z = 0, so the position is also the distance covered in one standing
    // second.
    const float standingStride = Position().z;
    Recorder sitting(FirstPersonCharacterInput::OnUpdateSittingStatus);
    TapCrawlButton();
    ASSERT_EQ(sitting.Count(), 1);
    EXPECT_TRUE(std::get<0>(sitting.Calls[0]));
    RunFor(settings.SittingDuration + 0.1f);
    EXPECT_NEAR(Eye().Position().y, settings.SitHeight, 0.05f);
    EXPECT_FLOAT_EQ(Controller().Controller().Height(), 1);

    Walk({0, 1}, 1);
    // The second walk starts where the first ended, so only the difference is the crouched stride.
    EXPECT_NEAR(Position().z - standingStride, standingStride * settings.SittingMoveCoefficient, 0.4f);

    TapCrawlButton();
    RunFor(settings.SittingDuration + 0.1f);
    EXPECT_NEAR(Eye().Position().y, settings.StandHeight, 0.05f);
    EXPECT_FLOAT_EQ(Controller().Controller().Height(), 2);
}

TEST_F(Movement, AStationStandsACrouchingPlayerUp) {
    TapCrawlButton();
    ASSERT_TRUE(MoveInput().IsSitting());
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_FALSE(MoveInput().IsSitting());
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    // The sitting status changes within the event itself, but the capsule is checked only after
    // time has run.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Controller().Controller().Height(), 2);
}

TEST_F(Movement, LeavingBushesGivesBackFullSpeedEvenToACrouchingPlayer) {
    TapCrawlButton();
    SurfaceHandler::OnChangeBushes.Raise(true);
    SurfaceHandler::OnChangeBushes.Raise(false);
    Walk({0, 1}, 1);
    // The bound is the one a standing walk meets in the first test, though no second tap has ended
    // the crouch.
    EXPECT_GT(Position().z, 3);
}

TEST_F(Movement, StationsStopTheWalkExceptThoseAtWhichThePlayerMayWalkOff) {
    for (const MiniGames kind : {MiniGames::CampResource, MiniGames::Sleep}) {
        // The tilt is set afresh for each kind, since a station that stops the walk clears the
        // direction. The check follows the event with no frame in between.
        MoveInput().MobileInput({0, 1});
        MiniGame::OnStartMiniGame.Raise(kind);
        const bool keepsWalking = kind == MiniGames::CampResource;
        EXPECT_EQ(glm::length(Character().MovementDirection()) > 0, keepsWalking) << EnumName(kind);
        MiniGame::OnExitMiniGame.Raise(kind);
    }
}

TEST_F(Movement, WoundsSlowThePlayerAndLowerTheHead) {
    const ControlSettings& settings = ControlSettings::Load();
    PlayerHealthHandler::OnUpdateHealth.Raise(0);
    Walk({0, 1}, 1);
    // At health 0 the x of each coefficient applies. The walk lasts one second, so the distance
    // stands for the speed, with half a metre to spare.
    EXPECT_LT(Position().z, settings.MaxWalkSpeed * settings.HealthValueSpeedCoefficient.x + 0.5f);
    EXPECT_NEAR(Player().Owner().Require("Head").LocalPosition().y,
                settings.StandHeight * settings.HealthHeadHeightCoefficient.x, 0.05f);
}

TEST_F(Movement, AStepFallsEveryTwoAndAHalfMetres) {
    Recorder steps(FirstPersonCharacter::OnFootStep);
    Walk({0, 1}, 2.4f);
    const float travelled = Position().z;
    // A step is due each sqrt(6), about 2.45 m, so 9.6 m of walking would give 3 or 4; one step
    // either way is allowed.
    EXPECT_NEAR(steps.Count(), travelled / std::sqrt(6.0f), 1);
}

TEST_F(Movement, AWoundShakesTheViewAndAFreshShakeStartsFromStill) {
    const auto& camera = *Eye().Get<VirtualCamera>();
    PlayerHealthHandler::OnUpdateHealth.Raise(0.5f);
    RunFor(0.2f);
    const float swelling = camera.AmplitudeGain;
    EXPECT_GT(swelling, 0);
    // The value is the same as before, so the event itself, not a change of health, has to start
    // the shake over. One frame later the gain must be below what 0.2 seconds had built up.
    PlayerHealthHandler::OnUpdateHealth.Raise(0.5f);
    RunFrames();
    EXPECT_LT(camera.AmplitudeGain, swelling);
    RunFor(1);
    EXPECT_EQ(camera.AmplitudeGain, 0) << "it dies away";
    PlayerHealthHandler::OnUpdateHealth.Raise(1);
    RunFrames();
    EXPECT_EQ(camera.AmplitudeGain, 0) << "full health is no wound";
}

TEST_F(Movement, TheJumpButtonsClickLiftsThePlayerAndTellsTheStepsToWait) {
    Recorder jumps(FirstPersonCharacterInput::OnJump);
    ControlUI::OnJumpButtonClick.Raise();
    RunFor(0.15f);
    ASSERT_EQ(jumps.Count(), 1);
    EXPECT_EQ(std::get<0>(jumps.Calls[0]), 1);
    EXPECT_GT(Position().y, 0.05f);
    RunFor(1);
    EXPECT_NEAR(Position().y, 0, 0.05f) << "back on the ground";
}

/// A finger on a pad as the game leaves the screen never comes up. At a station there is no control to give back.
TEST_F(Movement, GoingToTheBackgroundLetsGoOfThePadsAndComingBackGivesThemBack) {
    const VariableJoystick& pad = Controls().MoveJoystick();
    Input::Current().PressFinger(MoveFinger, PadCentre(pad));
    RunFrames();
    Input::Current().MoveFinger(MoveFinger, PadCentre(pad) + Vec2(0, -80));
    RunFrames(2);
    // The pad must really be tilted first, or the zero direction checked after the pause would
    // prove nothing.
    ASSERT_GT(glm::length(pad.Direction()), 0);
    Application::OnPause.Raise(true);
    EXPECT_FALSE(Controller().IsActive());
    EXPECT_FALSE(pad.Owner().IsActiveSelf());
    EXPECT_EQ(pad.Direction(), Vec2(0));
    Application::OnPause.Raise(false);
    EXPECT_TRUE(Controller().IsActive());
    EXPECT_TRUE(pad.Owner().IsActiveSelf());
    // The finger is lifted only now, so the pad had to let go while it was still down.
    Input::Current().LiftFinger(MoveFinger);

    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    Application::OnPause.Raise(true);
    Application::OnPause.Raise(false);
    // Coming back must not undo what the station took; control returns with the station's exit.
    EXPECT_FALSE(Controller().IsActive()) << "still at the station";
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    EXPECT_TRUE(Controller().IsActive());
}

} // namespace
} // namespace sequora
