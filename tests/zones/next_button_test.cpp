/*
 * Checks the two buttons that deal with the next person in the queue: one on the screen, which
 * makes the call, and one on a post in the world, which sinks and asks for an advertisement. Both
 * are driven by raising static events, such as the queue's readiness with its cool-down in
 * seconds, and by running time up to just before and just after the expected moment. Each button
 * also has a load test, where the saved places of the NPCs decide whether it may be pressed.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/inspection.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "monetization/monetization_fixture.h"
#include "npc/queue/queue_system.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/tutorial/tutorial.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/checkpoint/next_button.h"
#include "zones/checkpoint/next_button_ui.h"

namespace sequora {
namespace {

using namespace engine;

/// The next button with a queue waiting and the player beside the check zone.
class ScreenNextButton : public SaveTest {
protected:
    // Nearness reaches the button only as an event, so the fixture raises it once the button has
    // had a frame. Each test therefore starts with the button armed and shown.
    ScreenNextButton() {
        button = Instantiate(Template<NextButtonUI>{"NextButtonUI", NextButtonUI::Build});
        RunFrames(1);
        CheckZone::OnUpdatePlayerDistanceStatus.Raise(true);
    }

    // Asks the canvas about the child and not about the armed flag: an armed button can be hidden.
    bool IsShown() const { return canvas::IsShown(button->Owner().Require("CallNextButton")); }
    void Press() const { button->Owner().Require("CallNextButton").Get<Button>()->Click(); }
    float Scale() const { return button->Owner().Require("CallNextButton").LocalScale().x; }

    Handle<NextButtonUI> button;
};

TEST_F(ScreenNextButton, APressCallsOnceAndTheButtonWaitsForTheQueue) {
    const Recorder calls(NextButtonUI::OnNextButton);
    ASSERT_TRUE(IsShown());
    Press();
    // The first press has disarmed the button, so the second in the same frame must not call
    // again.
    Press();
    EXPECT_EQ(calls.Count(), 1);
    EXPECT_FALSE(IsShown());

    // The later readiness replaces the earlier one even though it is shorter. The button is still
    // hidden at 2.9 seconds and back at 3.1.
    QueueSystem::OnReadyToCallNextNPC.Raise(5);
    QueueSystem::OnReadyToCallNextNPC.Raise(3);
    RunFor(2.9f);
    EXPECT_FALSE(IsShown());
    RunFor(0.2f);
    EXPECT_TRUE(IsShown()) << "only the later re-arm stands";
    // This passes 5 seconds, when the first cool-down would have ended. One more press still makes
    // just one more call.
    RunFor(2.5f);
    Press();
    EXPECT_EQ(calls.Count(), 2);
}

TEST_F(ScreenNextButton, ItShowsOnlyNearTheCheckZoneAndWithNoStationOpen) {
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(false);
    EXPECT_FALSE(IsShown());
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(true);
    EXPECT_TRUE(IsShown());
    // An open station hides the button even while the player is near, and closing it shows the
    // button again without a new distance event.
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_FALSE(IsShown());
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(button->IsArmed()) << "hiding disarms nothing";
}

TEST_F(ScreenNextButton, TheTutorialArmsItOnlyForItsOwnStep) {
    // The button is disarmed by the press, and the readiness after it leaves a re-arm pending for
    // the tutorial step to cancel.
    QueueSystem::OnReadyToCallNextNPC.Raise(2);
    Press();
    QueueSystem::OnReadyToCallNextNPC.Raise(2);
    Tutorial::OnUpdateTutorialState.Raise({.WaitingAction = TutorialActionsTypes::FinishInspection});
    // Half a second more than the pending cool-down of 2, so the button would be back if the step
    // had left it running.
    RunFor(2.5f);
    EXPECT_FALSE(IsShown()) << "the step cancels the pending re-arm";
    // The matching step arms the button at once: no time runs between the event and the check.
    Tutorial::OnUpdateTutorialState.Raise({.WaitingAction = TutorialActionsTypes::PressNextButton});
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(canvas::IsShown(button->Owner().Require("NextFinger")));
    Tutorial::OnFinishTutorial.Raise();
    EXPECT_FALSE(canvas::IsShown(button->Owner().Require("NextFinger")));
}

TEST_F(ScreenNextButton, ALoadWithSomeoneAtTheCheckPointOrNobodyInLineKeepsItDisarmed) {
    // Replaces the whole list of NPCs with one for each given zone, publishes the save and reports
    // whether the button ended up armed.
    const auto loadWith = [&](std::vector<ZoneTypes> places) {
        Data().NPC.NPCList.clear();
        for (const ZoneTypes zone : places) {
            auto npc = std::make_shared<NPCSaveData>();
            npc->Location.Zone = zone;
            Data().NPC.NPCList.push_back(npc);
        }
        // Readiness without a cool-down comes before each load, so that a case does not just
        // inherit the disarmed state of the case before it.
        QueueSystem::OnReadyToCallNextNPC.Raise(0);
        PublishSave();
        return button->IsArmed();
    };
    // Armed needs someone in the queue and nobody at the check. The second case fails on the check
    // place, and the third because its only NPC is in the camp.
    EXPECT_TRUE(loadWith({ZoneTypes::Queue, ZoneTypes::Queue}));
    EXPECT_FALSE(loadWith({ZoneTypes::Check, ZoneTypes::Queue}));
    EXPECT_FALSE(loadWith({ZoneTypes::Camp}));
}

TEST_F(ScreenNextButton, OnTheThirdDayItPulsesUntilPressed) {
    // Days count from 0, so number 2 is the third day.
    Data().Day.Number = 2;
    // The day was written straight into the data. Walking away and back makes the button show
    // again with the new day in place.
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(false);
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(true);
    RunFor(0.3f);
    EXPECT_GT(Scale(), 1.01f);
    Press();
    // The press must end the pulse and also put the scale back to exactly 1, wherever the pulse
    // had got to.
    EXPECT_EQ(Scale(), 1);
}

/// The call button on its post beside a check zone, in a game whose interstitials may show at once.
class WorldNextButton : public MonetizationTest {
protected:
    // A check zone is built next to the button so that a call to it could be noticed: the press
    // test counts such calls and expects none.
    WorldNextButton() {
        Object& checkPoint = Object::Create("CheckPoint");
        Built("CheckZone", [&](Object& object) -> CheckZone& { return CheckZone::Build(object, checkPoint); });
        button = Built("NextButton", NextButton::Build);
        RunFrames(1);
    }

    Object& Part(std::string_view name) const { return button->Owner().Require(name); }
    /// How far the button stands from one of its two stops.
    float OffStop(std::string_view stop) const {
        // Both are children of the same object, so their local positions can be compared directly.
        return glm::distance(Part("Button").LocalPosition(), Part(stop).LocalPosition());
    }
    bool IsGlowing() const { return Part("ButtonGlow").Get<ParticleSystem>()->IsEmitting(); }

    Handle<NextButton> button;
};

TEST_F(WorldNextButton, APressSinksItAsksForAnAdAndCallsNobody) {
    const Recorder pressed(NextButton::OnNextButton);
    int called = 0;
    const Subscription calls = CheckZone::OnCallToCheckZone.Subscribe([&](Object&) { ++called; });
    const Recorder<InterstitialPlacementTypes> ads(AdsSystem::OnShowInterstitial);
    button->Enable();
    // The travel takes MoveTime, and the extra tenth makes sure that the button rests at its upper
    // stop before it is measured.
    RunFor(NextButton::MoveTime + 0.1f);
    ASSERT_EQ(button->GetInteractionType(), InteractionTypes::Next);
    EXPECT_LT(OffStop("ButtonUp"), 1e-4f);
    EXPECT_TRUE(IsGlowing());

    button->Interact();
    // A second use while the button sinks must change nothing: one event, and no interaction on
    // offer.
    button->Interact();
    EXPECT_EQ(pressed.Count(), 1);
    EXPECT_EQ(button->GetInteractionType(), InteractionTypes::Empty);
    EXPECT_FALSE(IsGlowing());
    // 0.4 and then 0.2 seconds bracket the half second between the press and the advertisement.
    RunFor(0.4f);
    EXPECT_EQ(ads.Count(), 0) << "half a second after the press";
    RunFor(0.2f);
    ASSERT_EQ(ads.Count(), 1);
    EXPECT_EQ(std::get<0>(ads.Calls[0]), InterstitialPlacementTypes::OnCallNext);
    EXPECT_LT(OffStop("ButtonDown"), 1e-4f);
    EXPECT_EQ(called, 0) << "only the screen's button calls the next NPC";
}

TEST_F(WorldNextButton, TheQueueRaisesItAfterItsLastCoolDown) {
    button->Interact();
    // The 2 replaces the 5: still down at 1.9 seconds, active at 2.1.
    QueueSystem::OnReadyToCallNextNPC.Raise(5);
    QueueSystem::OnReadyToCallNextNPC.Raise(2);
    RunFor(1.9f);
    EXPECT_FALSE(button->IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(button->IsActive()) << "the later readiness stands";
    // Active comes at the start of the rise, so the position and the glow are checked only after
    // the travel time.
    RunFor(NextButton::MoveTime);
    EXPECT_LT(OffStop("ButtonUp"), 1e-4f);
    EXPECT_TRUE(IsGlowing());

    button->Interact();
    QueueSystem::OnReadyToCallNextNPC.Raise(0);
    RunFrames(2);
    EXPECT_TRUE(button->IsActive()) << "no cool-down rises it at once";
}

TEST_F(WorldNextButton, ALoadWithSomeoneAtTheCheckPointOrNobodyInLineSinksIt) {
    const auto loadWith = [&](std::vector<ZoneTypes> places) {
        Data().NPC.NPCList.clear();
        for (const ZoneTypes zone : places) {
            auto npc = std::make_shared<NPCSaveData>();
            npc->Location.Zone = zone;
            Data().NPC.NPCList.push_back(npc);
        }
        // Raised before each load, so an inactive button afterwards is the work of the load and
        // not left over from the previous case.
        button->Enable();
        Load();
        return button->IsActive();
    };
    EXPECT_TRUE(loadWith({ZoneTypes::Queue, ZoneTypes::Queue}));
    EXPECT_FALSE(loadWith({ZoneTypes::Check, ZoneTypes::Queue}));
    EXPECT_FALSE(loadWith({ZoneTypes::Camp}));
}

} // namespace
} // namespace sequora
