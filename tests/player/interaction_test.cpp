/*
 * Tests the path from a look to an action: rays find what is in front of the player, the
 * interaction handler settles on one type, and the button shows it and turns a press into a use.
 * Small stations and interactables stand in for the game's own, so each test controls what is
 * looked at and when it vanishes. The handler also weighs the tool in hand, an open station and
 * the tutorial step, and several tests feed it types or events directly to try those rules without
 * a ray. Rays, returning buttons and the glow work on timers, so the waits are part of what is
 * tested.
 */
#include "economy/shop/shop_station.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/input/screen.h"
#include "engine/render/outline.h"
#include "npc/npc_view_save_data.h"
#include "player/controls/control_ui.h"
#include "player/interaction/clothes_interactable.h"
#include "player/interaction/interactable.h"
#include "player/interaction/interaction_handler.h"
#include "player/interaction/interaction_view.h"
#include "player/interaction/look_volume.h"
#include "player/player_test.h"
#include "player/stations/mini_game.h"
#include "player/stations/mini_game_ui.h"
#include "player/tools/spray_handler.h"
#include "player/tools/tool_handler.h"
#include "player/vision/vision.h"
#include "support/recorder.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {
namespace {

using namespace engine;

class TestPanel final : public MiniGameUI {
public:
    static TestPanel& Build(Object& object) {
        kit::MakeScreen(object, kit::Order::StationPanels);
        auto& panel = object.Add<TestPanel>();
        // The exit button is the part that the station listens to. Its name, TestClose, is how a
        // test finds it in the scene.
        panel._exitButton = kit::AddWindow(object, "TestWindow", {.CloseButton = "TestClose"}).Close;
        return panel;
    }
};

/// A bed-like station that admits the player whenever it is free, with a panel whose exit button leaves it.
class TestStation final : public MiniGame {
public:
    // The Sleep kind makes the button offer Sleep and labels the start and exit events.
    TestStation() : MiniGame(MiniGames::Sleep) {}

    static TestStation& Build(Object& object) {
        auto& station = object.Add<TestStation>();
        // The volume has to be on the MiniGame layer for the station's ray to find it. It is also
        // the collider that goes off while the station is in use.
        station._interactionCollider = AddLookVolume(object, Layers::MiniGame, Vec3(1));
        // Only the recipe for the panel is stored here.
        station._miniGameUITemplate = {"TestPanel", TestPanel::Build};
        station.AddCloseUp({0, 0.5f, -1}, {}, 50);
        station._outline = object.Add<Outline>();
        return station;
    }

    bool TryToEnterMiniGame() override {
        // Refuses a second entry while the player is already inside, so the setup does not run
        // twice for one visit.
        if (_isActive) return false;
        EnterMiniGameSetup();
        return true;
    }
    bool IsColliderOn() const { return _interactionCollider->IsEnabled(); }
    bool IsGlowing() const { return _outline->IsShown(); }

private:
    // Goes through the same public call that the first test makes by hand at its end.
    void OnExitButtonClicked() override { FinishMiniGame(true, 1); }
};

// An interactable with nothing but a type and a volume for the look. The type alone decides which
// action the button offers.
class TestInteractable final : public Interactable {
public:
    explicit TestInteractable(InteractableTypes type) : Interactable(type) {}

    static TestInteractable& Build(Object& object, InteractableTypes type) {
        auto& interactable = object.Add<TestInteractable>(type);
        interactable._collider = AddLookVolume(object, Layers::Interactable, Vec3(0.6f));
        return interactable;
    }
};

class Interaction : public PlayerTest {
protected:
    InteractionHandler& Handler() const { return Player().Interaction(); }
    InteractionView& View() const { return Controls().InteractionButton(); }
    std::string Label() const { return View().Owner().Require("Action").Get<Text>()->GetText(); }
    Vec2 ButtonCentre() const {
        // Forces the layout first, since a rectangle read before it could still hold the place
        // from an earlier screen size or state.
        Rect::LayOutNow();
        return Rect::Of(View().Owner()).ScreenArea().Center();
    }

    TestStation& AddStation(Vec3 position) {
        TestStation& made = Instantiate(Template<TestStation>{"Station", TestStation::Build}, {.Position = position});
        return made;
    }
    static TestInteractable& AddInteractable(InteractableTypes type, Vec3 position) {
        // The type is captured by value because the builder is a small function kept in the
        // template.
        return Instantiate(Template<TestInteractable>{"Interactable",
                                                      [type](Object& object) -> TestInteractable& {
                                                          return TestInteractable::Build(object, type);
                                                      }},
                           {.Position = position});
    }

    // Goes through the real input, so the finger has to land on the button. The two frames after
    // the lift let the release be handled before the caller checks.
    void Press(Vec2 point, float seconds = 0.05f) {
        Input::Current().PressFinger(7, point);
        RunFor(seconds);
        Input::Current().LiftFinger(7);
        RunFrames(2);
    }
    // Hands the pointer event straight to the view, at an offset in pixels from its centre. No
    // input or layout decides who receives it, so the view's own distance rule is what gets
    // tested.
    void PressOnView(Vec2 offset) {
        const PointerEvent pointer{.Id = 7, .Position = ButtonCentre() + offset};
        static_cast<PointerHandler&>(View()).OnPointerDown(pointer);
    }
    // Uses the same finger id as PressOnView, so the two make one touch.
    void ReleaseOnView(Vec2 offset) {
        const PointerEvent pointer{.Id = 7, .Position = ButtonCentre() + offset};
        static_cast<PointerHandler&>(View()).OnPointerUp(pointer);
    }
};

TEST_F(Interaction, ALookedAtStationIsEnteredByTheButtonAndLeftByItsPanel) {
    TestStation& station = AddStation({0, 1.6f, 2.5f});
    RunFor(0.5f);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Sleep);
    EXPECT_EQ(Label(), "Sleep");

    // The recorders start before the press because they see only what is raised after them.
    Recorder entered(MiniGame::OnStartMiniGame);
    Recorder left(MiniGame::OnExitMiniGame);
    Press(ButtonCentre());
    ASSERT_EQ(entered.Count(), 1);
    EXPECT_TRUE(station.IsActive());
    // The collider goes off with the entry, so the look cannot offer the station again while its
    // panel is open.
    EXPECT_FALSE(station.IsColliderOn());
    EXPECT_FALSE(Controller().IsActive());
    EXPECT_FALSE(Controls().MoveJoystick().Owner().IsActive()) << "the pads make way for the panel";
    EXPECT_FALSE(Controls().Owner().Require("Crosshair").IsActive());
    EXPECT_EQ(Label(), "");
    // Asks about the images and not the object: the button's object stays in the scene while its
    // parts stop being drawn.
    const auto isDrawn = [this](std::string_view part) {
        return View().Owner().Require(part).Get<Image>()->IsEnabled();
    };
    EXPECT_FALSE(isDrawn("Plate") || isDrawn("Rim")) << "nothing of the button stands beside the panel";
    const Group& gift = *Controls().Owner().Require("DailyRewardButton").Get<Group>();
    EXPECT_EQ(gift.Alpha(), 0) << "nor the gift";

    // The walk is tried with the controller inactive and must not move the player.
    Walk({0, 1}, 0.3f);
    EXPECT_NEAR(Position().z, 0, 0.01f) << "nobody walks away from a station's panel";

    // The panel has appeared since the last layout, so its button needs a fresh one before its
    // centre can be pressed.
    Rect::LayOutNow();
    Press(Rect::Of(*World::Current().SceneRoot().Find("TestClose")).ScreenArea().Center());
    ASSERT_EQ(left.Count(), 1);
    EXPECT_FALSE(station.IsActive());
    EXPECT_TRUE(Controller().IsActive());
    EXPECT_TRUE(isDrawn("Plate") && isDrawn("Rim"));
    EXPECT_EQ(gift.Alpha(), 1);
    // The return comes in steps: the controller at once, the collider within 0.15 s, and the
    // button after about a second, here 0.15 + 0.9 = 1.05 s. The gap keeps the press that closed
    // the panel from entering the station again.
    EXPECT_FALSE(station.IsColliderOn()) << "the station comes back a moment later";
    RunFor(0.15f);
    EXPECT_TRUE(station.IsColliderOn());
    EXPECT_FALSE(Handler().IsActive()) << "and the button a second after leaving";
    RunFor(0.9f);
    EXPECT_TRUE(Handler().IsActive());
    EXPECT_EQ(Label(), "Sleep");

    // The station is no longer active here, yet the exit is announced again, so listeners have to
    // cope with an exit that had no entry before it.
    station.FinishMiniGame(true, 1);
    EXPECT_EQ(left.Count(), 2) << "every call announces a leave";
}

TEST_F(Interaction, TheLungsAreLetGoOfWhateverTheViewMovesTo) {
    TestInteractable& lungs = AddInteractable(InteractableTypes::Lungs, {0, 1.6f, 1.2f});
    Recorder looked(Vision::OnLookAtLungs);
    Recorder lost(Vision::OnLostLungs);
    RunFor(0.3f);
    ASSERT_EQ(looked.Count(), 1);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::CheckLungs);

    // Straight from the lungs to another interactable, with no miss between.
    lungs.Owner().Destroy();
    // Takes the place of the lungs in the same frame, so the ray goes from one hit to another.
    // Lungs that were given up only on a miss would stay looked at.
    AddInteractable(InteractableTypes::NextButton, {0, 1.6f, 1.2f});
    RunFor(0.3f);
    // Exactly one: the loss must be neither skipped nor repeated.
    EXPECT_EQ(lost.Count(), 1);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Next);
}

TEST_F(Interaction, WhatIsLookedAtUpCloseKeepsTheButtonWhenTheStationBehindItIsLost) {
    TestStation& station = AddStation({0, 1.6f, 2.5f});
    RunFor(0.5f);
    ASSERT_EQ(Handler().CurrentType(), InteractionTypes::Sleep);
    // A lever in front of the station's works, as the Sequora pen has them.
    AddInteractable(InteractableTypes::ClearSequora, {0, 1.6f, 1.2f});
    // Both are now in view, and the nearer interactable has to win the button from the station.
    RunFor(0.3f);
    ASSERT_EQ(Handler().CurrentType(), InteractionTypes::ClearSequora);
    // Losing the station must clear the button only if the station still holds it. Here the lever
    // does, so the type and the label have to survive.
    station.Owner().Destroy();
    RunFor(0.5f);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::ClearSequora);
    EXPECT_EQ(Label(), "Clear out");
}

TEST_F(Interaction, AHatLookedAtComesOffAtAPressAndIsOfferedNoMore) {
    Object& head = Object::Create("Head");
    head.SetPosition({0, 1.5f, 1.2f});
    ClothesInteractable& hat =
        Instantiate(Template<ClothesInteractable>{"Hat",
                                                  [](Object& object) -> ClothesInteractable& {
                                                      return ClothesInteractable::Build(object, NPCClothesTypes::Hat,
                                                                                        "Cursor_Hat", Vec3(0.3f), {});
                                                  }},
                    head);
    // The head is at 1.5 m, so the hat ends at 1.62 m, close to the 1.6 m at which other tests
    // place what the player looks at.
    hat.Owner().SetLocalPosition({0, 0.12f, 0});
    Recorder crosshair(InteractionHandler::OnStartLookAtSomething);
    RunFor(0.3f);
    ASSERT_EQ(Handler().CurrentType(), InteractionTypes::TakeOff);
    // The look may be announced more than once while the view settles, so the last call is the one
    // that is read.
    ASSERT_GE(crosshair.Count(), 1);
    EXPECT_EQ(std::get<1>(crosshair.Calls.back()), "Hat");

    int takenOff = 0;
    const Subscription counting = ClothesInteractable::OnTakeOffClothes.Subscribe([&](auto&) { ++takenOff; });
    Press(ButtonCentre());
    EXPECT_EQ(takenOff, 1);
    EXPECT_FALSE(hat.IsWeared());
    // The hat must no longer be the head's child, or it would go on moving with it.
    EXPECT_NE(hat.Owner().Parent(), &head) << "it leaves the head";
    RunFor(0.5f);
    // The hat still exists but is not offered again once it is off.
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Empty);
}

TEST_F(Interaction, NothingIsUsedThroughAWall) {
    // The same station at the same place is offered in the first test, so the wall is the only
    // thing that can hide it.
    AddStation({0, 1.6f, 2.5f});
    Object::Create("Wall").Add<BoxCollider>(Vec3(4, 3, 0.1f), Vec3(0, 1.5f, 1.2f));
    RunFor(0.5f);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Empty);
}

TEST_F(Interaction, AShopCounterNamesItsKindUnderTheCrosshairWithThePaidRing) {
    Object& sign = Object::Create("Sign");
    // The currency counter has a builder of its own; the other kinds share one and differ by the
    // type passed in.
    const auto counter = [&sign](ShopTypes type) -> ShopStation& {
        return Instantiate(Template<ShopStation>{"Counter", [&sign, type](Object& object) -> ShopStation& {
                                                     if (type == ShopTypes::Currency)
                                                         return CurrencyShopStation::Build(object, sign);
                                                     return ShopStation::Build(object, type, sign);
                                                 }});
    };
    for (const auto& [type, text] : {std::pair{ShopTypes::Tools, "Tools"},
                                     {ShopTypes::Consumables, "Supplies"},
                                     {ShopTypes::Currency, "Exchange"}}) {
        ShopStation& station = counter(type);
        station.Owner().SetPose({0, 1, 1.6f}, FromEuler({0, 180, 0}));
        // A new recorder for each counter starts at zero, so a call left from the previous one
        // cannot satisfy the check.
        Recorder crosshair(InteractionHandler::OnStartLookAtSomething);
        RunFor(0.5f);
        EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Buy) << text;
        ASSERT_GE(crosshair.Count(), 1) << text;
        // The call carries the icon first and the text second. The icon is the same for the three
        // kinds, so only the text tells them apart.
        EXPECT_EQ(crosshair.Calls.back(), std::tuple(CursorIconTypes::IAP, std::string(text)));
        // The half second after this lets the look lose the old counter before the next one takes
        // its place.
        station.Owner().Destroy();
        RunFor(0.5f);
    }
}

TEST_F(Interaction, TheNameUnderTheCrosshairDimsOnceReadAndComesBackForTheNextThing) {
    // A pointer, since the station is destroyed and replaced by another later in the test.
    TestStation* station = &AddStation({0, 1.6f, 2.5f});
    RunFor(0.5f);
    const Text& name = *Controls().Owner().Require("CursorText").Get<Text>();
    ASSERT_FALSE(name.GetText().empty());
    EXPECT_FLOAT_EQ(name.Alpha(), 1);
    // The extra second covers the dimming that starts once the reading time is over.
    RunFor(ControlUI::CursorTextReadSeconds + 1);
    EXPECT_FALSE(name.GetText().empty()) << "it still says what is looked at";
    EXPECT_FLOAT_EQ(name.Alpha(), ControlUI::CursorTextDimmedAlpha) << "but lets what lies under it show";

    station->Owner().Destroy();
    RunFor(0.5f);
    EXPECT_TRUE(name.GetText().empty());
    // The same kind of station in the same place still counts as a new thing, so its name must
    // return at full strength.
    station = &AddStation({0, 1.6f, 2.5f});
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(name.Alpha(), 1);
}

TEST_F(Interaction, TheRaysFirstFireAfterTwoOfTheirIntervals) {
    AddStation({0, 1.6f, 2.5f});
    Recorder offered(InteractionHandler::OnStartLookAtSomething);
    // The player's first frames have run already.
    RunFor(0.34f);
    // Two intervals make 0.4 s. The waits here add up to 0.34 and then 0.39 s, and the frames that
    // the fixture ran beforehand make up the rest.
    EXPECT_EQ(offered.Count(), 0) << "the station's ray fires every 0.2 s";
    RunFor(0.05f);
    EXPECT_EQ(offered.Count(), 1);
}

TEST_F(Interaction, AConsumableInHandTakesOverOnlyTheInspectionAndNothing) {
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Spray);
    // Nothing is looked at, so taking the spray in hand is enough to change the button from Empty.
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Spray);
    for (const auto [offered, shown] : {std::pair{InteractionTypes::Inspection, InteractionTypes::Spray},
                                        {InteractionTypes::Empty, InteractionTypes::Spray},
                                        {InteractionTypes::Collect, InteractionTypes::Collect}}) {
        // Each case says what the look offers and what the button shows. Collect is a real action
        // on something in view, so the spray must not hide it.
        Handler().SetInteractionType(offered);
        EXPECT_EQ(Handler().CurrentType(), shown) << EnumName(offered);
    }
}

TEST_F(Interaction, AToolTakenInHandAtAStationDecidesTheButtonAfterwards) {
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Spray);
    // The night puts the scanner in hand while the player is in bed.
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    // The change arrives while the station has the button switched off, and it must still be
    // remembered.
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Scanner);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    // The button returns about a second after leaving, so 1.1 s is just past that.
    RunFor(1.1f);
    // Had the change been missed, the spray would still count as held and would turn this
    // Inspection into Spray.
    Handler().SetInteractionType(InteractionTypes::Inspection);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Inspection);
}

TEST_F(Interaction, PuttingTheSprayAwayMidSprayFreesTheButton) {
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Spray);
    // From here the button is locked to Spray until the spraying ends.
    SprayHandler::OnStartConsumeSpray.Raise();
    Handler().SetInteractionType(InteractionTypes::Collect);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Spray) << "the button holds still while spraying";
    // The end of the spraying is never announced in this test, so the change of tool has to lift
    // the lock. Otherwise the button would stay on Spray for good.
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Scanner);
    Handler().SetInteractionType(InteractionTypes::Collect);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Collect);
}

TEST_F(Interaction, TheTutorialLetsThroughOnlyWhatItsStepAllows) {
    TutorialStateSetting step;
    // The step's list is what the handler filters by: Next is on it and Sleep is not.
    step.InteractionTypes = {InteractionTypes::Next};
    Tutorial::OnStartTutorial.Raise(step);
    Tutorial::OnUpdateTutorialState.Raise(step);
    Handler().SetInteractionType(InteractionTypes::Sleep);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Empty);
    Handler().SetInteractionType(InteractionTypes::Next);
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Next);
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Spray);
    Handler().SetInteractionType(InteractionTypes::Sleep);
    // The two rules work in order. The tutorial first turns the forbidden Sleep into Empty, and
    // then the spray takes over Empty as it does outside the tutorial.
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Spray) << "what replaces a forbidden action may be taken over";
}

TEST_F(Interaction, APressCountsNearTheButtonAndAReleaseByItsKind) {
    Recorder pressed(InteractionView::OnInteractionButtonPressed);
    Recorder released(InteractionView::OnInteractionButtonReleased);
    Handler().SetInteractionType(InteractionTypes::Next);
    // The offsets 129 and 131 lie on either side of the reach, so the test fails if the limit
    // moves by more than a pixel or so.
    PressOnView({129, 0});
    EXPECT_EQ(pressed.Count(), 1);
    ReleaseOnView({131, 0});
    EXPECT_EQ(released.Count(), 0) << "a Next released away from the button is a look, not a press";
    PressOnView({131, 0});
    EXPECT_EQ(pressed.Count(), 1);
    // A press too far from the button is not lost: it turns the view instead.
    EXPECT_TRUE(Controls().RotateJoystick().IsHeld()) << "the look pad has the finger all the same";
    // Ends the touch, so the look pad does not keep the finger into the cases below.
    ReleaseOnView({});

    // How a hold of 2.5 s ends for each kind: the place of the release, in pixels from the centre,
    // and whether it is announced.
    struct Case {
        InteractionTypes Kind;
        Vec2 ReleaseAt;
        bool Counts;
    };
    // Next must be a short press, so a long hold does not count even on the button. Sleep and
    // Collect count even when the finger has slid 300 pixels away.
    for (const Case& hold : {Case{InteractionTypes::Next, {}, false}, Case{InteractionTypes::Sleep, {300, 0}, true},
                             Case{InteractionTypes::Collect, {300, 0}, true}}) {
        // The recorder is shared by the cases and still holds the calls from before, so it is
        // emptied first.
        released.Calls.clear();
        Handler().SetInteractionType(hold.Kind);
        PressOnView({});
        RunFor(2.5f);
        ReleaseOnView(hold.ReleaseAt);
        EXPECT_EQ(released.Count(), hold.Counts ? 1 : 0) << EnumName(hold.Kind);
    }
}

TEST_F(Interaction, TheButtonStaysWithinReachOfACountedPressOnEveryScreen) {
    // The sizes cover wide, nearly square and very wide screens, at low and high resolution,
    // because the button's size follows the screen while the reach is a fixed number of pixels.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720), Vec2(2560, 1440), Vec2(3840, 1600)}) {
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFrames(2);
        Rect::LayOutNow();
        // Half the width is the farthest a press can land to the side of the centre. If it were
        // larger than the reach, the button's edges would be drawn but dead.
        EXPECT_LE(Rect::Of(View().Owner()).ScreenArea().Size().x / 2, InteractionView::MaxMagnitudeToCheckClick + 0.01f)
            << size.x << " x " << size.y;
    }
}

TEST_F(Interaction, StationsNearThePlayerGlowOnceTheBallHasGrownAfterALoad) {
    // The near station is about 1.8 m away across the floor and the far one about 28 m, so the
    // ball can reach the first and not the second.
    TestStation& near = AddStation({1.5f, 1, 1});
    TestStation& far = AddStation({20, 1, 20});
    // The player's load has just been published: the ball starts growing half a second later.
    RunFor(0.45f);
    EXPECT_FALSE(near.IsGlowing()) << "the ball has not begun to grow";
    // By now 0.45 + 0.6 = 1.05 s have passed, of which the ball has been growing for a little more
    // than half a second.
    RunFor(0.6f);
    EXPECT_TRUE(near.IsGlowing());
    EXPECT_FALSE(far.IsGlowing());
    Walk({0, -1}, 1.5f);
    EXPECT_FALSE(near.IsGlowing()) << "it goes out behind the player";
}

TEST_F(Interaction, DuringTheTutorialOnlyItsTargetStationMayGlowAndTheRestLightUpAfterIt) {
    TestStation& bed = AddStation({1.5f, 1, 1});
    TutorialStateSetting step;
    step.State = TutorialStates::GoToShop;
    Tutorial::OnUpdateTutorialState.Raise(step);
    // Publishing the save starts the ball again, which asks the stations that it reaches to glow.
    // The 1.2 s after it cover the half second of delay and the growth.
    PublishSave();
    RunFor(1.2f);
    EXPECT_FALSE(bed.IsGlowing()) << "the tutorial sends the player to the shop";

    step.State = TutorialStates::GoToBed_Day1;
    // A step that allows the bed does not light it by itself; it only lets the next request
    // through.
    Tutorial::OnUpdateTutorialState.Raise(step);
    EXPECT_FALSE(bed.IsGlowing()) << "nothing changes until the bed is asked to glow again";
    PublishSave();
    RunFor(1.2f);
    EXPECT_TRUE(bed.IsGlowing());

    step.State = TutorialStates::GoToShop;
    // The other direction works at once: a step that points elsewhere puts the glow out without
    // waiting for the ball.
    Tutorial::OnUpdateTutorialState.Raise(step);
    EXPECT_FALSE(bed.IsGlowing());
    // This request is refused for now, but the station has to remember it.
    PublishSave();
    RunFor(1.2f);
    // No new save is published and no frame runs after this, so the light can come only from the
    // remembered request.
    Tutorial::OnFinishTutorial.Raise();
    EXPECT_TRUE(bed.IsGlowing()) << "it was asked to glow while the tutorial kept it dark";
}

} // namespace
} // namespace sequora
