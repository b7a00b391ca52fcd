/*
 * Runs the tutorial's chain of steps without the full scene: a step is put into the save data, the
 * save is published, and actions or elapsed time move the tutorial on. The fixture builds the
 * tutorial with its panel, touch window and one trigger volume, and a second fixture adds a queue
 * and a check zone for the steps about symptoms. Progress is kept twice, in the live data and in
 * the written save, and the two differ between checkpoints. Since steps appear and lapse after
 * short delays, the order of raising events and running time matters throughout.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/rect.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "foundation/game_controller.h"
#include "npc/health/npc_health.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "npc/npc_navigation_target.h"
#include "platform/scripted_game_services.h"
#include "player/stations/mini_game.h"
#include "services/play_store_services_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "support/scene_points.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_widgets.h"
#include "zones/checkpoint/check_zone.h"

namespace sequora {
namespace {

using namespace engine;
using enum TutorialStates;

class TutorialTest : public SaveTest {
protected:
    TutorialTest() {
        Object& screen = Object::Create("TutorialCanvas");
        kit::MakeScreen(screen, kit::Order::Tutorial);
        TutorialTaskPanel& panel = TutorialTaskPanel::Build(screen);
        touch = TutorialTouchWindow::Build(kit::AddBox(screen, "TouchWindow"));
        Object& finger = kit::AddIcon(screen, "kit/finger").Owner();
        Object& words = kit::AddChip(screen);
        Text& label = kit::AddValue(words, "");
        Object& volume = Object::Create("TutorialCheckStandVolume");
        TutorialTrigger::Build(volume, Vec3(1), {GoToNextButton_Day1});
        checkStandVolume = *volume.Get<Collider>();
        // Starts switched off, so that finding it enabled later shows that a step's switches were
        // applied.
        checkStandVolume->SetEnabled(false);
        Object& object = Object::Create("Tutorial");
        // The object stays off until Build has been handed all its parts, and is switched on only
        // after that.
        object.SetActive(false);
        tutorial = Tutorial::Build(object, {.TaskPanel = panel,
                                            .TouchWindow = *touch,
                                            .Finger = finger,
                                            .FingerText = words,
                                            .FingerLabel = label,
                                            .Screen = screen,
                                            .OpenOnFinish = {},
                                            .TutorialObjects = {volume},
                                            .FindPlace = [this](std::string_view name) -> Object* {
                                                // Only this one place exists here; any other name a
                                                // step asks for gives null.
                                                return name == "TutorialCheckStandVolume" ? &checkStandVolume->Owner()
                                                                                          : nullptr;
                                            }});
        object.SetActive(true);
    }

    // Publishing the save is what makes the tutorial take up the step, so the step is written
    // first. It also serves to jump to another step in the middle of a test.
    void StartAt(TutorialStates step) {
        Data().Tutorial.CurrentState = step;
        PublishSave();
    }
    // Reads the live data and hides the function of the same name in SaveTest, which gives the
    // written save. To check what was saved, call SaveTest::Stored() by its full name.
    TutorialStates Stored() const { return Data().Tutorial.CurrentState; }

    Handle<Tutorial> tutorial;
    Handle<TutorialTouchWindow> touch;
    Handle<Collider> checkStandVolume;
};

// The day tells whether the night was already slept. PressSleep_Day1 on day 0 goes back to
// entering the bed, but on day 1 that night is over and the shop comes next. A step outside a
// closed screen resumes as itself, and -3 and 400 are clamped to the first and last step.
TEST(TutorialResume, AStepInsideAClosedScreenResumesWhereTheScreenOpensAgainAndAnOddValueIsClamped) {
    struct Case {
        // Held as a plain number because a stored value may lie outside the enum.
        int Stored;
        int Day;
        TutorialStates Resumed;
    };
    for (const Case& test : {Case{ToInt(PressSleep_Day1), 0, EnterSleep_Day1},
                             {ToInt(PressSleep_Day1), 1, GoToShop},
                             {ToInt(PressWake_Day1), 1, GoToShop},
                             {ToInt(PressSleep_Day2), 1, EnterSleep_Day2},
                             {ToInt(PressSleep_Day2), 2, FinishTutorial},
                             {ToInt(PressWake_Day2), 2, FinishTutorial},
                             {ToInt(UpgradeScanner), 1, EnterToShop},
                             {ToInt(ExitShop), 1, GoToSequora},
                             {ToInt(Find_Eyes_Day1_NPC1), 0, Find_Eyes_Day1_NPC1},
                             {-3, 0, ControlRotation},
                             {400, 2, FinishTutorial}})
        EXPECT_EQ(Tutorial::ResumeStep(test.Stored, test.Day), test.Resumed) << test.Stored << " on day " << test.Day;
}

TEST_F(TutorialTest, ACompletedTutorialStaysQuiet) {
    Data().Tutorial.IsCompleted = true;
    Recorder started(Tutorial::OnStartTutorial);
    PublishSave();
    RunFor(0.5f);
    EXPECT_EQ(started.Count(), 0);
    EXPECT_FALSE(tutorial->IsActive());
    // The state stays at the first step, as nothing was started, and the trigger volume's object
    // is switched off along with the tutorial.
    EXPECT_EQ(tutorial->State().State, ControlRotation);
    EXPECT_FALSE(checkStandVolume->Owner().IsActive());
}

TEST_F(TutorialTest, AResumedStepGetsBackTheSwitchesOfTheStepBeforeAndIsShownAMomentLater) {
    Recorder started(Tutorial::OnStartTutorial);
    Recorder shown(Tutorial::OnUpdateTutorialState);
    StartAt(GoToNextButton_Day1);
    ASSERT_EQ(started.Count(), 1);
    EXPECT_EQ(tutorial->State().State, GoToNextButton_Day1);
    // The start is announced as soon as the save is published, but the step itself is shown only
    // after a short delay.
    EXPECT_EQ(shown.Count(), 0);
    RunFor(0.15f);
    EXPECT_EQ(shown.Count(), 1);
    // The fixture left this collider off, and the collecting of the scanner, the step before, was
    // never played here. Its switches must have been applied on resuming.
    EXPECT_TRUE(checkStandVolume->IsEnabled());
}

TEST_F(TutorialTest, OnlyTheAwaitedActionCompletesAStepAndCheckpointsSave) {
    StartAt(ControlRotation);
    RunFor(0.2f);
    Recorder finished(Tutorial::OnFinishTutorialStep);
    // Moving is not what the rotation step waits for, so it must leave the step as it is.
    tutorial->CheckEvent(TutorialActionsTypes::Move);
    EXPECT_EQ(Stored(), ControlRotation);
    tutorial->CheckEvent(TutorialActionsTypes::Rotate);
    EXPECT_EQ(Stored(), ControlMovement);
    ASSERT_EQ(finished.Count(), 1);
    // The event names the step just finished, not the one that begins.
    EXPECT_EQ(std::get<0>(finished.Calls[0]), ControlRotation);

    // The step after the tool table is a checkpoint; the one after the scanner is not.
    StartAt(GoToToolTable_Day1);
    RunFor(0.2f);
    tutorial->CheckEvent(TutorialActionsTypes::Trigger);
    RunFor(0.3f);
    EXPECT_EQ(SaveTest::Stored().Tutorial.CurrentState, CollectScanner);
    tutorial->CheckEvent(TutorialActionsTypes::Collect);
    RunFor(0.3f);
    EXPECT_EQ(Stored(), GoToNextButton_Day1);
    // The live data has moved on while the written save still holds the checkpoint, so a game
    // loaded now would return to collecting the scanner.
    EXPECT_EQ(SaveTest::Stored().Tutorial.CurrentState, CollectScanner);
}

TEST_F(TutorialTest, ASymptomStepWithNobodyToLookAtGoesByAfterASecond) {
    StartAt(Find_Eyes_Day1_NPC1);
    // The two runs bracket the lapse: at 0.9 seconds the step still holds, at 1.3 it has gone by.
    RunFor(0.9f);
    EXPECT_EQ(Stored(), Find_Eyes_Day1_NPC1);
    RunFor(0.4f);
    EXPECT_EQ(Stored(), Find_Skin_Day1_NPC1);
}

TEST_F(TutorialTest, TheUVLampStepGoesByItselfWhenTheToolsRecordAlreadyHoldsTheLamp) {
    // The lamp is entered only in the tools' record, and the shop's stays closed, so the step can
    // pass only by looking at the tools.
    Data().Tools.OpenTool(ToolTypes::UVLamp);
    StartAt(CollectUV);
    RunFor(3);
    EXPECT_NE(Stored(), CollectUV);
    EXPECT_FALSE(Data().Shop.UVLamps.GetIsOpenForModel(0)) << "the shop keeps no record of the lamp";
}

/// The day's first queue, and one of it standing at the check point as the symptom step begins.
class TutorialSymptomTest : public TutorialTest {
protected:
    TutorialSymptomTest() {
        manager = BuildQueue();
        Object& checkPoint = Object::Create("CheckPoint");
        checkZone = CheckZone::Build(Object::Create("CheckZone"), checkPoint);
        GameController::Build(Object::Create("GameController"), {.Check = checkZone});
    }

    /// Starts the game at the step, as the scene's start loads it, with the first of the queue at the check point,
    /// marked with these kinds.
    NPC& StartWith(TutorialStates step, std::vector<SymptomTypes> kinds) {
        Data().Tutorial.CurrentState = step;
        SaveSystem::Instance()->Save(false, true);
        RunFrames(1);
        // Throws if the queue is empty, so a missing queue ends the test here.
        NPC& npc = *manager->LiveNPCs().at(0);
        HealthStatusData health{.Status = NPCHealthStatusTypes::Suspicious};
        health.FillSimptoms(std::move(kinds));
        // The marks are set before the arrival is raised, so that a step answering the arrival can
        // already find them.
        npc.SetHealth(health);
        npc.Health().OnReachCheckZone();
        NPC::OnReachDestinationEvent.Raise(npc, NPCNavigationTarget::CheckZone);
        return npc;
    }

    Handle<NPCManager> manager;
    Handle<CheckZone> checkZone;
};

// The green skin comes first and the red eyes second, so pointing at the first mark would fail:
// the step has to choose by kind. Two seconds are longer than the lapse of a step with nothing to
// look at, so the step is truly waiting, and in that time the pointer is set just once.
TEST_F(TutorialSymptomTest, TheStepPointsAtTheMarkOfItsKindAndWaitsForItToBeFound) {
    std::vector<Object*> pointed;
    const Subscription pointing = Tutorial::OnSetPointer.Subscribe(
        [&](PointerTypes, Object& target, Vec2, const std::string&) { pointed.push_back(&target); });
    NPC& npc = StartWith(Find_Eyes_Day1_NPC1, {SymptomTypes::Danger_GreenSkin, SymptomTypes::Danger_RedEyes});
    ASSERT_EQ(checkZone->HeldNPC(), &npc);
    RunFor(2);
    EXPECT_EQ(Stored(), Find_Eyes_Day1_NPC1);
    ASSERT_EQ(pointed.size(), 1U);
    const auto& symptoms = npc.Health().Symptoms();
    const auto eyes = std::ranges::find_if(symptoms, [](const Handle<SymptomObject>& symptom) {
        return symptom->Symptom().Type == SymptomTypes::Danger_RedEyes;
    });
    ASSERT_NE(eyes, symptoms.end());
    EXPECT_EQ(pointed[0], &(*eyes)->Owner());
}

TEST_F(TutorialSymptomTest, OnlyTheScratchesOnTheBackCarryATipWithTheirPointer) {
    std::vector<std::string> tips;
    const Subscription pointing = Tutorial::OnSetPointer.Subscribe(
        [&](PointerTypes, Object&, Vec2, const std::string& tip) { tips.push_back(tip); });
    StartWith(Find_Scratches_Day2_NPC2, {SymptomTypes::Suspicious_Scratches});
    RunFor(0.2f);
    ASSERT_EQ(tips.size(), 1U);
    EXPECT_EQ(tips[0], Localize("Tutorial_Behind_Tip"));
    // Matching Localize alone would also pass if it gave back nothing or the bare key, so both are
    // ruled out.
    EXPECT_FALSE(tips[0].empty());
    EXPECT_NE(tips[0], "Tutorial_Behind_Tip") << "the words, not their key";
}

TEST_F(TutorialSymptomTest, AMarkInFrontCarriesNoTip) {
    std::vector<std::string> tips;
    const Subscription pointing = Tutorial::OnSetPointer.Subscribe(
        [&](PointerTypes, Object&, Vec2, const std::string& tip) { tips.push_back(tip); });
    StartWith(Find_Eyes_Day1_NPC1, {SymptomTypes::Danger_RedEyes});
    RunFor(0.2f);
    // The pointer is still set for a mark in front; it only comes without words.
    ASSERT_EQ(tips.size(), 1U);
    EXPECT_EQ(tips[0], "");
}

// Somebody stands at the check point, but with bruises and no mark of the eyes. The step lapses
// just as it does with nobody there, between 0.9 and 1.3 seconds.
TEST_F(TutorialSymptomTest, AnNPCWithoutThatKindOfMarkLetsTheStepGoByAfterASecond) {
    int pointed = 0;
    const Subscription pointing =
        Tutorial::OnSetPointer.Subscribe([&](PointerTypes, Object&, Vec2, const std::string&) { ++pointed; });
    StartWith(Find_Eyes_Day1_NPC1, {SymptomTypes::Suspicious_Bruises});
    RunFor(0.9f);
    EXPECT_EQ(Stored(), Find_Eyes_Day1_NPC1);
    RunFor(0.4f);
    EXPECT_EQ(Stored(), Find_Skin_Day1_NPC1);
    EXPECT_EQ(pointed, 0) << "nothing to point at";
}

// Walks through entering, upgrading, leaving and the walk after it, and the panel's alpha goes 1,
// 0, 1. Each action is followed by a full second so that a fade has ended before the alpha is
// read.
TEST_F(TutorialTest, LeavingTheShopHasNoLessonAndThePanelWaitsForTheWalkAfterIt) {
    StartAt(EnterToShop);
    RunFor(0.2f);
    const Group& panel = *World::Current().FindObject("TutorialTaskPanel")->Get<Group>();
    tutorial->CheckEvent(TutorialActionsTypes::EnterShop);
    RunFor(1);
    EXPECT_EQ(tutorial->State().State, UpgradeScanner);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1) << "the upgrade has its lesson";
    tutorial->CheckEvent(TutorialActionsTypes::Upgrade);
    RunFor(1);
    EXPECT_EQ(tutorial->State().State, ExitShop);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0) << "the shop's own exit button leads the way out";
    tutorial->CheckEvent(TutorialActionsTypes::ExitShop);
    RunFor(1);
    EXPECT_EQ(tutorial->State().State, GoToSequora);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
}

TEST_F(TutorialTest, AtTheDecisionPanelTheLessonMakesWayForTheNamePlateAtTheTopOfTheCloseUp) {
    StartAt(ChooseEliminate_Day1_NPC1);
    RunFor(1);
    // Layout is forced first, since the panel may have been moved since the last frame.
    const auto area = [] {
        Rect::LayOutNow();
        return Rect::Of(*World::Current().FindObject("TutorialTaskPanel")).ScreenArea();
    };
    const Area hud = area();
    // Screen areas run up from the foot of the screen.
    EXPECT_GT(hud.Min.y, Screen::Height() * 0.8f) << "at the top of the display";
    MiniGame::OnStartMiniGame.Raise(MiniGames::Inspection);
    const Area decision = area();
    EXPECT_LT(decision.Max.y, Screen::Height() * 0.25f) << "at its foot, leaving the top of the screen";
    EXPECT_LT(decision.Max.x, Screen::Width() * 0.55f) << "and the right, where the panel stands";
    MiniGame::OnExitMiniGame.Raise(MiniGames::Inspection);
    EXPECT_EQ(area().Min, hud.Min);
}

TEST_F(TutorialTest, ClosingTheFinishWindowEndsTheTutorialOnce) {
    StartAt(FinishTutorial);
    RunFor(0.2f);
    Recorder ended(Tutorial::OnFinishTutorial);
    // Raised twice with no frame between, so the first call must already have closed the way for
    // the second.
    LessonWindow::OnHideLessonWindow.Raise();
    LessonWindow::OnHideLessonWindow.Raise();
    RunFor(0.3f);
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_TRUE(SaveTest::Stored().Tutorial.IsCompleted);
    // The last step has no successor, so the stored step stays where it is and completion is kept
    // in its own flag.
    EXPECT_EQ(Stored(), FinishTutorial);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_FALSE(tutorial->Owner().IsActive());
}

TEST_F(TutorialTest, ItsEndAsksForTheStoresReview) {
    // The scripted services are installed before the handler is built and before the tutorial's
    // end asks for anything.
    InstallScriptedGameServices();
    PlayStoreServicesHandler::Build(Object::Create("PlayStoreServicesHandler"));
    StartAt(FinishTutorial);
    // The game services pace their prompts from the start of the run.
    RunFor(601);
    LessonWindow::OnHideLessonWindow.Raise();
    RunFor(0.3f);
    EXPECT_EQ(ScriptedGameServices::Current().ReviewsLaunched, 1);
}

// Half of the 200 wide hole is 100, so the sides stand at 1500 + 100 across and 1000 + 100 up and
// down. Sides 0 and 1 are left and right, 2 and 3 above and below. Side 2 is as wide as the hole,
// so its width has to follow each change of size.
TEST_F(TutorialTest, TheHoleLeavesTheDarkAroundIt) {
    touch->SetSize(200);
    EXPECT_EQ(Rect::Of(touch->Hole()).SizeDelta(), Vec2(200));
    EXPECT_FLOAT_EQ(Rect::Of(touch->Side(0)).AnchoredPosition().x, -1600);
    EXPECT_FLOAT_EQ(Rect::Of(touch->Side(1)).AnchoredPosition().x, 1600);
    EXPECT_FLOAT_EQ(Rect::Of(touch->Side(2)).AnchoredPosition().y, 1100);
    EXPECT_FLOAT_EQ(Rect::Of(touch->Side(3)).AnchoredPosition().y, -1100);
    EXPECT_FLOAT_EQ(Rect::Of(touch->Side(2)).SizeDelta().x, 200);
}

} // namespace
} // namespace sequora
