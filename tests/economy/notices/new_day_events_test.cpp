/*
 * Checks the notices that count down to a feature's arrival, the settings that give a notice its
 * look, and the row that shows it. On a new day the handler compares the day with its list of
 * arrivals and raises OnNewDayEvent with a kind and the days left: a number before the day, 0 on
 * the day, and nothing afterwards. A row takes the same pair through Initialize and turns it into
 * a name and either a countdown or today's mark. The settings and the row are tested apart from
 * the handler.
 */
#include "economy/notices/new_day_event_panel.h"
#include "economy/notices/new_day_events_handler.h"
#include "economy/notices/new_day_events_settings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "npc/baggage/baggage_generator.h"
#include "support/recorder.h"
#include "support/save_test.h"

#include <algorithm>

namespace sequora {
namespace {

using namespace engine;
using enum NewDayEventTypes;
using testing::ElementsAre;
using testing::IsEmpty;

class NewDayNotices : public SaveTest {
protected:
    /// One row on a screen of its own.
    static NewDayEventPanel& MakeRow() {
        return Instantiate(Template<NewDayEventPanel>{"Screen", [](Object& screen) -> NewDayEventPanel& {
                                                          screen.Add<Canvas>();
                                                          return NewDayEventPanel::Build(screen, 0);
                                                      }});
    }
};

TEST_F(NewDayNotices, AnArrivalIsCountedDownThenAnnouncedOnItsDayThenForgotten) {
    Instantiate(Template<NewDayEventsHandler>{"Handler", [](Object& object) -> NewDayEventsHandler& {
                                                  return NewDayEventsHandler::Build(object,
                                                                                    {{DayEventToOpenTypes::Spray, 5},
                                                                                     {DayEventToOpenTypes::Pistol, 3}});
                                              }});
    // A fresh recorder listens during one call, so the result holds the notices of that day alone;
    // they are copied out before the recorder goes.
    const auto night = [](int day) {
        const Recorder notices(GlobalEventsManager::OnNewDayEvent);
        DayManager::OnNewDay.Raise(day);
        return notices.Calls;
    };
    // Spray arrives on day 5, so on day 3 it has 5 - 3 = 2 days left, while the pistol arrives
    // that very day. ElementsAre also fixes the order, which is that of the list given to the
    // handler.
    EXPECT_THAT(night(3), ElementsAre(std::tuple(DayToSpray, 2), std::tuple(TodayPistol, 0)));
    EXPECT_THAT(night(5), ElementsAre(std::tuple(TodaySpray, 0)));
    EXPECT_THAT(night(6), IsEmpty());
}

TEST_F(NewDayNotices, TheBagsAreAnnouncedForTheFirstDayOnWhichPeopleCarryThem) {
    Instantiate(Template<NewDayEventsHandler>{"Handler", [](Object& object) -> NewDayEventsHandler& {
                                                  return NewDayEventsHandler::Build(
                                                      object, UnlockDaysSettings::Load().Arrivals());
                                              }});
    const auto bagsNotice = [](int day) {
        const Recorder notices(GlobalEventsManager::OnNewDayEvent);
        DayManager::OnNewDay.Raise(day);
        std::vector<std::tuple<NewDayEventTypes, int>> bags;
        // The full arrivals list may raise notices for other features on the same day, so just the
        // two baggage kinds are kept.
        std::ranges::copy_if(notices.Calls, std::back_inserter(bags), [](const auto& call) {
            return std::get<0>(call) == DayToBaggage || std::get<0>(call) == TodayBaggage;
        });
        return bags;
    };
    // The day is read from the baggage generator's settings while the handler works from the
    // unlock days, so the test fails if the two drift apart.
    const int first = BaggageGeneratorSO::Load().MinDayToAddBaggage;
    EXPECT_THAT(bagsNotice(first - 1), ElementsAre(std::tuple(DayToBaggage, 1)));
    EXPECT_THAT(bagsNotice(first), ElementsAre(std::tuple(TodayBaggage, 0)));
    EXPECT_THAT(bagsNotice(first + 1), IsEmpty());
}

TEST_F(NewDayNotices, EveryArrivalHasItsOwnPairOfNotices) {
    std::set<NewDayEventTypes> kinds;
    for (const DayEventToOpenTypes feature : EnumValues<DayEventToOpenTypes>) {
        kinds.insert(NewDayEventsHandler::DaysToNotice(feature));
        kinds.insert(NewDayEventsHandler::TodayNotice(feature));
    }
    // A set drops duplicates, so the full count is reached when no two features share a notice and
    // no feature uses one notice twice.
    EXPECT_EQ(std::ssize(kinds), 2 * EnumCount<DayEventToOpenTypes>);
}

TEST_F(NewDayNotices, AKindMissingFromTheSettingsBorrowsTheFirstEntrysLook) {
    const NewDayEventsSettingsSO settings{.Events = {{ConvoySuccess, "notices/convoy", "NewDayEvent_ConvoySuccess_Name",
                                                      "NewDayEvent_ConvoySuccess_Desc", true}}};
    // TodayLab has no entry: icon and name come from the convoy entry, but the description stays
    // empty and the special mark is not borrowed.
    EXPECT_EQ(settings.GetIcon(TodayLab), "notices/convoy");
    EXPECT_EQ(settings.GetName(TodayLab), "Convoy left");
    EXPECT_EQ(settings.GetDesc(TodayLab), "");
    EXPECT_FALSE(settings.IsSpecial(TodayLab));
    EXPECT_TRUE(settings.IsSpecial(ConvoySuccess));
}

TEST_F(NewDayNotices, EveryListedKindHasItsOwnLookAndText) {
    const NewDayEventsSettingsSO& settings = NewDayEventsSettingsSO::Load();
    for (const NewDayEventTypes kind : EnumValues<NewDayEventTypes>) {
        // These two kinds are exempt from having an entry of their own.
        if (kind == QueueSize || kind == NewDayComes) continue;
        SCOPED_TRACE(EnumName(kind));
        EXPECT_NE(std::ranges::find(settings.Events, kind, &NewDayEventData::Type), settings.Events.end());
        EXPECT_FALSE(settings.GetDesc(kind).empty());
    }
}

TEST_F(NewDayNotices, ARowShowsTheDaysLeftOrToday) {
    NewDayEventPanel& row = MakeRow();
    const auto part = [&](std::string_view name) -> Object& { return row.Owner().Require(name); };

    row.Initialize(ConvoyFail, 4);
    EXPECT_EQ(part("Name").Get<Text>()->GetText(), "Convoy turned back");
    EXPECT_TRUE(part("DaysLeft").IsActive());
    EXPECT_FALSE(part("Today").IsActive());
    EXPECT_EQ(part("DaysLeftDesc").Get<Text>()->GetText(), "Days left:");
    EXPECT_EQ(part("DaysLeftAmount").Get<Text>()->GetText(), "4");
    EXPECT_TRUE(part("SpecialFx").IsActive());

    // 0 days left switches the row from the countdown to today's mark, and the special effect
    // shown for the failed convoy goes out again.
    row.Initialize(DaysToConvoy, 0);
    EXPECT_FALSE(part("DaysLeft").IsActive());
    EXPECT_TRUE(part("Today").IsActive());
    EXPECT_EQ(part("TodayText").Get<Text>()->GetText(), "Today");
    EXPECT_FALSE(part("SpecialFx").IsActive());

    // With no convoy to call at once, what the row says of the day stands at its end.
    Rect::LayOutNow();
    // Both areas are in screen coordinates; the gap is the distance between the right edges of the
    // row and of its today mark.
    const float gapAtTheEnd = Rect::Of(row.Owner()).ScreenArea().Max.x - Rect::Of(part("Today")).ScreenArea().Max.x;
    EXPECT_LT(gapAtTheEnd, 40);
}

TEST_F(NewDayNotices, EvacuatingAtOnceTurnsTheRowIntoTodaysConvoy) {
    NewDayEventPanel& row = MakeRow();
    row.Initialize(DaysToConvoy, 2);
    const Recorder evacuations(NewDayEventPanel::OnEvacuationNow);
    // Declared before the subscription, so that it is destroyed after it and the callback has no
    // dead vector to write to.
    std::vector<std::string> lines;
    const Subscription logging =
        log::OnLine.Subscribe([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    row.EvacuationNow();
    EXPECT_EQ(evacuations.Count(), 1);
    EXPECT_NE(std::ranges::find(lines, "Вызываем ручную эвакуацию"), lines.end());
    EXPECT_EQ(row.Owner().Require("Name").Get<Text>()->GetText(), "Convoy left");
    EXPECT_TRUE(row.Owner().Require("Today").IsActive());
    EXPECT_FALSE(row.Owner().Require("DaysLeft").IsActive());
}

} // namespace
} // namespace sequora
