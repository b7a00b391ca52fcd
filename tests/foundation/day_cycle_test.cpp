/*
 * Plays the end of a day: a bed is asked whether the player may sleep, opens the sleep screen or
 * refuses with a reason, and a night moves the day on. The bed learns what is going on from
 * callbacks that read the fixture's flags and from the save data, so a test sets a flag or adds an
 * NPC and asks again. Events are recorded to check what was raised, how often and in which order.
 */
#include "engine/canvas/button.h"
#include "engine/core/format.h"
#include "engine/render/outline.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/sleep/sleep_ui.h"

namespace sequora {
namespace {

using namespace engine;
using testing::ElementsAre;

/// A bed and a day manager, with whatever stands in the way of sleep switched on by hand.
class DayCycle : public SaveTest {
protected:
    DayCycle() {
        Data().Tutorial.IsCompleted = true;
        Instantiate(Template<DayManager>{"DayManager", DayManager::Build});
        // The callbacks read the flags through this at each call, so a test can change them after
        // the bed is built.
        const BedConditions conditions{
            .IsSomeoneMoving = [this] { return isMoving; },
            .IsSomeoneInRecheck = [this] { return isInRecheck; },
            .IsSequoraBeingCleared = [this] { return isClearing; },
            .IsFightDay = [this] { return isFightDay; },
            .IsHordeFight = [this] { return isHorde; },
            .StartFight = [this] { ++fightsStarted; },
        };
        // conditions goes into the builder by copy, since the local ends with the constructor.
        bed = Instantiate(Template<BedStation>{
            "Bed", [=](Object& object) -> BedStation& { return BedStation::Build(object, conditions); }});
    }

    static void AddNPCIn(ZoneTypes zone) {
        auto npc = std::make_shared<NPCSaveData>();
        npc->Location.Zone = zone;
        // Adds to the list, so a test that needs an empty queue again must clear it.
        Data().NPC.NPCList.push_back(npc);
    }
    static SleepUI* Screen() {
        Object* screen = World::Current().FindObject("SleepUI");
        return screen ? screen->Get<SleepUI>() : nullptr;
    }
    bool IsSleepFxShown() const { return bed->Owner().Require("SleepStateFx").IsActiveSelf(); }

    Handle<BedStation> bed;
    bool isMoving = false;
    bool isInRecheck = false;
    bool isClearing = false;
    bool isFightDay = false;
    bool isHorde = false;
    int fightsStarted = 0;
};

TEST_F(DayCycle, SleepingOnDayFourRunsTheNightOfDayFiveInOrderAndSavesIt) {
    Data().Day.Number = 4;
    Data().Day.QueueIsSpawnedToday = true;
    std::vector<std::string> order;
    const Subscription notices = GlobalEventsManager::OnNewDayEvent.Subscribe([&](NewDayEventTypes kind, int value) {
        if (kind == NewDayEventTypes::NewDayComes) order.push_back(Format("NewDayComes {0}", value));
    });
    const Subscription night = DayManager::OnNewDay.Subscribe([&](int day) {
        order.push_back(Format("OnNewDay {0}", day));
        // The queue flag is already reset when the subscribers of the night run.
        EXPECT_FALSE(Data().Day.QueueIsSpawnedToday);
    });
    const Subscription done = DayManager::OnCompleteComposingNewDayEvents.Subscribe(
        [&](int day) { order.push_back(Format("Complete {0}", day)); });

    BedStation::OnStartSleep.Raise();
    // The notice carries the day after the new one: from day 4, the night makes day 5 and
    // announces 6.
    EXPECT_THAT(order, ElementsAre("NewDayComes 6", "OnNewDay 5", "Complete 5"));
    EXPECT_EQ(Stored().Day.Number, 5);
}

TEST_F(DayCycle, TheBedShowsItIsReadyASecondAfterTheLoadAndEveryHalfSecondAfter) {
    PublishSave();
    RunFor(0.9f);
    EXPECT_FALSE(IsSleepFxShown());
    RunFor(0.2f);
    EXPECT_TRUE(IsSleepFxShown());
    EXPECT_TRUE(bed->IsReadyToSleep());

    AddNPCIn(ZoneTypes::Queue);
    // 0.55 s is just over the half-second period, so a check falls within it.
    RunFor(0.55f);
    EXPECT_FALSE(IsSleepFxShown());
    const Outline& outline = *bed->Owner().Get<Outline>();
    // The request is kept while the bed is not ready, and the outline appears at a later check
    // without a second call.
    bed->EnableOutline();
    EXPECT_FALSE(outline.IsShown()) << "no outline while the bed is not ready";

    Data().NPC.NPCList.clear();
    RunFor(0.55f);
    EXPECT_TRUE(outline.IsShown()) << "the player who waits by the bed sees it light up";
    bed->DisableOutline();
    EXPECT_FALSE(outline.IsShown());
}

/// What blocks sleep, with and without the tutorial: whether the bed shows as ready, and what using it says.
struct Blocker {
    std::string_view Name;
    bool IsTutorialCompleted;
    std::function<void()> Set;
    // Not the opposite of Refusal: a boss day shows the bed as ready yet refuses with BossFight,
    // and a re-check in the tutorial shows it as not ready yet lets the player in.
    bool IsReady;
    std::optional<CantSleepReasonTypes> Refusal;
};

TEST_F(DayCycle, EachThingLeftToDoKeepsThePlayerUpInItsOwnOrder) {
    using enum CantSleepReasonTypes;
    const auto queue = [] { AddNPCIn(ZoneTypes::Queue); };
    const auto check = [] { AddNPCIn(ZoneTypes::Check); };
    const auto moving = [this] { isMoving = true; };
    const auto recheck = [this] { isInRecheck = true; };
    const auto clearing = [this] { isClearing = true; };
    const auto fight = [this] { isFightDay = true; };
    const auto horde = [this] { isFightDay = isHorde = true; };
    const auto queueAndClearing = [this] {
        AddNPCIn(ZoneTypes::Queue);
        isClearing = true;
    };
    const auto movingAndFight = [this] { isMoving = isFightDay = true; };
    const std::vector<Blocker> cases = {
        {"nothing", true, [] {}, true, {}},
        {"queue", true, queue, false, QueueNotEmpty},
        {"check point", true, check, false, QueueNotEmpty},
        {"walking", true, moving, false, SomeoneIsMoving},
        {"walking in the tutorial", false, moving, true, {}},
        {"re-check", true, recheck, false, SomeoneInRecheckZone},
        {"re-check in the tutorial", false, recheck, false, {}},
        {"queue in the tutorial", false, queue, false, {}},
        {"clearing", true, clearing, false, ClearSequora},
        {"clearing in the tutorial", false, clearing, false, ClearSequora},
        {"boss", true, fight, true, BossFight},
        {"horde", true, horde, true, HordeBossFight},
        {"queue before clearing", true, queueAndClearing, false, QueueNotEmpty},
        {"walking before the fight", true, movingAndFight, false, SomeoneIsMoving},
    };
    for (const Blocker& blocker : cases) {
        SCOPED_TRACE(blocker.Name);
        Data().NPC.NPCList.clear();
        // One bed serves the whole table, so what the last case set must be undone, or it could
        // decide this one.
        isMoving = isInRecheck = isClearing = isFightDay = isHorde = false;
        fightsStarted = 0;
        Data().Tutorial.IsCompleted = blocker.IsTutorialCompleted;
        blocker.Set();

        EXPECT_EQ(bed->CanSleepNow(), blocker.IsReady);
        const Recorder refusals(BedStation::OnCantSleep);
        const bool isOpened = bed->TryToEnterMiniGame();
        EXPECT_EQ(isOpened, !blocker.Refusal);
        EXPECT_EQ(Screen() != nullptr, isOpened);
        if (blocker.Refusal) {
            // Exactly one reason is raised, even when two apply: a queue together with clearing
            // gives QueueNotEmpty.
            EXPECT_THAT(refusals.Calls, ElementsAre(std::tuple(*blocker.Refusal)));
        }
        // An empty Refusal equals neither reason, so a bed that opens expects no fight.
        EXPECT_EQ(fightsStarted, blocker.Refusal == BossFight || blocker.Refusal == HordeBossFight ? 1 : 0);

        if (isOpened) {
            Screen()->Owner().Require("SleepClose").Get<Button>()->Click();
            // The screen gets frames to go away, because a refusal in the next case expects none
            // to be there.
            RunFrames(30);
        }
    }
}

TEST_F(DayCycle, LeavingTheBedWithoutSleepingEmptiesTheDayAndWakesNobody) {
    // Gives the day a profit, or the check for an empty list would prove nothing.
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(15));
    const Recorder wakes(SleepUI::OnWakeButtonClicked);
    const Recorder exits(MiniGame::OnExitMiniGame);
    const Recorder nights(DayManager::OnNewDay);
    ASSERT_TRUE(bed->TryToEnterMiniGame());
    RunFrames(2);
    // Opening the bed is enough to empty the profits; the screen is closed later.
    EXPECT_TRUE(Data().DayResult.Profits.empty());

    Screen()->Owner().Require("SleepClose").Get<Button>()->Click();
    RunFrames(2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(bed->IsActive());
    // Closing counts as an exit and not as a wake, so no night runs and the day stays at 0.
    EXPECT_EQ(exits.Count(), 1);
    EXPECT_EQ(wakes.Count(), 0);
    EXPECT_EQ(nights.Count(), 0);
    EXPECT_EQ(Data().Day.Number, 0);
}

} // namespace
} // namespace sequora
