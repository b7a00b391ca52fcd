/*
 * Plays a scripted day in the real playtest program, run as a separate process, and judges it by
 * the files left in its data folder: the services log and the local game profile. ReportsOf turns
 * the log, one JSON object a line, into short strings that can be searched in order. The program
 * is then started again on the same data, to see that the events of a first start are not
 * repeated.
 */
#include "app/program.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace std::chrono_literals;

/// Each line of the services log, as "Service.Call" with the event's name after a space if it has one.
std::vector<std::string> ReportsOf(const std::filesystem::path& file) {
    std::vector<std::string> reports;
    // A log that cannot be opened yields an empty list, and the search for the first expected
    // report then fails the test.
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        const nlohmann::json line = nlohmann::json::parse(text);
        // A line with service AppMetrica, call ReportEvent, name loading_screen and state start
        // becomes "AppMetrica.ReportEvent loading_screen start".
        std::string report = line["service"].get<std::string>() + "." + line["call"].get<std::string>();
        if (line.contains("name")) report += " " + line["name"].get<std::string>();
        if (line.contains("values") && line["values"].contains("state"))
            report += " " + line["values"]["state"].get<std::string>();
        reports.push_back(report);
    }
    return reports;
}

TEST(PlayedDay, YieldsItsReportsInOrder) {
    // Shared by both runs: the data kept here is what makes the later start a second one.
    const playtest::TemporaryFolder folder;
    // Made absolute from the current directory, because the program runs inside the temporary
    // folder. The test itself must therefore be started from the directory that holds "tests".
    const std::filesystem::path script =
        std::filesystem::current_path() / "tests" / "playtests" / "services" / "day.playtest";
    const app_test::Ending ending =
        app_test::Program(app_test::BuildFolder() / "sequora-playtest",
                          {"--data-dir", (folder.Path() / "data").string(), script.string()}, {}, folder.Path())
            .Wait(300s);
    ASSERT_TRUE(ending.IsExit && ending.Code == 0) << ending.Errors;

    const std::vector<std::string> reports = ReportsOf(folder.Path() / "data" / "services.jsonl");
    // What a day must yield, in this order; other reports (ads, attribution) fall in between.
    const std::vector<std::string> expected{
        "AppMetrica.Activate",
        "AppMetrica.ReportEvent new_session",
        "AppMetrica.ReportEvent loading_screen start",
        "GameAnalytics.Initialize",
        "AppMetrica.ReportEvent new_install",
        "AppMetrica.ReportEvent loading_screen close",
        "Notifications.CancelAll",
        "Notifications.Initialize",
        "GameAnalytics.NewDesignEvent QueueCall:Day_3:NPC_1",
        "GameAnalytics.NewDesignEvent QueueCall:Day_3:NPC_2",
        "GameAnalytics.NewDesignEvent QueueCall:Day_3:NPC_3",
        "GameAnalytics.NewDesignEvent Days:Day_4:Count",
    };
    // Each search begins just past the last match, so unrelated reports may lie between but the
    // order must hold. A Notifications.Initialize logged only before CancelAll would count as
    // missing.
    auto next = reports.begin();
    for (const std::string& report : expected) {
        next = std::find(next, reports.end(), report);
        ASSERT_NE(next, reports.end()) << report << " is missing, or out of order, in:\n"
                                       << testing::PrintToString(reports);
        ++next;
    }
    // Ad revenue comes to each of the services that the shipped settings name.
    EXPECT_THAT(reports, testing::IsSupersetOf({"AppMetrica.ReportAdRevenue", "Firebase.LogEvent ad_impression",
                                                "Tenjin.SendEvent ad_impression"}));
    // The local profile has signed in and kept the days reached.
    const nlohmann::json profile = nlohmann::json::parse(std::ifstream(folder.Path() / "data" / "game_services.json"));
    EXPECT_THAT(profile["achievements"].get<std::vector<std::string>>(),
                testing::IsSupersetOf({"sequora.achievement.completeTutorial", "sequora.achievement.day4"}));

    // A second start sends no loading events.
    std::ofstream(folder.Path() / "again.playtest") << "ready\nwait 4\n";
    // The stream that wrote the script was a temporary, closed at the end of its own statement, so
    // the script is complete before the program reads it.
    const app_test::Ending again =
        app_test::Program(app_test::BuildFolder() / "sequora-playtest",
                          {"--data-dir", (folder.Path() / "data").string(), "again.playtest"}, {}, folder.Path())
            .Wait(120s);
    ASSERT_TRUE(again.IsExit && again.Code == 0) << again.Errors;
    const std::vector<std::string> all = ReportsOf(folder.Path() / "data" / "services.jsonl");
    // The log holds both runs, as the second adds to it. One match is thus the first start's own
    // event, with none from the second.
    EXPECT_EQ(std::count(all.begin(), all.end(), "AppMetrica.ReportEvent loading_screen start"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "AppMetrica.ReportEvent new_install"), 1);
}

} // namespace
