/*
 * Drives the feedback on inspection decisions: each decision is handed straight to the UI, and its
 * effects are read from the UI's parts, its event and the live save record. A decision marks the
 * day's line at once, while the verdict and the pay for a perfect day come after
 * DelayToShowFeedback, so tests look both before and after that wait. The record is shared state:
 * QueueSize sets how many decisions fill the line, ComboLine holds the results so far, and a test
 * that begins another day has to clear DayResult itself.
 */
#include "combat/fight/boss_fight_handler.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/template.h"
#include "foundation/day_manager.h"
#include "npc/health/npc_health_status_types.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/feedback/inspection_feedback_settings.h"
#include "ui/feedback/inspection_feedback_ui.h"
#include "zones/zone_types.h"

namespace sequora {
namespace {

using namespace engine;
using enum NPCHealthStatusTypes;
using testing::ElementsAre;

class DecisionFeedback : public SaveTest {
protected:
    DecisionFeedback() {
        feedback = Instantiate(Template<InspectionFeedbackUI>{"Feedback", InspectionFeedbackUI::Build});
        RunFrames(1);
    }

    void Decide(NPCHealthStatusTypes status, ZoneTypes zone, bool fromRecheck = false) {
        feedback->OnDecision(status, zone, fromRecheck);
    }
    Object& Part(std::string_view name) const { return feedback->Owner().Require(name); }
    bool IsShown(std::string_view name) const { return Part(name).IsActive(); }
    // A hidden caption reads as empty, whatever text its part still holds.
    std::string Caption() const { return IsShown("ComboText") ? Part("ComboText").Get<Text>()->GetText() : ""; }
    int DrawnEntries() const {
        int drawn = 0;
        // Adds 1 for each active object named Filler and 0 for everything else, so entries that
        // exist but are switched off are not counted.
        feedback->Owner().ForEachInTree(
            [&](Object& object) { drawn += object.Name() == "Filler" && object.IsActive(); });
        return drawn;
    }

    const InspectionFeedbackSettings& settings = InspectionFeedbackSettings::Load();
    Handle<InspectionFeedbackUI> feedback;
};

TEST_F(DecisionFeedback, OnlyTheRightZoneForEachHealthIsARightDecision) {
    using enum ZoneTypes;
    // Three zones by four statuses make 12 checks, of which 3 expect a right decision. A zombie is
    // right in none of these zones, only in the recheck below.
    const std::map<ZoneTypes, NPCHealthStatusTypes> rightFor = {
        {Camp, Healthy}, {Sequora, Suspicious}, {Elimination, Infected}};
    for (const auto& [zone, right] : rightFor)
        for (const NPCHealthStatusTypes status : {Healthy, Suspicious, Infected, Zombie})
            EXPECT_EQ(InspectionFeedbackUI::IsRightDecision(status, zone), status == right)
                << EnumName(status) << " to " << EnumName(zone);
    EXPECT_TRUE(InspectionFeedbackUI::IsRightDecision(Zombie, Recheck));
}

TEST_F(DecisionFeedback, TheVerdictComesAfterTheDelayAndGoesAfterItsTime) {
    const Group& popup = *Part("VerdictPopup").Get<Group>();
    Decide(Suspicious, ZoneTypes::Camp);
    // Ends 0.1 seconds before the verdict is due. The next 0.7 seconds end 0.6 after it, by when
    // the popup has fully faded in.
    RunFor(settings.DelayToShowFeedback - 0.1f);
    EXPECT_EQ(popup.Alpha(), 0);
    RunFor(0.7f);
    EXPECT_EQ(popup.Alpha(), 1);
    EXPECT_TRUE(IsShown("Wrong"));
    EXPECT_FALSE(IsShown("Correct"));
    EXPECT_EQ(Part("Wrong").Require("Verdict").Get<Text>()->GetText(), "Wrong call");
    // Counted from the end of the delay this is ShowTime + 0.7 seconds, so the fade out has time
    // to finish.
    RunFor(settings.ShowTime + 0.1f);
    EXPECT_EQ(popup.Alpha(), 0);
    // A wrong decision is stored as -1 and a right one as 1.
    EXPECT_THAT(Data().DayResult.ComboLine, ElementsAre(-1));
}

TEST_F(DecisionFeedback, AFullLineOfRightDecisionsPaysOnceAfterTheDelay) {
    // The queue size is set before the first decision, since it decides that the fifth one
    // completes the line.
    Data().Day.QueueSize = 5;
    const Recorder finished(InspectionFeedbackUI::OnFinishDayPerfectResult);
    std::vector<std::string> captions;
    for (int decision = 0; decision < 5; ++decision) {
        Decide(Healthy, ZoneTypes::Camp);
        captions.push_back(Caption());
    }
    // One right decision is no combo yet, so the count starts at x2, and the fifth shows the
    // perfect day instead of x5.
    EXPECT_THAT(captions, ElementsAre("", "Combo x2", "Combo x3", "Combo x4", "Perfect day!"));
    EXPECT_TRUE(IsShown("PerfectGlow"));
    EXPECT_EQ(DrawnEntries(), 5);
    // The caption and the glow come with the decision itself, but the event and the pay wait for
    // the delay.
    EXPECT_EQ(finished.Count(), 0);
    RunFor(settings.DelayToShowFeedback + 0.1f);
    EXPECT_THAT(finished.Calls, ElementsAre(std::tuple(true)));
    EXPECT_THAT(Data().DayResult.Profits,
                ElementsAre(ProfitData{ProfitTypes::ComboBonus, settings.ComboReward.Amount}));
    // The wallet holds the reward and nothing else, so a second payment would show here.
    EXPECT_EQ(Data().Resources.Money(), settings.ComboReward.Amount);
}

TEST_F(DecisionFeedback, OneWrongDecisionEndsTheComboAndTheDayIsSettledAsNotPerfect) {
    Data().Day.QueueSize = 5;
    const Recorder finished(InspectionFeedbackUI::OnFinishDayPerfectResult);
    Decide(Healthy, ZoneTypes::Camp);
    Decide(Healthy, ZoneTypes::Camp);
    Decide(Healthy, ZoneTypes::Elimination);
    EXPECT_EQ(Caption(), "");
    Decide(Healthy, ZoneTypes::Camp);
    // Four of five decisions are made. The wrong one ended the combo but did not settle the day,
    // which waits for a full line.
    EXPECT_EQ(finished.Count(), 0);
    Decide(Healthy, ZoneTypes::Camp);
    // Unlike a perfect day, this one is settled within the fifth decision, with no frames run in
    // between.
    EXPECT_THAT(finished.Calls, ElementsAre(std::tuple(false)));
    // Waits out the delay all the same, so that a late payment would be caught.
    RunFor(settings.DelayToShowFeedback + 0.1f);
    EXPECT_TRUE(Data().DayResult.Profits.empty());
}

TEST_F(DecisionFeedback, AQueueLongerThanTheLineIsSettledOnceAndDrawsNoMoreThanTheLine) {
    Data().Day.QueueSize = 15;
    EXPECT_EQ(InspectionFeedbackUI::ComboLength(), InspectionFeedbackUI::MaxComboLength);
    const Recorder finished(InspectionFeedbackUI::OnFinishDayPerfectResult);
    // Decisions go on after the line is full, and they must neither settle the day again nor add
    // entries.
    for (int decision = 0; decision < 15; ++decision) Decide(Infected, ZoneTypes::Elimination);
    RunFor(settings.DelayToShowFeedback + 0.1f);
    EXPECT_THAT(finished.Calls, ElementsAre(std::tuple(true)));
    EXPECT_EQ(Data().DayResult.Profits.size(), 1u);
    EXPECT_EQ(DrawnEntries(), InspectionFeedbackUI::MaxComboLength);

    Data().DayResult.Clear();
    // The recorder still holds the call of the perfect day, so a count of 2 means one more for
    // these twelve decisions.
    for (int decision = 0; decision < 12; ++decision) Decide(Healthy, ZoneTypes::Elimination);
    EXPECT_EQ(finished.Count(), 2) << "a wrong day is settled once too";
}

TEST_F(DecisionFeedback, YesterdaysPerfectGlowGoesWithTodaysFirstWrongDecision) {
    // With a queue of one, a single right decision makes a perfect day.
    Data().Day.QueueSize = 1;
    Decide(Healthy, ZoneTypes::Camp);
    EXPECT_TRUE(IsShown("PerfectGlow"));
    Data().DayResult.Clear();
    // A queue of four leaves today's line unfinished after one decision, so the glow must go with
    // the wrong decision and not with the settling of the day.
    Data().Day.QueueSize = 4;
    Decide(Healthy, ZoneTypes::Sequora);
    EXPECT_FALSE(IsShown("PerfectGlow"));
    EXPECT_EQ(Caption(), "");
}

TEST_F(DecisionFeedback, TheLineLeavesWithTheNightAndALoadShowsTheDaysLineAsItWas) {
    Data().Day.QueueSize = 3;
    Decide(Healthy, ZoneTypes::Camp);
    Decide(Suspicious, ZoneTypes::Sequora);
    ASSERT_TRUE(IsShown("ComboInfo"));
    // The record still holds both of yesterday's results here, so the line must hide on the event
    // and not because the record is empty.
    DayManager::OnNewDay.Raise(1);
    EXPECT_FALSE(IsShown("ComboInfo")) << "yesterday's line is gone by the morning";

    Data().DayResult.Clear();
    PublishSave();
    EXPECT_FALSE(IsShown("ComboInfo")) << "nothing decided yet today";
    // Written to the record past the UI, so only the load that follows can bring these two entries
    // to the screen.
    Data().DayResult.AddComboValue(true);
    Data().DayResult.AddComboValue(true);
    PublishSave();
    EXPECT_TRUE(IsShown("ComboInfo"));
    EXPECT_EQ(DrawnEntries(), 2);
    EXPECT_EQ(Caption(), Format("{0} x2", Localize("ComboPanel_UI_Combo")));
    // Day numbers are stored from 0 and shown from 1: day 0 reads as 1.
    EXPECT_EQ(Part("ComboDay").Get<Text>()->GetText(),
              Format("{0} {1}", Localize("DayResult_DayNumber"), Data().Day.Number + 1));
}

TEST_F(DecisionFeedback, ARecheckShowsItsVerdictButLeavesTheLineAlone) {
    Data().Day.QueueSize = 3;
    Decide(Healthy, ZoneTypes::Camp);
    Decide(Suspicious, ZoneTypes::Camp, true);
    // Only the first decision is in the line. The wrong recheck adds no -1.
    EXPECT_THAT(Data().DayResult.ComboLine, ElementsAre(1));
    EXPECT_FALSE(IsShown("ComboInfo"));
    RunFor(settings.DelayToShowFeedback + 0.6f);
    EXPECT_TRUE(IsShown("Wrong"));
}

TEST_F(DecisionFeedback, WithNoQueueTheLineIsOneLong) {
    // A queue of 0 is treated like one of 1, so one right decision is a perfect day in both
    // rounds.
    for (const int size : {0, 1}) {
        Data().DayResult.Clear();
        Data().Day.QueueSize = size;
        // A recorder for each round, so each sees its own call only. The wait below lets the
        // delayed event arrive before the recorder goes.
        const Recorder finished(InspectionFeedbackUI::OnFinishDayPerfectResult);
        Decide(Suspicious, ZoneTypes::Sequora);
        EXPECT_EQ(Caption(), "Perfect day!");
        RunFor(settings.DelayToShowFeedback + 0.1f);
        EXPECT_THAT(finished.Calls, ElementsAre(std::tuple(true)));
    }
}

TEST_F(DecisionFeedback, TheDaysLineMakesWayForTheArenasPanelWhileAFightRuns) {
    Decide(Healthy, ZoneTypes::Camp);
    ASSERT_TRUE(IsShown("ComboInfo"));
    BossFightHandler::OnStartBossFight.Raise();
    EXPECT_FALSE(IsShown("ComboInfo"));
    BossFightHandler::OnExitBossFightMode.Raise();
    EXPECT_TRUE(IsShown("ComboInfo"));
    // The entry made before the fight is still drawn once the panel returns.
    EXPECT_EQ(DrawnEntries(), 1);
}

TEST_F(DecisionFeedback, TheDaysLineStandsClearOfTheDecisionPanelsCloseUpAndComesBackWithTheDecision) {
    Data().Day.QueueSize = 3;
    Decide(Healthy, ZoneTypes::Camp);
    const auto alpha = [this] { return Part("ComboInfo").Get<Group>()->Alpha(); };
    ASSERT_EQ(alpha(), 1);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Inspection);
    EXPECT_EQ(alpha(), 0);
    // A decision made during the close-up is added to the line without bringing it into view. The
    // exit below shows both entries.
    Decide(Healthy, ZoneTypes::Camp);
    EXPECT_EQ(alpha(), 0);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Inspection);
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(DrawnEntries(), 2);
    // Other stations' panels leave it be.
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    EXPECT_EQ(alpha(), 1);
}

} // namespace
} // namespace sequora
