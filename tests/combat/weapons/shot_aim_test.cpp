/*
 * Plays a finger on the shot button and checks that one touch both fires and turns the view, then
 * fires guns at a target nearer than their muzzle. The panel is built with the look joystick of
 * the player's controls, so a drag that starts on the button also reaches the view. A weapon has
 * to be taken before the button is pressed, as its kind decides whether touch and release or the
 * press does the firing. Recorders count those three events through the whole test.
 */
#include "combat/weapons/gun.h"
#include "combat/weapons/shot_ui_panel.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_handler.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect.h"
#include "engine/core/enum.h"
#include "player/player_test.h"
#include "player/tools/tool_handler.h"
#include "support/recorder.h"
#include "weapon_bench.h"

namespace sequora {
namespace {

using namespace engine;

/// The game's pads with the shot buttons over them, and a finger that fires.
class ShotAimTest : public PlayerTest {
protected:
    ShotAimTest() {
        _panel = Instantiate(Template<ShotUIPanel>{"ShotPanel", [this](Object& object) -> ShotUIPanel& {
                                                       return ShotUIPanel::Build(object, &Controls().RotateJoystick());
                                                   }});
        RunFrames();
    }
    // The tool comes first, then which weapon it is; the frames after let the panel take up both
    // before a finger lands.
    void TakeWeapon(WeaponTypes type) {
        ToolHandler::OnActivateToolType.Raise(ToolTypes::Weapon);
        WeaponsHandler::OnUpdateActiveWeapon.Raise(WeaponsListSO::Load().Get(type));
        RunFrames();
    }
    Vec2 ButtonCentre() const {
        // The layout is brought up to date first, or the button's area might still be that of an
        // earlier frame.
        Rect::LayOutNow();
        return Rect::Of(_panel->Owner().Require("ShotButton0")).ScreenArea().Center();
    }
    /// Down on the main shot button, then so many pixels in steps of a frame each; the finger stays down.
    void PressAndDrag(Vec2 pixels, int steps) {
        // The drag is cut into equal steps, so 160 pixels in 8 steps move 20 a frame. With 0 steps
        // the loop, and the division in it, is skipped and the call is a plain touch.
        Vec2 point = ButtonCentre();
        Input::Current().PressFinger(Finger, point);
        RunFrames();
        for (int step = 0; step < steps; ++step) {
            point += pixels / static_cast<float>(steps);
            Input::Current().MoveFinger(Finger, point);
            RunFrames();
        }
    }
    void Lift() {
        Input::Current().LiftFinger(Finger);
        RunFrames(2);
    }

    // The same number in press, move and lift is what makes them one finger.
    static constexpr int Finger = 5;
    Handle<ShotUIPanel> _panel;
    Recorder<> _touches{ShotUIPanel::OnTouchShotButtonEvent};
    Recorder<> _presses{ShotUIPanel::OnPressShotButtonEvent};
    Recorder<> _releases{ShotUIPanel::OnReleaseShotButtonEvent};
};

TEST_F(ShotAimTest, AHeldWeaponFiresWhileTheSameFingerTurnsTheView) {
    TakeWeapon(WeaponTypes::Rifle_AK47);
    PressAndDrag({160, 0}, 8);
    EXPECT_EQ(_touches.Count(), 1) << "firing began as the finger came down";
    EXPECT_EQ(_releases.Count(), 0) << "and goes on while it drags";
    // DeltaAngle gives a signed turn, so a yaw that wraps round the circle still compares rightly.
    EXPECT_GT(DeltaAngle(0, Character().Yaw()), 10) << "a drag to the right from the button turns right";
    const float yaw = Character().Yaw();
    Lift();
    EXPECT_EQ(_releases.Count(), 1);
    EXPECT_EQ(_presses.Count(), 0) << "a held weapon is never pressed";
    EXPECT_FLOAT_EQ(Character().Yaw(), yaw) << "the view stops with the finger";
}

TEST_F(ShotAimTest, APressedWeaponFiresWhereTheDragLeftTheViewAndALockedPanelPassesTheFingerOn) {
    TakeWeapon(WeaponTypes::Pistol_Default);
    // Left and up: a positive y goes up the screen, and looking up makes the pitch negative.
    PressAndDrag({-240, 60}, 8);
    EXPECT_EQ(_presses.Count(), 0) << "the press completes only as the finger lifts";
    EXPECT_LT(DeltaAngle(0, Character().Yaw()), -10);
    EXPECT_LT(Character().Pitch(), -2) << "and up looks up";
    Lift();
    EXPECT_EQ(_presses.Count(), 1) << "lifting well away from the button still fires";
    EXPECT_TRUE(_panel->IsLocked());

    // Until the reload, a finger there is the look pad's alone.
    const float yaw = Character().Yaw();
    PressAndDrag({160, 0}, 8);
    Lift();
    // Still the one touch from the first shot: the locked panel adds neither touch nor press,
    // while the view turns.
    EXPECT_EQ(_touches.Count(), 1);
    EXPECT_EQ(_presses.Count(), 1);
    EXPECT_GT(DeltaAngle(yaw, Character().Yaw()), 10);

    Weapon::OnReloadWeapon.Raise();
    PressAndDrag({}, 0);
    Lift();
    EXPECT_EQ(_presses.Count(), 2) << "a plain tap fires once reloaded";
}

/// A gun held as the hands hold one: its muzzle ahead of the eye, low and to the right.
template <class T> T& HeldGun(const WeaponSettingsSO& settings, const Object& eye) {
    // Builds the bare parts under a rig and wires them through SetUp, which has to come before
    // Attack. T picks the kind of gun.
    Object& object = Object::Create("Gun");
    Object& rig = object.AddChild("Rig");
    auto& animator = rig.Add<Animator>("weapon_pistol");
    rig.AddChild("Slide");
    Object& muzzle = rig.AddChild("Muzzle");
    muzzle.SetPosition(eye.Position() + Vec3(0.15f, -0.2f, 0.7f));
    auto& gun = object.Add<T>();
    gun.SetUp(settings, animator, muzzle);
    return gun;
}

TEST_F(ShotAimTest, AZombiePressedAgainstThePlayerIsHitThoughTheMuzzleIsWithinIt) {
    const Vec3 eye = Eye().Position();
    for (const WeaponTypes type : {WeaponTypes::Pistol_Default, WeaponTypes::Shotgun_Shotgun, WeaponTypes::Rifle_AK47})
        // Its front 0.4 m from the eye, nearer than the muzzle; or well past it.
        for (const float front : {0.4f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << EnumName(type) << ", " << front << " m off");
            const WeaponSettingsSO settings = BenchSettings(type);
            // The three guns are different types, so each is cast to Gun& to give the conditional
            // one common type.
            Gun& gun = type == WeaponTypes::Pistol_Default    ? static_cast<Gun&>(HeldGun<Pistol>(settings, Eye()))
                       : type == WeaponTypes::Shotgun_Shotgun ? static_cast<Gun&>(HeldGun<Shotgun>(settings, Eye()))
                                                              : static_cast<Gun&>(HeldGun<AutoRifle>(settings, Eye()));
            // The box is 0.5 deep, so its centre goes 0.25 behind its front. At 0.4 it fills 0.4
            // to 0.9 ahead of the eye, with the muzzle, at 0.7, inside. The huge health makes a
            // shot count as a hit and not as a kill.
            BenchTarget& zombie = BenchTarget::Make(eye + Vec3(0, 0, front + 0.25f), HittableKind::HordeZombie, 1e6f);
            RunFrames();
            gun.Attack();
            // At least one, since a single attack may land several hits.
            EXPECT_GE(zombie.Hits, 1) << "the shot flew elsewhere";
            // Both go before the next round, or its shot could meet the old target.
            zombie.Owner().Destroy();
            gun.Owner().Destroy();
            RunFrames();
        }
}

} // namespace
} // namespace sequora
