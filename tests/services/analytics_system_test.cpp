/*
 * Drives the analytics subscribers with the events and saved data that play would produce, then
 * checks what reached the third-party libraries. The fixture installs scripted libraries,
 * initialises the publisher layer and builds AnalyticsSystem on top of it. Tests raise static
 * events or advance time, and the scripted libraries keep the resulting calls as lines of JSON
 * text, filed under names such as GameAnalytics.NewDesignEvent. Helpers filter and parse those
 * lines. Counters live in the saved game behind Data(), so a test can write one directly to land
 * just short of a threshold.
 */
#include "combat/weapon_types.h"
#include "economy/collectables/openable_pickups.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/storage/preferences.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/offers/offer_windows.h"
#include "platform/scripted_game_services.h"
#include "platform/scripted_services.h"
#include "services/analytics_system.h"
#include "services/publisher/analytics.h"
#include "services/publisher/settings.h"
#include "support/save_test.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"
#include "zones/lab/laboratory.h"

#include <nlohmann/json.hpp>

namespace sequora {
namespace {

class AnalyticsSystemTest : public SaveTest {
protected:
    AnalyticsSystemTest() { StartServices(); }

    // The scripted libraries go in first, so whatever the next two steps call lands in the
    // recorder that Lines reads.
    void StartServices() {
        InstallScriptedServices();
        publisher::Analytics::Initialize({});
        Make<AnalyticsSystem>();
    }
    // A restart takes the running services with it, so they are set up again. The new recorder
    // starts empty: lines from before the restart no longer show up in Lines.
    void RestartServices() {
        RestartGame();
        StartServices();
    }
    static std::vector<std::string> Lines(std::string_view what) { return ScriptedAnalytics::Current().LinesOf(what); }
    /// The design events: name and value.
    static std::vector<std::pair<std::string, float>> Designs() {
        std::vector<std::pair<std::string, float>> designs;
        for (const std::string& text : Lines("GameAnalytics.NewDesignEvent")) {
            const nlohmann::json line = nlohmann::json::parse(text);
            designs.emplace_back(line["name"], line["value"]);
        }
        return designs;
    }
    static std::vector<std::string> LoadingStates() {
        std::vector<std::string> states;
        for (const std::string& text : Lines("AppMetrica.ReportEvent")) {
            const nlohmann::json line = nlohmann::json::parse(text);
            // Ads, purchases and tutorial steps travel through the same AppMetrica call, so the
            // event name has to be checked before the state is read.
            if (line["name"] == "loading_screen") states.push_back(line["values"]["state"]);
        }
        return states;
    }
};

TEST_F(AnalyticsSystemTest, TheFirstRunTimesItsLoadingAndALaterRunDoesNot) {
    // 2.5 s passes the one-second and two-second marks but not the third, hence time_1 and time_2.
    // Publishing the save then ends the loading with "close".
    RunFor(2.5f);
    PublishSave();
    // Two more seconds would bring time_3 if the timer were still running after the close.
    RunFor(2);
    EXPECT_EQ(LoadingStates(), (std::vector<std::string>{"start", "time_1", "time_2", "close"}));
    EXPECT_EQ(Lines("GameAnalytics.Initialize").size(), 1u);

    RestartServices();
    // Longer than the first run's loading, so a timer started by mistake would have reported
    // several marks by now.
    RunFor(3);
    PublishSave();
    EXPECT_THAT(LoadingStates(), testing::IsEmpty());
}

TEST_F(AnalyticsSystemTest, PlaytimeGrowsWithUnpausedPlayAndReportsAtTheHour) {
    // The extra tenth keeps the count from ending one short of 25 should the summed frame times
    // fall slightly below the whole second.
    RunFor(25.1f);
    EXPECT_EQ(Data().Analytics.Playtime, 25);
    engine::Time::SetScale(0);
    RunFor(20);
    // Time flows again for some frames before the check, so a late catch-up of the 20 paused
    // seconds would be seen.
    engine::Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(Data().Analytics.Playtime, 25);

    // 3595 s plus the 5 s run below makes 3600 s, which is the 60 minutes in the event names. The
    // earnings and tool levels must be in place before that moment, because the report reads them
    // then.
    Data().Analytics.Playtime = 3595;
    Data().Analytics.Earned = 640;
    Data().Shop.Scanners.Levels[0] = 3;
    Data().Shop.Thermometers.Levels[0] = 1;
    RunFor(5);
    const auto designs = Designs();
    EXPECT_THAT(designs, testing::Contains(std::pair<std::string, float>("Stats:Reward:SoftCurrency:60_min", 640)));
    // One scanner at level 3 gives an average of 3, so models still at their initial level do not
    // pull the average down.
    EXPECT_THAT(designs, testing::Contains(std::pair<std::string, float>("Stats:Scanner:60_min:AvgLevel", 3)));
    EXPECT_THAT(designs, testing::Contains(std::pair<std::string, float>("Stats:Scanner:60_min:Level_3", 1)));
    EXPECT_THAT(designs, testing::Contains(std::pair<std::string, float>("Stats:Thermometer:60_min:AvgLevel", 1)));
    // Thermometers report their average alone; the count of models per level belongs to scanners.
    for (const auto& [name, value] : designs) EXPECT_EQ(name.find("Thermometer:60_min:Level_"), std::string::npos);
    const std::size_t count = designs.size();
    // Playtime is now past 3600, so a check for "an hour or more" instead of the exact hour would
    // send the set again here.
    RunFor(5);
    EXPECT_EQ(Designs().size(), count) << "once, at exactly an hour";
}

TEST_F(AnalyticsSystemTest, APurchaseIsABusinessEventInCentsAndADayMark) {
    Data().Day.Number = 4;
    // Prices arrive in whole currency units and leave in cents: 5 becomes 500 and 0.99 becomes 99.
    // The day number set above ends up in the name of the design event.
    IAP::OnInApp.Raise("USD", 5, "IAP", "Money_1", "cart");
    IAP::OnInApp.Raise("USD", 0.99f, "IAP", "Money_2", "cart");
    const std::vector<std::string> business = Lines("GameAnalytics.NewBusinessEvent");
    ASSERT_EQ(business.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(business[0])["amount"], 500);
    EXPECT_EQ(nlohmann::json::parse(business[1])["amount"], 99);
    EXPECT_THAT(Lines("AppMetrica.ReportEvent"),
                testing::Contains(R"({"name":"inapp_purchase","values":{"buy":"Money_1"}})"));
    EXPECT_THAT(Designs(), testing::Contains(std::pair<std::string, float>("Stats:IAP:Day_4", 1)));
}

TEST_F(AnalyticsSystemTest, DaysAreCountedToThirtyWithSnapshotsOnTheFifthTenthAndTwentieth) {
    // Earned and spent before the first day, these sums must still stand in the snapshots of day
    // 10 and day 20: the snapshots carry running totals, not the amounts of one day.
    GlobalEventsManager::OnEarn.Raise(ProfitTypes::DetectSymptom, CurrencyData::Soft(30));
    GlobalEventsManager::OnSpend.Raise(LossesTypes::CampZoneCostPermanent, CurrencyData::Soft(12));
    // Day 31 lies one past the last counted day, so 31 raises leave 30 counts. The playtime goes
    // out with the three snapshots.
    for (int day = 1; day <= 31; ++day) DayManager::OnNewDay.Raise(day);
    std::vector<std::string> names;
    for (const auto& [name, value] : Designs()) names.push_back(name);
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.ends_with(":Count"); }), 30);
    EXPECT_THAT(names, testing::Not(testing::Contains("Days:Day_31:Count")));
    EXPECT_THAT(Designs(), testing::Contains(std::pair<std::string, float>("Days:Day_10:Earn", 30)));
    EXPECT_THAT(Designs(), testing::Contains(std::pair<std::string, float>("Days:Day_20:Spend", 12)));
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.ends_with(":Playtime"); }), 3);
}

TEST_F(AnalyticsSystemTest, TheInitialOfferSetsTheSegmentByHowLongItStayedOpenUntilItIsBought) {
    // The limit is 4 and belongs to the upper segment: 3.9 gives Fry, exactly 4 gives Dolphin.
    InitialOfferUI::OnHideInitialOffer.Raise(InitialOfferType::Premium, 3.9f);
    EXPECT_EQ(Data().IAP.Type, PlayerPayingBehaviourTypes::Fry);
    InitialOfferUI::OnHideInitialOffer.Raise(InitialOfferType::Premium, 4);
    EXPECT_EQ(Data().IAP.Type, PlayerPayingBehaviourTypes::Dolphin);
    // Marks the offer as bought. The next hide after 1 would otherwise fall back to Fry, but the
    // segment is now fixed.
    Data().IAP.InitialOffers[0] = 1;
    InitialOfferUI::OnHideInitialOffer.Raise(InitialOfferType::Premium, 1);
    EXPECT_EQ(Data().IAP.Type, PlayerPayingBehaviourTypes::Dolphin);
    // The times are recorded even when the segment no longer changes: 3.9, 4 and 1.
    EXPECT_EQ(Data().OfferBehaviour.InitialOfferWatcher.at(InitialOfferType::Premium).size(), 3u);
}

TEST_F(AnalyticsSystemTest, TheFirstVisitsToTheCampAndTheLaboratoryAndTheirWorkAreDesignEvents) {
    CampZone::OnFirstCampTutorial.Raise({});
    CampResourceHouse::OnEnterResourceHouse.Raise(CampResourceTypes::Food);
    CampResourceHouse::OnBuyCampResource.Raise();
    Laboratory::OnFirstLabTutorial.Raise(engine::Object::Create("LabPoint"));
    Laboratory::OnCompleteFullResearch.Raise();
    std::vector<std::string> names;
    for (const auto& [name, value] : Designs()) names.push_back(name);
    // Equality of the whole list checks the order of the events and that nothing else was sent as
    // a design event.
    EXPECT_EQ(names, (std::vector<std::string>{"Camp:Open", "Camp:Resources:Enter", "Camp:Resource:Buy",
                                               "Stats:Lab:Open", "Stats:Lab:Complete"}));
}

TEST_F(AnalyticsSystemTest, AdsAndTutorialStepsAreReportedByName) {
    AdsSystem::OnShowInterstitial.Raise(InterstitialPlacementTypes::OnExitSleep);
    Tutorial::OnFinishTutorialStep.Raise(TutorialStates::ControlMovement);
    // One interstitial is reported twice, under "Ad" and under its own kind. A superset match is
    // used because other AppMetrica events may be in the list too.
    EXPECT_THAT(Lines("AppMetrica.ReportEvent"),
                testing::IsSupersetOf({R"({"name":"Ad","values":{"Interstitial":"OnExitSleep"}})",
                                       R"({"name":"Interstitial","values":{"Interstitial":"OnExitSleep"}})",
                                       R"({"name":"Tutorial","values":{"Tutorial_Step":"2_ControlMovement"}})"}));
    EXPECT_THAT(Lines("GameAnalytics.NewProgressionEvent"),
                testing::ElementsAre(R"({"progression":"2_ControlMovement","status":"Complete"})"));
}

TEST_F(AnalyticsSystemTest, ThePistolsPointerAndItsPickupAreReportedOncePerSave) {
    engine::Object& pistol = engine::Object::Create("PistolPickup");
    // The second pass finds both marks set in the save and must add no line.
    for (int time = 0; time < 2; ++time) {
        CollectableOpenableWeapon::OnReadyToOpenWeapon.Raise(pistol, PointerTypes::Tool_Weapon);
        CollectableOpenableWeapon::OnOpenWeapon.Raise(WeaponTypes::Pistol_Default);
    }
    const std::vector<std::string> expected{R"({"name":"Weapon","values":{"Show_Pointer":"Step"}})",
                                            R"({"name":"Weapon","values":{"Collect_Weapon":"Step"}})"};
    // The prefix includes the closing quote of the name, so an event whose name merely begins with
    // Weapon is left out.
    auto weaponLines = [] {
        std::vector<std::string> lines = Lines("AppMetrica.ReportEvent");
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with(R"({"name":"Weapon")"); });
        return lines;
    };
    EXPECT_EQ(weaponLines(), expected);
    EXPECT_TRUE(Data().ShowWeaponPointer);
    EXPECT_TRUE(Data().CollectFirstWeapon);

    // The marks are the saved game's: a new game reports them again.
    RestartServices();
    CollectableOpenableWeapon::OnReadyToOpenWeapon.Raise(pistol, PointerTypes::Tool_Weapon);
    EXPECT_EQ(weaponLines().size(), 1u);
}

} // namespace
} // namespace sequora
