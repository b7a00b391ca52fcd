/*
 * Starts the built game with wrong flags, no usable display, missing content, broken settings or
 * no sound device, and checks how it ends. The starts that must fail go through RunToEnd, and the
 * Ending that comes back is handed to ExpectOneClearLine, which wants a failing exit and a single
 * line of error text. Where the files beside the program matter, an Installation gives a folder to
 * run from, filled before the run. The sound test instead keeps the game running and ends it with
 * a signal.
 */
#include "app/folders.h"
#include "app/program.h"
#include "engine/storage/files.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Every run here draws nothing anyone sees and plays no sound.
const std::map<std::string, std::string> Headless = {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}};

// Insert leaves a key that is already there alone, so `changes` wins over Headless: with
// SDL_VIDEODRIVER set to x11, the result keeps x11 and gains only the null sound driver.
std::map<std::string, std::string> With(std::map<std::string, std::string> changes) {
    changes.insert(Headless.begin(), Headless.end());
    return changes;
}

/// A copy of the game in a folder of its own, beside which its content and settings can be changed.
class Installation {
public:
    Installation() {
        // A link rather than a copy: the program finds its folders from where it lies.
        _folder = BuildFolder() / ("installation-" + std::to_string(getpid()));
        // The process id keeps test processes that run side by side apart. A folder left under the
        // same id by a run that never reached the destructor has to go first, since a hard link
        // cannot be made over an existing file.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        fs::create_hard_link(BuildFolder() / "sequora", Program());
    }
    // This removes the content link itself and does not follow it, so the built content stays.
    ~Installation() { fs::remove_all(_folder); }

    fs::path Program() const { return _folder / "sequora"; }
    void AddContent() const {
        // A relative target would be looked up from the link's own folder rather than from the
        // working directory, hence the absolute path.
        fs::create_directory_symlink(fs::absolute(BuildFolder() / "content"), _folder / "content");
    }
    /// The game's own settings, with one file replaced by `text`.
    void AddSettings(const fs::path& changedFile, std::string_view text) const {
        // Real copies, not links: the write below empties the file it opens, and through a link
        // that would destroy the game's own settings.
        fs::copy(sequora::FindFolders().SettingsFolder, _folder / "settings", fs::copy_options::recursive);
        std::ofstream(_folder / "settings" / changedFile) << text;
    }

private:
    fs::path _folder;
};

// ElementsAre with one matcher also fixes the number of lines, so a second line of complaint fails
// even when the first is right. Code holds the signal's number when the program did not exit by
// itself.
void ExpectOneClearLine(const Ending& ending, std::string_view wanted) {
    EXPECT_TRUE(ending.IsExit) << "it ended by signal " << ending.Code;
    EXPECT_NE(ending.Code, 0);
    EXPECT_THAT(ending.ErrorLines(), testing::ElementsAre(testing::AllOf(testing::StartsWith("sequora: "),
                                                                         testing::HasSubstr(std::string(wanted)))))
        << ending.Errors;
}

class BadInput : public testing::Test {
protected:
    std::vector<std::string> InData(std::vector<std::string> arguments) const {
        // The folder goes last, so the case of a bare --size really runs as --size --data-dir
        // PATH, and the message must still name --size.
        arguments.insert(arguments.end(), {"--data-dir", data.Path().string()});
        return arguments;
    }

    // Each test gets a fixture of its own and so a new folder; the runs within one test share it.
    playtest::TemporaryFolder data;
};

TEST_F(BadInput, AFlagThatIsWrongIsOneLineAndTheHelpListsThemAll) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--size", "12x"}, "must be like 1280x720"},
        {{"--size", "100000x100000"}, "must be like 1280x720"},
        {{"--size"}, "--size"},
        {{"--fullscreen=maybe"}, "--fullscreen"},
        {{"extra"}, "extra"},
    };
    for (const auto& [arguments, wanted] : cases) {
        SCOPED_TRACE(arguments.front());
        ExpectOneClearLine(RunToEnd(BuildFolder() / "sequora", InData(arguments), Headless, 10s), wanted);
    }

    const Ending help = RunToEnd(BuildFolder() / "sequora", {"--help"}, Headless, 10s);
    EXPECT_EQ(help.Code, 0);
    for (const char* flag : {"--data-dir", "--size", "--fullscreen", "--language"})
        EXPECT_THAT(help.Output, testing::HasSubstr(flag));
}

TEST_F(BadInput, NoDisplayOrNoOpenGlEs3IsOneLine) {
    ExpectOneClearLine(RunToEnd(BuildFolder() / "sequora", InData({}),
                                {{"DISPLAY", ""},
                                 {"WAYLAND_DISPLAY", ""},
                                 {"XDG_RUNTIME_DIR", ""},
                                 {"SDL_VIDEODRIVER", ""},
                                 {"ALSOFT_DRIVERS", "null"}},
                                20s),
                       "no display");
    ExpectOneClearLine(
        RunToEnd(BuildFolder() / "sequora", InData({}), With({{"DISPLAY", ":99999"}, {"SDL_VIDEODRIVER", "x11"}}), 20s),
        "display");
    // Mesa is told to report OpenGL ES 2.0, below the 3.0 that the message asks for, while
    // Headless still supplies the offscreen display.
    ExpectOneClearLine(
        RunToEnd(BuildFolder() / "sequora", InData({}), With({{"MESA_GLES_VERSION_OVERRIDE", "2.0"}}), 20s),
        "OpenGL ES 3.0 is not available");
}

TEST_F(BadInput, MissingContentIsOneLineThatSaysHowToBakeIt) {
    const Installation installation;
    ExpectOneClearLine(RunToEnd(installation.Program(), InData({}), Headless, 20s), "./play bakes it");
}

TEST_F(BadInput, ABrokenSettingsFileIsOneLineThatNamesIt) {
    const std::pair<fs::path, std::string> cases[] = {
        {"ui/loading.json", R"({"TipCount": 3,)"},
        {"render/quality.json", "[1, 2"},
        {"render/atmosphere.json", ""},
    };
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(file);
        // Made anew inside the loop: the last case's folder is deleted before this one takes the
        // same name. Two alive at once would share, and wipe, one folder.
        const Installation installation;
        installation.AddContent();
        installation.AddSettings(file, text);
        ExpectOneClearLine(RunToEnd(installation.Program(), InData({}), Headless, 30s), file.string());
    }
}

TEST_F(BadInput, WithNoSoundDeviceTheGameRunsSilentSaysSoOnceAndQuitsCleanly) {
    // A sound card that no machine has, which the sound libraries would complain of at length.
    const playtest::TemporaryFolder sound;
    std::ofstream(sound.Path() / "alsoft.conf") << "[alsa]\ndevice = hw:57\n";
    Program game(BuildFolder() / "sequora", InData({"--size", "640x360"}),
                 {{"SDL_VIDEODRIVER", "offscreen"},
                  {"ALSOFT_DRIVERS", "alsa"},
                  {"ALSOFT_CONF", (sound.Path() / "alsoft.conf").string()}});
    std::this_thread::sleep_for(4s);
    // A game that had already ended by itself must not pass for one that quit when asked.
    ASSERT_TRUE(game.IsRunning());
    game.Signal(SIGTERM);
    const Ending ending = game.Wait(10s);
    EXPECT_TRUE(ending.IsExit);
    // An exit with code 0 after SIGTERM means that the game caught the signal and shut down; left
    // to its default, the signal would have killed it and IsExit would be false.
    EXPECT_EQ(ending.Code, 0) << ending.Errors;
    EXPECT_THAT(ending.ErrorLines(),
                testing::ElementsAre("[warning] there is no sound device, so the game runs silent"));
}

} // namespace
} // namespace app_test
