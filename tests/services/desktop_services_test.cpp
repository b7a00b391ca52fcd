#include "platform/desktop/analytics_lines.h"
#include "platform/desktop/desktop_game_services.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/json_lines_file.h"
#include "support/world_test.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

class DesktopServicesTest : public WorldTest {
protected:
    std::vector<std::string> LinesOf(const std::filesystem::path& file) const {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(DesktopServicesTest, TheServicesLogStopsGrowingAtItsCap) {
    JsonLinesFile log(DataFolder() / "capped.jsonl", 1000);
    const std::string line = nlohmann::json{{"call", std::string(90, 'x')}}.dump();
    // A line is 101 characters plus its line break, so 100 of them come to about ten times the
    // cap. The log must move old lines to the older file, keep both within 1000 bytes and still
    // end with the newest line.
    for (int index = 0; index < 100; ++index) ASSERT_TRUE(log.Append(line));
    EXPECT_LE(std::filesystem::file_size(log.File()), 1000u);
    EXPECT_LE(std::filesystem::file_size(log.OlderFile()), 1000u);
    EXPECT_EQ(LinesOf(log.File()).back(), line);
}

TEST_F(DesktopServicesTest, AnalyticsAreWrittenDownWithoutTheirKeys) {
    engine::World::Install<AnalyticsSdks>(std::make_unique<DesktopAnalytics>());
    AnalyticsSdks& sdks = AnalyticsSdks::Current();
    sdks.AppMetricaActivate({.ApiKey = "secret-appmetrica"});
    sdks.TenjinConnect({.ApiKey = "secret-tenjin"});
    sdks.AppMetricaReportEvent("Ad", R"({"Rewarded":"Shop"})");
    bool isStarted = false;
    // The callback writes to a local by reference, so the frames that deliver the answer must run
    // before the test returns.
    sdks.FirebaseCheckAndFixDependencies(
        [&](DependencyStatus status) { isStarted = status == DependencyStatus::Available; });
    EXPECT_FALSE(isStarted) << "a library answers in a later frame";
    RunFrames();
    EXPECT_TRUE(isStarted);
    const std::vector<std::string> lines = LinesOf(DataFolder() / "services.jsonl");
    // Two connections and one event; the Firebase check leaves no line.
    ASSERT_EQ(lines.size(), 3u);
    // Both sides are parsed, so key order does not matter. The values passed as text must come out
    // as a nested object, not as a quoted string.
    EXPECT_EQ(nlohmann::json::parse(lines[2]),
              nlohmann::json::parse(
                  R"({"service":"AppMetrica","call":"ReportEvent","name":"Ad","values":{"Rewarded":"Shop"}})"));
    for (const std::string& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(DesktopServicesTest, TheLocalProfileSignsInAndKeepsAchievementsAndTheBestScore) {
    engine::World::Install<GameServices>(std::make_unique<DesktopGameServices>());
    GameServices& services = GameServices::Current();
    bool isSignedIn = false;
    services.Authenticate([&](bool answer) { isSignedIn = answer; });
    RunFrames();
    ASSERT_TRUE(isSignedIn);
    services.ReportProgress("day1", 100, [](bool) {});
    services.ReportScore(12, "symptoms", [](bool) {});
    // Lower than the 12 before it, so it must not replace the best score.
    services.ReportScore(7, "symptoms", [](bool) {});
    RunFrames();

    RestartWorld();
    // A new instance after the restart can know the score only from disk.
    engine::World::Install<GameServices>(std::make_unique<DesktopGameServices>());
    GameServices& again = GameServices::Current();
    again.Authenticate([](bool) {});
    std::optional<LeaderboardScores> scores;
    again.LoadScores("symptoms", 20, [&](std::optional<LeaderboardScores> answer) { scores = answer; });
    RunFrames(2);
    ASSERT_TRUE(scores && scores->PlayerScore);
    EXPECT_EQ(scores->PlayerScore->Value, 12);
    EXPECT_EQ(scores->PlayerScore->Rank, 1);
    // Nobody else: the profile invents no rivals.
    EXPECT_EQ(scores->Scores.size(), 1u);
    const nlohmann::json profile = nlohmann::json::parse(std::ifstream(DataFolder() / "game_services.json"));
    EXPECT_EQ(profile["achievements"], nlohmann::json::array({"day1"}));
}

TEST_F(DesktopServicesTest, TheRegionIsTheTerritoryOfTheLocale) {
    const struct {
        const char* Locale;
        const char* Code;
    } cases[] = {{"en_GB.UTF-8", "GB"}, {"ru_RU", "RU"}, {"pt_br.utf8", "BR"}, {"C", ""}, {"C.UTF-8", ""}, {"de_", ""}};
    for (const auto& expected : cases) EXPECT_EQ(DesktopRegion::TerritoryOf(expected.Locale), expected.Code);
}

} // namespace
} // namespace platform
