/*
 * Bakes small text jobs into a temporary folder and counts how often they run, which shows what a
 * second bake spares and how failures are reported.
 */
#include "bake/oven.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Oven : public testing::Test {
protected:
    Job Writes(const std::string& name, const std::string& text) {
        const auto run = [=, this](const Output& output) {
            ++runs;
            output.Write(name + ".txt", text);
        };
        return {name, {}, run, text};
    }

    playtest::TemporaryFolder folder;
    OvenOptions options{folder.Path() / "content", folder.Path() / "cache"};
    int runs = 0;
};

TEST_F(Oven, RunsOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    Bake({Writes("a", "one"), Writes("b", "two"), Writes("c", "three")}, options);
    Bake({Writes("a", "one"), Writes("b", "new")}, options);
    // Three runs in the first bake and one in the second, for b alone.
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(ReadInput(options.ContentFolder / "b.txt"), "new");
    EXPECT_FALSE(fs::exists(options.ContentFolder / "c.txt"));
}

TEST_F(Oven, AFailureNamesItsJobOrInputAndIsNotCached) {
    Job broken = Writes("props/crate", "text");
    broken.Run = [](const Output&) { throw std::runtime_error("line 3: no such shape"); };
    EXPECT_THAT([&] { Bake({broken}, options); },
                ThrowsMessage<std::runtime_error>("props/crate: line 3: no such shape"));
    // Same name and text as the broken job, so a cached failure would leave the count at 0.
    Bake({Writes("props/crate", "text")}, options);
    EXPECT_EQ(runs, 1);

    // Run still throws its own message, so finding the input's name instead shows that inputs are
    // looked at first.
    broken.Inputs = {"/usr/share/no-such-package"};
    EXPECT_THAT([&] { Bake({broken}, options); }, ThrowsMessage<std::runtime_error>(HasSubstr("no-such-package")));
}

} // namespace
} // namespace bake
