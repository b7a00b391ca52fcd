// An hour of random touches in all, from early, middle and late saves, with offers coming up by themselves; after
// each piece the careful player must still be able to finish the day. Part of the endurance runs (./test --long),
// meant for the sanitizer build (./test --sanitize --long).
#include "app/program.h"
#include "app/saved_games.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Piece {
    const char* SavedGame;
    int Seed;
};

void PrintTo(const Piece& value, std::ostream* out) { *out << value.SavedGame << " save, seed " << value.Seed; }

std::string NameOf(const testing::TestParamInfo<Piece>& info) {
    return std::string(info.param.SavedGame) + std::to_string(info.param.Seed);
}

class EnduranceMonkey : public testing::TestWithParam<Piece> {};

TEST_P(EnduranceMonkey, TenMinutesOfTouchesLeaveADayThatCanBeFinished) {
    const playtest::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path script = folder.Path() / "monkey.playtest";
    PutSave(data, SavedGame(GetParam().SavedGame));
    std::ofstream(script) << "offers\nready\nmonkey 600\nsave\nrestart\nready\ndismiss\nautoplay days 1\n";
    // Where a failure leaves its last frame.
    const fs::path pictures = BuildFolder() / "pictures" / "monkey" / NameOf({GetParam(), 0});
    fs::create_directories(pictures);
    fs::remove(pictures / "playtest-failure.png");

    const Ending ending =
        Program(BuildFolder() / "sequora-playtest",
                {"--data-dir", data.string(), "--seed", std::to_string(GetParam().Seed), script.string()}, {}, pictures)
            .Wait(50min);
    EXPECT_TRUE(ending.IsExit) << "it ended by signal " << ending.Code;
    EXPECT_EQ(ending.Code, 0) << ending.Errors;
}

INSTANTIATE_TEST_SUITE_P(Pieces, EnduranceMonkey,
                         testing::Values(Piece{"early", 1}, Piece{"early", 2}, Piece{"middle", 3}, Piece{"middle", 4},
                                         Piece{"late", 5}, Piece{"late", 6}),
                         NameOf);

} // namespace
} // namespace app_test
