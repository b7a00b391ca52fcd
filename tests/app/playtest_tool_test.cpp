/*
 * Runs the playtest tool as a separate process on small scripts and judges it by its exit code,
 * output, errors and pictures. Play writes the script into the fixture's folder, starts the tool
 * there and waits for its Ending. One test walks through the commands and reads the reports back
 * as JSON, one checks the message and picture that a failing script leaves, and the last plays one
 * script twice and compares the output.
 */
#include "app/program.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Runs scripts through the playtest tool, in a folder of their own.
class PlaytestTool : public testing::Test {
protected:
    Ending Play(std::string_view script, std::vector<std::string> options = {}) const {
        // The stream is a temporary, so the script is closed and fully written before the tool
        // starts. A second Play in the same test overwrites it.
        std::ofstream(folder.Path() / "script.playtest") << script;
        options.push_back("script.playtest");
        return Program(BuildFolder() / "sequora-playtest", options, {}, folder.Path()).Wait(120s);
    }

    // A line break at the very end adds no empty line, so "5\n" gives one line, but an empty line
    // in between counts.
    static std::vector<std::string> LinesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    playtest::TemporaryFolder folder;
};

TEST_F(PlaytestTool, EveryCommandOfTheDocumentWorksAndReportsAreOneLineOfJsonEach) {
    // The script starts on day 5 and stores that as `day`, so `until` holds at once and the next
    // check is 5 < 6. The day must still be 5 after the restart, which comes after a save.
    const Ending ending = Play(R"(start-from {"Day": {"Number": 5}}
# A comment, and a command that goes on \
on the next line.
ready
expect /Day/Number == 5
wait 0.5
await-gone LoadingScreen 10
# Its shade still takes touches while it fades.
wait 2
await MovePad 2
down 1 0.2 0.6
move 1 0.25 0.55
up 1
press 2 LookPad
up 2
tap LookPad
hold LookPad 0.3
swipe 0.6 0.5 0.7 0.5 0.2
key W 0.2
monkey 2
dismiss
save
remember day /Day/Number
until /Day/Number == $day 1
expect /Day/Number < $day+1
record /Day/Number
record
ui
draw on
wait 0.1
draw off
stats
shot picture.png
expect-fit
restart
ready
expect /Day/Number == 5
)",
                               {"--seed", "3", "--size", "640x360", "--date", "2027-03-01T08:00:00"});
    ASSERT_TRUE(ending.IsExit && ending.Code == 0) << ending.Errors;
    const std::vector<std::string> lines = LinesOf(ending.Output);
    // Four commands report: record with a path, record alone, ui and stats, in the order of
    // lines[0] to lines[3]. Anything else that printed would shift them, and too few lines would
    // make the indexing below invalid.
    ASSERT_EQ(lines.size(), 4u) << ending.Output;
    EXPECT_EQ(lines[0], "5");
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("Day").at("Number"), 5);
    const nlohmann::json shown = nlohmann::json::parse(lines[2]);
    ASSERT_TRUE(shown.is_array() && !shown.empty());
    for (const char* field : {"name", "text", "rect", "interactable", "overflows"})
        EXPECT_TRUE(shown.front().contains(field)) << field;
    const nlohmann::json figures = nlohmann::json::parse(lines[3]);
    for (const char* field :
         {"frames", "sim_ms_median", "sim_ms_p99", "sim_cpu_ms_median", "sim_cpu_ms_p99", "draw_ms_median",
          "draw_calls_max", "triangles_max", "fps_median", "objects", "peak_memory_mib"})
        EXPECT_TRUE(figures.contains(field)) << field;
    EXPECT_GT(figures.at("sim_cpu_ms_median"), 0);
    // The two times come from different clocks, so a little slack is left: a wall median of 2 ms
    // allows up to 2.11 ms of processor time.
    EXPECT_LE(figures.at("sim_cpu_ms_median").get<float>(), figures.at("sim_ms_median").get<float>() * 1.05f + 0.01f)
        << "a thread runs no longer than the wall's clock goes";
    EXPECT_GT(figures.at("frames"), 100);
    EXPECT_GT(figures.at("draw_calls_max"), 0) << "drawing every frame is counted";
    for (const auto& [total, parts] :
         {std::pair("draw_calls_max", "draw_calls_by"), {"triangles_max", "triangles_by"}}) {
        // The parts must belong to the very frame that set the maximum. With frames of 10 + 5 and
        // 4 + 12 calls the maximum is 16, whereas the largest of each kind would add up to 22.
        int sum = 0;
        for (const auto& [kind, figure] : figures.at(parts).items()) sum += figure.get<int>();
        EXPECT_EQ(sum, figures.at(total)) << parts << " splits the frame's " << total;
    }
    EXPECT_GT(figures.at("fps_median"), 0) << "the frames drawn have a rate";

    const auto picture = engine::Picture::FromPng(engine::ReadFile(folder.Path() / "picture.png").value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(glm::ivec2(picture->Width, picture->Height), glm::ivec2(640, 360));
}

TEST_F(PlaytestTool, AFailureNamesItsLineAndLeavesAPictureOfTheLastFrame) {
    const std::pair<std::string, std::string> cases[] = {
        {"ready\nexpect /Day/Number == 9\n", "line 2: expect /Day/Number == 9: it is 0, not == 9"},
        {"wait 0.1\n\ntap NoSuchButton\n", "line 3: tap NoSuchButton: NoSuchButton is not shown"},
        {"await NoSuchPanel 0.5\n", "line 1: await NoSuchPanel 0.5: it is not shown"},
        {"jump 3\n", "line 1: jump 3: there is no such command"},
        {"wait 0.1 0.2\n", "is one argument too many"},
        {"wait soon\n", "soon is not a number"},
        {"ready\nstart-from {}\n", "the game has already started"},
        {"ready\nawait-horde 1 0.5\n", "line 2: await-horde 1 0.5: 0 horde zombies are alive"},
    };
    for (const auto& [script, wanted] : cases) {
        SCOPED_TRACE(script);
        // The cases share a folder, so a picture left by the case before would hide that this one
        // made none.
        fs::remove(folder.Path() / "playtest-failure.png");
        const Ending ending = Play(script);
        EXPECT_TRUE(ending.IsExit);
        EXPECT_EQ(ending.Code, 1);
        EXPECT_THAT(ending.Errors, testing::HasSubstr(wanted));
        EXPECT_TRUE(fs::exists(folder.Path() / "playtest-failure.png"));
    }
    const Ending missing = RunToEnd(BuildFolder() / "sequora-playtest", {"no-such-script.playtest"});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_THAT(missing.Errors, testing::HasSubstr("cannot read no-such-script.playtest"));
    EXPECT_NE(RunToEnd(BuildFolder() / "sequora-playtest", {"--size", "big", "-"}).Code, 0);
}

TEST_F(PlaytestTool, TheSameSeedAndTouchesGiveTheSameGame) {
    const std::string script = "ready\nmonkey 6\nsave\nrecord\n";
    const Ending first = Play(script, {"--seed", "11"});
    const Ending second = Play(script, {"--seed", "11"});
    ASSERT_EQ(first.Code, 0) << first.Errors;
    ASSERT_EQ(second.Code, 0) << second.Errors;
    // Two outputs that both lack the record would also be equal, so the record is first shown to
    // be there.
    EXPECT_THAT(first.Output, testing::HasSubstr("\"PositionX\""));
    // The texts are compared whole, so even the last digit of a position must agree, and the
    // second run must not start from what the first one saved.
    EXPECT_EQ(first.Output, second.Output);
}

} // namespace
} // namespace app_test
