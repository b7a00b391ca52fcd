// The game killed at random moments while it plays: each time it must start again, from the last save that it had
// finished writing. Part of the endurance runs (./test --long).
#include "app/program.h"
#include "app/saved_games.h"
#include "engine/core/random.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::ordered_json;

std::string Repeat(std::string_view lines, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) text += lines;
    return text;
}

/// What the game does between its start and the kill: a careful player's days, a monkey that saves now and then,
/// and saves as fast as they come, so that kills often land inside a write.
const std::vector<std::string> Plays = {
    "autoplay days 3\n",
    Repeat("monkey 0.7\nsave\n", 60),
    Repeat("save\nwait 0.02\n", 500),
};

/// The record as the game had it when it had loaded its save.
std::optional<json> LoadedRecord(const std::string& output) {
    std::vector<json> records = PrintedRecords(output);
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

/// A start adds one to the session count and opens an entry of its own in the session list; all else is as saved.
void ExpectToHaveStartedFrom(const json& loaded, const json& saved) {
    EXPECT_EQ(loaded["Analytics"]["SessionCount"], saved["Analytics"]["SessionCount"].get<int>() + 1);
    json sessions = loaded["Sessions"]["Sessions"];
    ASSERT_FALSE(sessions.empty());
    sessions.erase(sessions.end() - 1);
    EXPECT_EQ(sessions, saved["Sessions"]["Sessions"]) << "an older save was loaded";
    EXPECT_EQ(loaded["Day"]["Number"], saved["Day"]["Number"]);
    EXPECT_EQ(loaded["Resources"], saved["Resources"]);
    EXPECT_EQ(loaded["Tutorial"], saved["Tutorial"]);
}

std::vector<std::string> SetAside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".unreadable") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

std::optional<fs::file_time_type> WriteTime(const fs::path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    return error ? std::nullopt : std::optional(time);
}

class EnduranceKills : public testing::TestWithParam<Shard> {};

TEST_P(EnduranceKills, EveryStartLoadsTheLastFinishedSave) {
    constexpr int Kills = 50;
    constexpr int LatestKill = 5000;
    const playtest::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path script = folder.Path() / "play.playtest";
    PutSave(data, SavedGame(GetParam().SavedGame));
    engine::RandomSource random(GetParam().Seed);

    std::optional<json> saved = LastFinishedSave(data);
    int checkedStarts = 0;
    int killsInsideAWrite = 0;
    for (int kill = 0; kill <= Kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "start " << kill);
        const bool isLast = kill == Kills;
        const json expected = *saved;
        std::ofstream(script) << "ready\nrecord\n" << (isLast ? "" : random.Pick(Plays));
        // A kill inside a write leaves a temporary file, which the next write replaces.
        const auto tmpBefore = WriteTime(data / "save.json.tmp");
        Program game(BuildFolder() / "sequora-playtest",
                     {"--data-dir", data.string(), "--seed", std::to_string(GetParam().Seed + kill), script.string()});
        const auto moment = std::chrono::steady_clock::now() + std::chrono::milliseconds(random.Range(0, LatestKill));
        while (!isLast && game.IsRunning() && std::chrono::steady_clock::now() < moment)
            std::this_thread::sleep_for(1ms);
        if (!isLast && game.IsRunning()) {
            // Stopped first, so that the files are seen as the kill leaves them.
            game.Signal(SIGSTOP);
            EXPECT_TRUE(game.WaitUntilStopped());
            killsInsideAWrite += WriteTime(data / "save.json.tmp") != tmpBefore || !fs::exists(data / "save.json");
            const auto finished = LastFinishedSave(data);
            game.Signal(SIGKILL);
            game.Wait(10s);
            saved = finished;
        } else {
            const Ending ending = game.Wait(120s);
            ASSERT_TRUE(ending.IsExit) << "it ended by signal " << ending.Code << "\n" << ending.Errors;
            // The careful player may lose its way in a game that a monkey has played; the game itself may not fail.
            EXPECT_THAT(ending.Errors, testing::Not(testing::HasSubstr("logged an error")));
            saved = LastFinishedSave(data);
        }
        ASSERT_TRUE(saved && !saved->is_null()) << "no whole save is left";
        if (const auto loaded = LoadedRecord(game.OutputSoFar())) {
            ASSERT_FALSE(loaded->is_discarded());
            ExpectToHaveStartedFrom(*loaded, expected);
            ++checkedStarts;
        } else if (isLast) {
            ADD_FAILURE() << "the last start did not load its save";
        }
    }
    std::cout << checkedStarts << " starts checked after " << Kills << " kills, " << killsInsideAWrite
              << " of which found a write unfinished\n";
    EXPECT_THAT(SetAside(data), testing::IsEmpty()) << "a save was found torn";
    EXPECT_GT(checkedStarts, Kills / 3) << "too few kills came after the game had loaded";
}

INSTANTIATE_TEST_SUITE_P(Shards, EnduranceKills,
                         testing::Values(Shard{"early", 1}, Shard{"middle", 2}, Shard{"late", 3}, Shard{"middle", 4}),
                         NameOf);

} // namespace
} // namespace app_test
