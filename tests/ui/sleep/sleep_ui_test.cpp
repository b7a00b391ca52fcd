/*
 * Drives the bed's screen from entering the bed to waking, and checks the texts, colours and pages
 * the player meets on the way. A test first sets the save data and books earnings and costs
 * through GlobalEventsManager, then enters the bed, finds the screen by name and reads or presses
 * the objects under it. The day, the money and the health are all held in the shared save data, so
 * they must be set before the screen is opened. Page turns take time, which is why presses are
 * followed by stepped frames or seconds.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/kit/theme.h"
#include "ui/sleep/sleep_ui.h"

namespace sequora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The bed's screen, opened on a day whose results the test books.
class SleepScreen : public SaveTest {
protected:
    // With the tutorial over, no finger points at the buttons; the one test about the fingers
    // clears this flag again before it opens the screen.
    SleepScreen() {
        Data().Tutorial.IsCompleted = true;
        Instantiate(Template<DayManager>{"DayManager", DayManager::Build});
        bed = Instantiate(
            Template<BedStation>{"Bed", [](Object& object) -> BedStation& { return BedStation::Build(object, {}); }});
    }

    // Enters through the bed, as a player would, and steps two frames before looking the screen up
    // by name. Set up the save data and the day's bookings before calling it.
    Object& Open() {
        EXPECT_TRUE(bed->TryToEnterMiniGame());
        RunFrames(2);
        return *World::Current().FindObject("SleepUI");
    }
    /// "Info x2 30$" for each row that is on, top to bottom.
    static std::vector<std::string> RowsOf(Object& screen, std::string_view column) {
        std::vector<std::string> rows;
        screen.Require(column).ForEachInTree([&](Object& object) {
            // Rows that are switched off are skipped, so the list holds what the player sees, in
            // the order of the tree walk.
            if (!object.Name().starts_with("Result") || !object.IsActive()) return;
            const auto text = [&](std::string_view part) { return object.Require(part).Get<Text>()->GetText(); };
            // Only spaces are added here: the "x" of the count and the "$" of the amount come from
            // the row's own texts.
            rows.push_back(Format("{0} {1} {2}", text("Info"), text("Count"), text("Amount")));
        });
        return rows;
    }
    static std::string TextOf(Object& screen, std::string_view name) {
        return screen.Require(name).Get<Text>()->GetText();
    }
    /// The names of the notices listed, top to bottom.
    static std::vector<std::string> NoticesOf(Object& screen) {
        std::vector<std::string> notices;
        screen.Require("Notices").ForEachInTree([&](Object& object) {
            if (object.Name().starts_with("NewDayEvent") && object.IsActive())
                notices.push_back(object.Require("Name").Get<Text>()->GetText());
        });
        return notices;
    }
    static void Press(Object& screen, std::string_view button) { screen.Require(button).Get<Button>()->Click(); }

    Handle<BedStation> bed;
};

// Bookings of one kind merge into one row, soft and hard alike: the symptoms give 15 + 5 = 20 with
// a count of 2. Profits are then 120 + 20 = 140, losses 150 + 10 + 10 = 170, and the day 140 - 170
// = -30. The symptoms are booked first but listed second, so the order is not that of booking.
TEST_F(SleepScreen, TheResultsListOneRowPerKindInTheOrderOfKindsAndEmptyTheDay) {
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(15));
    GlobalEventsManager::Earn(ProfitTypes::EliminateInfected, CurrencyData::Soft(120));
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Hard(5));
    GlobalEventsManager::Spend(LossesTypes::CampZoneCostPerNPC, CurrencyData::Soft(10));
    GlobalEventsManager::Spend(LossesTypes::EliminateHealthy, CurrencyData::Soft(150));
    GlobalEventsManager::Spend(LossesTypes::CampZoneCostPerNPC, CurrencyData::Soft(10));
    Data().DayResult.AddComboValue(true);
    // The stored day counts from zero, so 2 is shown as "Day 3".
    Data().Day.Number = 2;

    Object& screen = Open();
    EXPECT_THAT(RowsOf(screen, "Profits"), ElementsAre("Infected eliminated x1 120$", "Symptoms found x2 20$"));
    EXPECT_THAT(RowsOf(screen, "Losses"), ElementsAre("Healthy eliminated x1 -150$", "Camp rations x2 -20$"));
    EXPECT_EQ(TextOf(screen, "Title"), "Day 3");
    EXPECT_EQ(screen.Require("Profits").Require("Total").Get<Text>()->GetText(), "Total: 140$");
    EXPECT_EQ(screen.Require("Losses").Require("Total").Get<Text>()->GetText(), "Total: -170$");
    EXPECT_EQ(TextOf(screen, "DayTotal"), "Total: -30$");
    EXPECT_EQ(screen.Require("DayTotal").Get<Text>()->GetColor(), kit::theme::Bad);

    // No button has been pressed yet: opening the screen is enough to empty the day's record,
    // while the rows keep the texts read above.
    const DayResultsSaveData& results = Data().DayResult;
    EXPECT_THAT(results.Profits, IsEmpty());
    EXPECT_THAT(results.Losses, IsEmpty());
    EXPECT_THAT(results.ComboLine, IsEmpty());
}

// The first pass books nothing and the second earns and loses 40, so both come to zero. Zero must
// not take the colour of a loss, and the "Nothing" line shows only when no profit was booked.
TEST_F(SleepScreen, AnEvenOrEmptyDayReadsZeroInTheProfitColour) {
    for (const int loss : {0, 40}) {
        if (loss > 0) {
            GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(loss));
            GlobalEventsManager::Spend(LossesTypes::HealthPenalty, CurrencyData::Soft(loss));
        }
        Object& screen = Open();
        EXPECT_EQ(TextOf(screen, "DayTotal"), "Total: 0$");
        EXPECT_EQ(screen.Require("DayTotal").Get<Text>()->GetColor(), kit::theme::Money);
        EXPECT_EQ(screen.Require("Profits").Require("Nothing").IsActive(), loss == 0);
        Press(screen, "SleepClose");
        // Gives the closed screen time to go before the next pass enters the bed again.
        RunFrames(30);
    }
}

// Each earning is 1 and each cost 2, so a kind left out of either column shifts the total as well
// as the row count. With 5 earnings and 3 costs, for example, the total would be 5 - 2 * 3 = -1.
TEST_F(SleepScreen, EveryKindOfEarningAndCostHasARow) {
    for (const ProfitTypes kind : EnumValues<ProfitTypes>) GlobalEventsManager::Earn(kind, CurrencyData::Soft(1));
    for (const LossesTypes kind : EnumValues<LossesTypes>) GlobalEventsManager::Spend(kind, CurrencyData::Soft(2));
    Object& screen = Open();
    EXPECT_EQ(std::ssize(RowsOf(screen, "Profits")), EnumCount<ProfitTypes>);
    EXPECT_EQ(std::ssize(RowsOf(screen, "Losses")), EnumCount<LossesTypes>);
    EXPECT_EQ(TextOf(screen, "DayTotal"), Format("Total: {0}$", EnumCount<ProfitTypes> - 2 * EnumCount<LossesTypes>));
}

TEST_F(SleepScreen, TheNightsNoticesAreListedOnceEachByValueAndTheNightsOwnNumbersAreLeftOut) {
    // The notices are posted from inside the new day's event, which the press on the sleep button
    // sets off; the subscription has to be alive until then.
    const Subscription poster = DayManager::OnNewDay.Subscribe([](int) {
        using enum NewDayEventTypes;
        // The convoy is posted with 3 and later with 0, and the first value stands. Sorted by
        // value the list runs 0, 0, 1, 3, with the camp ahead of the food as posted, and the queue
        // size gets no line.
        GlobalEventsManager::NewDayEvent(DaysToConvoy, 3);
        GlobalEventsManager::NewDayEvent(TodayCamp, 0);
        GlobalEventsManager::NewDayEvent(QueueSize, 7);
        GlobalEventsManager::NewDayEvent(DayToPistol, 1);
        GlobalEventsManager::NewDayEvent(FoodSupply, 0);
        GlobalEventsManager::NewDayEvent(DaysToConvoy, 0);
    });
    Object& screen = Open();
    Press(screen, "SleepButton");
    EXPECT_EQ(Data().Day.Number, 1);
    EXPECT_THAT(NoticesOf(screen), ElementsAre("Camp opens", "Out of food", "Pistol", "Next convoy"));
    EXPECT_FALSE(screen.Require("NewDayEvent3").Require("Today").IsActive());
    EXPECT_EQ(screen.Require("NewDayEvent3").Require("DaysLeftAmount").Get<Text>()->GetText(), "3");
    EXPECT_TRUE(screen.Require("NewDayEvent0").Require("Today").IsActive());
    EXPECT_EQ(TextOf(screen, "NewDayNumber"), "Day 2");
    EXPECT_FALSE(screen.Require("NoNotices").IsActive());
}

TEST_F(SleepScreen, SleepingTurnsThePageAndWakingLeavesOnceWithThePageInert) {
    const Recorder wakes(SleepUI::OnWakeButtonClicked);
    Object& screen = Open();
    Group& results = *screen.Require("ResultsPage").Get<Group>();
    Group& morning = *screen.Require("NewDayPage").Get<Group>();
    Button& wake = *screen.Require("WakeButton").Get<Button>();
    EXPECT_FALSE(canvas::IsShown(screen.Require("TutorialFinger")));

    Press(screen, "SleepButton");
    // Input on the old page ends with the press itself, before any frame has run.
    EXPECT_FALSE(results.IsInteractable());
    EXPECT_FALSE(wake.IsUsable()) << "the wake button waits for the page";
    RunFor(0.3f);
    EXPECT_EQ(results.Alpha(), 0);
    EXPECT_EQ(morning.Alpha(), 1);
    RunFor(0.3f);
    EXPECT_TRUE(wake.IsUsable());
    EXPECT_TRUE(morning.BlocksInput());

    wake.Click();
    EXPECT_FALSE(morning.IsInteractable());
    EXPECT_FALSE(morning.BlocksInput());
    // These two clicks follow the first without a frame between them, so the guard against leaving
    // twice must already be set by the first click, and it must cover both wake buttons.
    wake.Click();
    screen.Require("WakeButtonForRewarded").Get<Button>()->Click();
    RunFrames(2);
    EXPECT_EQ(wakes.Count(), 1);
    EXPECT_EQ(World::Current().FindObject("SleepUI"), nullptr);
    EXPECT_FALSE(bed->IsActive());
}

// The money and the opened scanner give the upgrade page something to offer. Waking then leads to
// that page first, and the wake event is held back until the page is closed.
TEST_F(SleepScreen, WithSomethingToBuyTheMorningIsTakenUpOnlyWhenTheUpgradePageIsLeft) {
    Data().Resources.Resources[ResourceTypes::SoftCurrency] = 1200;
    Data().Shop.Scanners.IsOpen[0] = true;
    const Recorder wakes(SleepUI::OnWakeButtonClicked);
    Object& screen = Open();
    Press(screen, "SleepButton");
    RunFor(0.6f);
    Press(screen, "WakeButton");
    RunFor(0.3f);
    ASSERT_TRUE(screen.Require("UpgradePage").Get<Group>()->BlocksInput()) << "the page offers the scanner";
    EXPECT_EQ(wakes.Count(), 0) << "nothing of the morning may come up over the page";
    Press(screen, "UpgradePageClose");
    RunFrames(2);
    EXPECT_EQ(wakes.Count(), 1);
    EXPECT_EQ(World::Current().FindObject("SleepUI"), nullptr);
}

// Half health brings the wake button for the rewarded offer and full health the plain one, never
// both. Both values are exact as floats, so comparing with 1 is sound.
TEST_F(SleepScreen, AHurtPlayerGetsTheWakeButtonThatStandsBesideTheHealingOffer) {
    for (const float health : {0.5f, 1.0f}) {
        Data().Health = health;
        Object& screen = Open();
        Press(screen, "SleepButton");
        EXPECT_EQ(screen.Require("WakeButtonForRewarded").IsActive(), health < 1);
        EXPECT_EQ(screen.Require("WakeButton").IsActive(), health == 1);
        RunFor(0.6f);
        Press(screen, health < 1 ? "WakeButtonForRewarded" : "WakeButton");
        RunFrames(30);
    }
}

TEST_F(SleepScreen, DuringTheTutorialFingersPointAtSleepAndWake) {
    Data().Tutorial.IsCompleted = false;
    Object& screen = Open();
    // Both buttons carry a child of the same name, so the finger is looked up under its own
    // button.
    EXPECT_TRUE(screen.Require("SleepButton").Require("TutorialFinger").IsActive());
    EXPECT_TRUE(screen.Require("WakeButton").Require("TutorialFinger").IsActive());
    Press(screen, "SleepButton");
    EXPECT_TRUE(screen.Require("WakeButton").IsActive()) << "the wake buttons stay as they were made";
    EXPECT_FALSE(screen.Require("WakeButtonForRewarded").IsActive());
}

} // namespace
} // namespace sequora
