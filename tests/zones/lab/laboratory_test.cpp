/*
 * Drives a laboratory through its research stages, its vaccine batch and its opening, mostly by
 * setting the saved record and the clock and then letting frames run. A test first arranges the
 * save data, then calls StartScene to publish it, then provides and pays for a stage. The record
 * in the save is the state that the laboratory and the tests share, so a test can move the timer
 * by hand and see what the next tick makes of it. Recorders and subscriptions have to be in place
 * before the step whose events they count.
 */
#include "engine/core/calendar.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/template.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/sleep/sleep_ui.h"
#include "ui/tutorial/tutorial.h"
#include "zones/lab/lab_settings.h"
#include "zones/lab/lab_vaccine_pickup.h"
#include "zones/lab/laboratory.h"

namespace sequora {
namespace {

using namespace engine;
using enum NPCGenderStates;

/// The laboratory on its opening day, with the tutorial done, and a clock that the test sets.
class LaboratoryTest : public SaveTest {
protected:
    // Only the data is prepared here. Nothing is published before StartScene, so a test can still
    // change the day, the level or the corpses and have the laboratory load them.
    LaboratoryTest() {
        Calendar::Replace(DateTime::Parse("2027-01-15T12:00:00"));
        Build();
        Data().Day.Number = Lab().Settings().DayToOpenAccessToLab;
        Data().Tutorial.IsCompleted = true;
    }
    // Drops the substituted time, so that it does not carry over into the next test.
    ~LaboratoryTest() override { Calendar::Replace(std::nullopt); }

    // Runs again after a restart to stand up a new laboratory over the same save. The handle then
    // points at the new one.
    void Build() {
        _lab = Instantiate(Template<Laboratory>{
            "Laboratory", [](Object& object) -> Laboratory& {
                Object& scientist = object.AddChild("Scientist");
                LabVaccinePickup& batch = LabVaccinePickup::Build(object.AddChild("Batch"));
                return Laboratory::Build(
                    object, {.Vaccine = batch, .TutorialPoint = object.AddChild("Entry"), .Scientist = scientist});
            }});
    }

    Laboratory& Lab() const { return *_lab; }
    LabVaccinePickup& Batch() const { return *_lab->Owner().Require("Batch").Get<LabVaccinePickup>(); }
    LabSaveData& Record() const { return Data().Lab; }
    // Looked up afresh from the record on each call, so the answer moves on to the next stage as
    // soon as the level rises. Read what you need before finishing a stage.
    const LabResearchRequirementSO& Stage() const {
        return Lab().Settings().GetRequirement(Record().VaccineCompleted, Record().ResearchLevel);
    }

    void StartScene() {
        PublishSave();
        RunFrames(2);
    }

    /// Everything the current stage asks for, and its price.
    void Provide() {
        // Pay after this, not before: the amounts belong to the stage that the record points at
        // now.
        const LabResearchRequirementSO& stage = Stage();
        Data().Resources.AddCurrency(stage.Money, ResourceTypes::SoftCurrency);
        // The stage's gender is passed even where the stage does not insist on one, as any corpse
        // counts there.
        for (int corpse = 0; corpse < stage.NPC.Amount; ++corpse) Record().OnCollectNPC(stage.NPC.RequiredGender);
        for (int trophy = 0; trophy < stage.Boss.Amount; ++trophy)
            Data().Resources.AddCollectable(Lab().BossLabCollectable());
        for (int item = 0; item < stage.Baggage.Amount; ++item)
            Data().Resources.AddCollectable(Lab().BaggageLabCollectables().front());
    }

    // Offers exactly the current stage's price in soft currency. Whether the other requirements
    // are met is left to the laboratory.
    void Pay() { Lab().OnResearchClick(CurrencyData::Soft(Stage().Money)); }

private:
    Handle<Laboratory> _lab;
};

TEST_F(LaboratoryTest, AStageFinishesAcrossARestartByTheTimeThatPassedWhileTheGameWasClosed) {
    StartScene();
    Provide();
    // Read after Provide, so the sum already includes the price and the difference after Pay is
    // the price alone.
    const int money = Data().Resources.Money();
    Pay();
    ASSERT_EQ(Record().State, LabResearchStates::ResearchIsActive);
    // The timer counts seconds and the authored duration is multiplied by 60: a duration of 2
    // would give a target of 120.
    EXPECT_EQ(Record().TargetTimer, Lab().Settings().VaccineRequirements[0].Requirements[0].ResearchDuration * 60);
    EXPECT_EQ(Data().Resources.Money(), money - Stage().Money);
    // The extra tenth carries the run past the third whole second without reaching the fourth.
    RunFor(3.1f);
    EXPECT_EQ(Record().ResearchTimer, 3) << "a second for each second of play";

    // Saved while the clock still says noon. The clock moves to 14:00 before StartScene publishes
    // the save, so the laboratory finds a gap of 7200 seconds.
    SaveSystem::Instance()->Save(false, true);
    // Two hours later, far more than the stage needs: the timer stops at its end, and the stage is done at once.
    RestartGame();
    Calendar::Replace(DateTime::Parse("2027-01-15T14:00:00"));
    Build();
    // Subscribed before StartScene, because the stage finishes during the load itself.
    Recorder stages(Laboratory::OnCompleteResearchStage);
    StartScene();
    EXPECT_EQ(Record().ResearchLevel, 1);
    EXPECT_EQ(Record().State, LabResearchStates::WaitingForLaunchResearch);
    // The surplus of the two hours is not kept: the timer equals its target instead of running
    // past it.
    EXPECT_EQ(Record().ResearchTimer, Record().TargetTimer);
    EXPECT_EQ(stages.Count(), 1);
}

TEST_F(LaboratoryTest, ASpeedUpFinishesAStageThatItOvershootsAndIsPaidInFull) {
    StartScene();
    Provide();
    Pay();
    RunFor(1);
    // Taken while nearly the whole stage is left, then checked against a payment made with five
    // seconds left. The two agree only if the price does not shrink with the remaining time.
    const int price = Lab().SpeedUpPrice().Amount;
    Data().Resources.AddCurrency(price, ResourceTypes::SoftCurrency);
    const int money = Data().Resources.Money();
    // Five seconds before the end, so the speed-up jumps past the target and has to finish the
    // stage.
    Record().ResearchTimer = Record().TargetTimer - 5;
    EXPECT_EQ(Lab().GetInteractionType(), InteractionTypes::SpeedUpResearch);
    EXPECT_TRUE(Lab().TryToEnterMiniGame());
    EXPECT_EQ(Data().Resources.Money(), money - price);
    EXPECT_EQ(Record().ResearchLevel, 1);
    EXPECT_EQ(Record().State, LabResearchStates::WaitingForLaunchResearch);

    // The second half starts the next stage and then empties the purse, so the speed-up is refused
    // with one event and the level stays at 1.
    Recorder short_(Laboratory::OnNotEnoughCurrency);
    Provide();
    Pay();
    Data().Resources.RemoveCurrency(ResourceTypes::SoftCurrency, Data().Resources.Money());
    Lab().TryToEnterMiniGame();
    EXPECT_EQ(short_.Count(), 1);
    EXPECT_EQ(Record().ResearchLevel, 1);
}

TEST_F(LaboratoryTest, AStageThatCannotBePaidInFullTakesNothing) {
    // The third stage of the first vaccine wants money, two corpses and a bag item.
    Record().ResearchLevel = 2;
    // The level was set first, so the scene loads straight into the third stage.
    StartScene();
    Provide();
    // Provide gave exactly what is asked, so taking one item away leaves a single requirement
    // unmet.
    Data().Resources.RemoveCollectableAmount(Lab().BaggageLabCollectables().front(), 1);
    const int money = Data().Resources.Money();
    // Money and corpses suffice here. A laboratory that took each requirement as it checked it
    // would fail the corpse or the money check below.
    Pay();
    EXPECT_EQ(Record().State, LabResearchStates::WaitingForLaunchResearch);
    EXPECT_EQ(Record().CollectedNPC.size(), 2u) << "the corpses stay while the bag item is missing";
    EXPECT_EQ(Data().Resources.Money(), money);
}

TEST_F(LaboratoryTest, AGenderRequirementTakesOnlyThatGenderFromTheNewestDown) {
    Record().VaccineCompleted = 1; // The second vaccine starts with one woman.
    // The newest corpse is last. Searching from the end skips the Male at index 3 and takes the
    // Female at index 2, leaving Female, Male, Male. A search from the front would leave Male,
    // Female, Male.
    Record().CollectedNPC = {Female, Male, Female, Male};
    StartScene();
    // Only money is added, since Provide would append another corpse and change the order under
    // test.
    Data().Resources.AddCurrency(Stage().Money, ResourceTypes::SoftCurrency);
    ASSERT_TRUE(Stage().NPC.UseGenderRequirement);
    Pay();
    EXPECT_EQ(Record().State, LabResearchStates::ResearchIsActive);
    EXPECT_EQ(Record().CollectedNPC, (std::vector{Female, Male, Male}));
}

TEST_F(LaboratoryTest, TheLastStageLeavesABatchThatGrowsWithEachResearchAndRestartsTheNextVaccine) {
    StartScene();
    const LabSettingsSO& settings = Lab().Settings();
    EXPECT_FALSE(Batch().Owner().IsActiveSelf());
    // Two researches in one sitting: each leaves a batch on the shelf, the second one larger.
    for (int research = 0; research < 2; ++research) {
        // The number of finished vaccines picks the stage list, so the second round may have a
        // different number of stages.
        const int stages = settings.GetTotalLevels(research);
        for (int stage = 0; stage < stages; ++stage) {
            Provide();
            Pay();
            // The player stands by the scientist, as the outlines' sphere finds him.
            Lab().EnableOutline();
            // Puts the timer at its end. The stage is completed by the next tick, for which the
            // run of 1.1 seconds leaves room.
            Record().ResearchTimer = Record().TargetTimer;
            RunFor(1.1f);
        }
        EXPECT_EQ(Record().State, LabResearchStates::ResearchIsFinished);
        EXPECT_EQ(Lab().GetInteractionType(), InteractionTypes::Empty);
        EXPECT_FALSE(Lab().Owner().Require("Scientist").Get<Outline>()->IsShown())
            << "the scientist, outlined while the player stood by, offers nothing more";
        ASSERT_TRUE(Batch().Owner().IsActiveSelf());
        ASSERT_TRUE(Batch().IsReadyToCollect());
        // The first batch is the plain reward, and the second adds one extra portion, because
        // research counts from 0.
        EXPECT_EQ(Batch().Amount(), settings.VaccineReward + research * settings.ExtraVaccineRewardPerResearch);

        // Counted before collecting, so the second round checks what was added and not the running
        // total.
        const int vaccines = Data().Shop.Vaccines.GetCount(0);
        Batch().Collect();
        EXPECT_EQ(Data().Shop.Vaccines.GetCount(0),
                  vaccines + settings.VaccineReward + research * settings.ExtraVaccineRewardPerResearch);
        // Up to here the state was ResearchIsFinished. Collecting the batch is what lets the next
        // vaccine start from level 0.
        EXPECT_EQ(Record().VaccineCompleted, research + 1);
        EXPECT_EQ(Record().ResearchLevel, 0);
        EXPECT_EQ(Record().State, LabResearchStates::WaitingForLaunchResearch);
        EXPECT_FALSE(Batch().Owner().IsActiveSelf());
    }
    // Compares addresses, so an index one past the end must give the very same first list and not
    // an equal copy.
    EXPECT_EQ(&settings.GetVaccineRequirements(static_cast<int>(settings.VaccineRequirements.size())),
              &settings.GetVaccineRequirements(0))
        << "the stage lists come round again";
}

TEST_F(LaboratoryTest, BeforeItsDayTheLaboratoryCountsTheDaysAndTheTutorialsEndOpensIt) {
    Data().Day.Number = Lab().Settings().DayToOpenAccessToLab - 1;
    Data().Tutorial.IsCompleted = false;
    // The notice is raised while the scene starts, so the recorder must already be listening.
    Recorder notices(GlobalEventsManager::OnNewDayEvent);
    StartScene();
    ASSERT_EQ(notices.Count(), 1);
    // The second value is the days left: the opening day less the day before it is 1.
    EXPECT_EQ(notices.Calls[0], std::tuple(NewDayEventTypes::DayToLab, 1));
    const Collider& station = *Lab().Owner().Require("LabVolume").Get<Collider>();
    EXPECT_FALSE(station.IsEnabled());

    // The opening day comes while the tutorial still runs: the station stays shut until it ends.
    ++Data().Day.Number;
    // The day was changed directly in the data, so the laboratory has to be told to look again.
    Lab().UpdateState(Data());
    EXPECT_FALSE(station.IsEnabled());
    Data().Tutorial.IsCompleted = true;
    Tutorial::OnFinishTutorial.Raise();
    EXPECT_TRUE(station.IsEnabled());
}

TEST_F(LaboratoryTest, EachWakingFromItsDayOnPointsTheWayInUntilTheHintHasBeenSeen) {
    Data().Day.Number = Lab().Settings().DayToOpenAccessToLab - 1;
    StartScene();
    // Keeps the objects themselves, so that both the number of hints and the place they point at
    // can be checked.
    std::vector<const Object*> hints;
    const Subscription hint =
        Laboratory::OnFirstLabTutorial.Subscribe([&hints](Object& entry) { hints.push_back(&entry); });
    SleepUI::OnWakeButtonClicked.Raise();
    // Longer than the hint's delay, so an empty list means that no hint came and not that it is
    // still on its way.
    RunFor(1.2f);
    EXPECT_TRUE(hints.empty()) << "the door is still shut";

    ++Data().Day.Number;
    for (int morning = 1; morning <= 2; ++morning) {
        SleepUI::OnWakeButtonClicked.Raise();
        // 0.8 and then 0.4 seconds put the hint between 0.8 and 1.2 seconds after waking. On the
        // second morning the list still holds one entry at the first check.
        RunFor(0.8f);
        EXPECT_EQ(std::ssize(hints), morning - 1) << "a moment after waking";
        RunFor(0.4f);
        ASSERT_EQ(std::ssize(hints), morning);
        EXPECT_EQ(hints.back(), &Lab().Owner().Require("Entry"));
    }
    // With this flag set, a third waking adds nothing to the two hints.
    Data().FirstEnterLabTutorial = true;
    SleepUI::OnWakeButtonClicked.Raise();
    RunFor(1.2f);
    EXPECT_EQ(hints.size(), 2u);
}

} // namespace
} // namespace sequora
