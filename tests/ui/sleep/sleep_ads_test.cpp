/*
 * Plays through the bed's sleep screen with a scripted ad network whose answer for each ad format
 * is set by the test. The bed opens the screen, taps move through sleeping and waking, and
 * recorders count the events that follow. The ad modes and the player's saved health are set
 * before the bed is entered. One test leaves the bed aside and asks the new-day panel when it
 * offers an evacuation.
 */
#include "economy/notices/new_day_event_panel.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/scene/template.h"
#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "monetization/monetization_fixture.h"
#include "support/recorder.h"
#include "ui/sleep/sleep_ui.h"

namespace sequora {
namespace {

using namespace engine;
using platform::AdFormat;
using testing::ElementsAre;

/// The bed and its screen where ads can be shown.
class SleepAds : public MonetizationTest {
protected:
    SleepAds() { BuildBed(); }

    // Kept apart from the constructor so that a test which restarts the world can make the day
    // manager and the bed again.
    void BuildBed() {
        Instantiate(Template<DayManager>{"DayManager", DayManager::Build});
        bed = Instantiate(
            Template<BedStation>{"Bed", [](Object& object) -> BedStation& { return BedStation::Build(object, {}); }});
    }

    // A missing object and a hidden one both count as not shown, so a false result does not tell
    // them apart.
    static bool IsShown(std::string_view name) {
        Object* object = World::Current().FindObject(name);
        return object && canvas::IsShown(*object);
    }

    Handle<BedStation> bed;
};

TEST_F(SleepAds, AHurtPlayerMayWatchAnAdToWakeUpHealthy) {
    Network().Modes[AdFormat::Rewarded] = Mode::Ready;
    // Health of 0.4 makes the player hurt, which brings up the healthy waking choice and swaps the
    // plain wake button for its rewarded variant.
    Data().Health = 0.4f;
    const Recorder heals(SleepUI::OnHeal);
    const Recorder wakes(SleepUI::OnWakeButtonClicked);
    ASSERT_TRUE(bed->TryToEnterMiniGame());
    RunFrames(2);
    Tap("SleepButton");
    RunFor(0.6f);
    EXPECT_TRUE(IsShown("WakeHealthyButton"));
    EXPECT_TRUE(IsShown("WakeButtonForRewarded"));
    EXPECT_FALSE(IsShown("WakeButton"));

    Tap("WakeHealthyButton");
    RunFor(2);
    EXPECT_EQ(heals.Count(), 1);
    EXPECT_EQ(wakes.Count(), 1);
    // After the ad the screen must be gone altogether, not just hidden, with one heal and one wake
    // recorded.
    EXPECT_EQ(World::Current().FindObject("SleepUI"), nullptr);
}

TEST_F(SleepAds, WithNoAdReadyAHurtPlayerStillWakesThePlainWay) {
    // Restart sets a network whose rewarded ads do not load, and the bed then has to be built anew
    // in the restarted world.
    Restart({}, {{AdFormat::Rewarded, Mode::NeverLoads}});
    BuildBed();
    Data().Health = 0.4f;
    ASSERT_TRUE(bed->TryToEnterMiniGame());
    RunFrames(2);
    Tap("SleepButton");
    RunFor(0.6f);
    EXPECT_FALSE(IsShown("WakeHealthyButton"));
    // The button beside the ad offer stays even without an ad, so a hurt player is not stuck in
    // bed.
    EXPECT_TRUE(IsShown("WakeButtonForRewarded"));
}

TEST_F(SleepAds, LeavingTheBedAsksForAnInterstitialHalfASecondLater) {
    Network().Modes[AdFormat::Interstitial] = Mode::Ready;
    const Recorder shown(AdsSystem::OnShowInterstitial);
    // Both ways out are tried, closing without sleep and waking after it. The count runs on over
    // the passes: it goes from 0 to 1 in the first and from 1 to 2 in the second.
    for (const bool sleeps : {false, true}) {
        ASSERT_TRUE(bed->TryToEnterMiniGame());
        RunFrames(2);
        if (sleeps) {
            Tap("SleepButton");
            RunFor(0.6f);
            Tap("WakeButton");
        } else {
            Tap("SleepClose");
        }
        // The two checks fall 0.45 s and 0.95 s after leaving, one on each side of the half-second
        // delay.
        RunFor(0.45f);
        EXPECT_EQ(shown.Count(), sleeps ? 1 : 0);
        RunFor(0.5f);
        ASSERT_EQ(shown.Count(), sleeps ? 2 : 1);
        EXPECT_EQ(std::get<0>(shown.Calls.back()), InterstitialPlacementTypes::OnExitSleep);
        RunFor(3);
    }
}

TEST_F(SleepAds, TheConvoyCountdownOffersToEvacuateOnlyACampWithPeopleInIt) {
    Network().Modes[AdFormat::Rewarded] = Mode::Ready;
    const auto offered = [&](bool isAnyoneInCamp, NewDayEventTypes kind) {
        // The save data outlives each call, so the list is emptied first, or someone from an
        // earlier call would still be in the camp.
        Data().NPC.NPCList.clear();
        if (isAnyoneInCamp) {
            auto npc = std::make_shared<NPCSaveData>();
            npc->Location.Zone = ZoneTypes::Camp;
            Data().NPC.NPCList.push_back(npc);
        }
        NewDayEventPanel& row =
            Instantiate(Template<NewDayEventPanel>{"Screen", [](Object& screen) -> NewDayEventPanel& {
                                                       screen.Add<Canvas>();
                                                       return NewDayEventPanel::Build(screen, 0);
                                                   }});
        row.Initialize(kind, 3);
        return row.Owner().Require("EvacuationNowButton").IsActive();
    };
    EXPECT_TRUE(offered(true, NewDayEventTypes::DaysToConvoy));
    EXPECT_FALSE(offered(false, NewDayEventTypes::DaysToConvoy));
    EXPECT_FALSE(offered(true, NewDayEventTypes::DayToPistol));
    // People in camp and the convoy countdown are both present here, so the unfinished tutorial
    // alone must hold the offer back.
    Data().Tutorial.IsCompleted = false;
    EXPECT_FALSE(offered(true, NewDayEventTypes::DaysToConvoy));
}

} // namespace
} // namespace sequora
