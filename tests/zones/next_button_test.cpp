#include "engine/canvas/button.h"
#include "engine/canvas/inspection.h"
#include "engine/scene/template.h"
#include "npc/queue/queue_system.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/tutorial/tutorial.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/checkpoint/next_button_ui.h"

namespace sequora {
namespace {

using namespace engine;

/// The next button with a queue waiting and the player beside the check zone.
class NextButton : public SaveTest {
protected:
    NextButton() {
        button = Instantiate(Template<NextButtonUI>{"NextButtonUI", NextButtonUI::Build});
        RunFrames(1);
        CheckZone::OnUpdatePlayerDistanceStatus.Raise(true);
    }

    bool IsShown() const { return canvas::IsShown(button->Owner().Require("CallNextButton")); }
    void Press() const { button->Owner().Require("CallNextButton").Get<Button>()->Click(); }
    float Scale() const { return button->Owner().Require("CallNextButton").LocalScale().x; }

    Handle<NextButtonUI> button;
};

TEST_F(NextButton, APressCallsOnceAndTheButtonWaitsForTheQueue) {
    const Recorder calls(NextButtonUI::OnNextButton);
    ASSERT_TRUE(IsShown());
    Press();
    Press();
    EXPECT_EQ(calls.Count(), 1);
    EXPECT_FALSE(IsShown());

    QueueSystem::OnReadyToCallNextNPC.Raise(5);
    QueueSystem::OnReadyToCallNextNPC.Raise(3);
    RunFor(2.9f);
    EXPECT_FALSE(IsShown());
    RunFor(0.2f);
    EXPECT_TRUE(IsShown()) << "only the later re-arm stands";
    RunFor(2.5f);
    Press();
    EXPECT_EQ(calls.Count(), 2);
}

TEST_F(NextButton, ItShowsOnlyNearTheCheckZoneAndWithNoStationOpen) {
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(false);
    EXPECT_FALSE(IsShown());
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(true);
    EXPECT_TRUE(IsShown());
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_FALSE(IsShown());
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(button->IsArmed()) << "hiding disarms nothing";
}

TEST_F(NextButton, TheTutorialArmsItOnlyForItsOwnStep) {
    QueueSystem::OnReadyToCallNextNPC.Raise(2);
    Press();
    QueueSystem::OnReadyToCallNextNPC.Raise(2);
    Tutorial::OnUpdateTutorialState.Raise({.WaitingAction = TutorialActionsTypes::FinishInspection});
    RunFor(2.5f);
    EXPECT_FALSE(IsShown()) << "the step cancels the pending re-arm";
    Tutorial::OnUpdateTutorialState.Raise({.WaitingAction = TutorialActionsTypes::PressNextButton});
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(canvas::IsShown(button->Owner().Require("NextFinger")));
    Tutorial::OnFinishTutorial.Raise();
    EXPECT_FALSE(canvas::IsShown(button->Owner().Require("NextFinger")));
}

TEST_F(NextButton, ALoadWithSomeoneAtTheCheckPointOrNobodyInLineKeepsItDisarmed) {
    const auto loadWith = [&](std::vector<ZoneTypes> places) {
        Data().NPC.NPCList.clear();
        for (const ZoneTypes zone : places) {
            auto npc = std::make_shared<NPCSaveData>();
            npc->Location.Zone = zone;
            Data().NPC.NPCList.push_back(npc);
        }
        QueueSystem::OnReadyToCallNextNPC.Raise(0);
        PublishSave();
        return button->IsArmed();
    };
    EXPECT_TRUE(loadWith({ZoneTypes::Queue, ZoneTypes::Queue}));
    EXPECT_FALSE(loadWith({ZoneTypes::Check, ZoneTypes::Queue}));
    EXPECT_FALSE(loadWith({ZoneTypes::Camp}));
}

TEST_F(NextButton, OnTheThirdDayItPulsesUntilPressed) {
    Data().Day.Number = 2;
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(false);
    CheckZone::OnUpdatePlayerDistanceStatus.Raise(true);
    RunFor(0.3f);
    EXPECT_GT(Scale(), 1.01f);
    Press();
    EXPECT_EQ(Scale(), 1);
}

} // namespace
} // namespace sequora
