/*
 * Saves a small record, harms the file or the disk beneath it, restarts the world and checks which
 * day comes back. The day number tells the versions apart: two saves in a row leave the later one
 * in save.json and the earlier one in save.json.bak, so the day that loads shows which file was
 * used. The harm comes from text written over the file, a size limit, a killed process, a held
 * write and a small mounted disk.
 */
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "support/held_write.h"
#include "support/world_test.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace engine {
namespace {

struct Progress {
    int Day = 0;
    std::string Diary;
    ENGINE_FIELDS(Day, Diary)
};

class SaveStoreTest : public WorldTest {
protected:
    static bool Save(int day, std::size_t size = 10) {
        return SaveStore::Current().Save("Game", Progress{day, std::string(size, 'x')});
    }
    Progress LoadAfterRestart() {
        // The restart makes the values come from disk; a day of 0 then means that nothing usable
        // was found for the field.
        RestartWorld();
        Progress progress;
        SaveStore::Current().Load("Game", progress);
        return progress;
    }
    void Overwrite(std::string_view text) { std::ofstream(DataFolder() / "save.json") << text; }
};

TEST_F(SaveStoreTest, AnUnreadableFileIsSetAsideAndTheBackupTried) {
    int setAside = 0;
    for (const std::string damage : {"", R"({"Game":{"Day":2,"Di)", "[1]", R"({"Game":5})"}) {
        ASSERT_TRUE(Save(1) && Save(2));
        Overwrite(damage);
        EXPECT_EQ(LoadAfterRestart().Day, 1);
        // Two more saves replace both the file and its backup, and the copy set aside must still
        // hold the damaged text.
        ASSERT_TRUE(Save(3) && Save(4));
        EXPECT_EQ(ReadFile(DataFolder() / Format("save.json.unreadable-{0}", ++setAside)), damage);
    }
}

TEST_F(SaveStoreTest, ADamagedSaveGivesWayToAWholeBackupAndIsKept) {
    // Each leaves a document of records, so that only the seal tells the damage.
    struct Damage {
        std::string From, To;
        // The day that loads when there is no backup: a changed day gives 7, a day of the wrong
        // type or no day gives the default 0, and damage outside the record still gives 2.
        int DayWhenAlone;
    };
    const Damage damages[] = {{R"("Day":2)", R"("Day":7)", 7},
                              {R"("Day":2)", R"("Day":"2")", 0},
                              {R"("Day":2,)", "", 0},
                              {"}\n", "} \n", 2},
                              {R"("Checksum":")", R"("Checksum":"0)", 2}};
    int setAside = 0;
    for (const auto& [from, to, dayWhenAlone] : damages) {
        SCOPED_TRACE(to);
        for (const bool isAlone : {false, true}) {
            ASSERT_TRUE(Save(1) && Save(2));
            if (isAlone) std::filesystem::remove(DataFolder() / "save.json.bak");
            std::string text = *ReadFile(DataFolder() / "save.json");
            // replace throws when its position is npos, so a pattern that is not in the file ends
            // the test here with a plain failure.
            ASSERT_NE(text.rfind(from), text.npos);
            text.replace(text.rfind(from), from.size(), to);
            Overwrite(text);
            EXPECT_EQ(LoadAfterRestart().Day, isAlone ? dayWhenAlone : 1);
            if (!isAlone) {
                EXPECT_EQ(ReadFile(DataFolder() / Format("save.json.unreadable-{0}", ++setAside)), text);
            }
            ASSERT_TRUE(Save(3));
            EXPECT_EQ(LoadAfterRestart().Day, 3);
        }
    }
    // A file written by hand has no seal, and is taken as it stands.
    ASSERT_TRUE(Save(1) && Save(2));
    Overwrite(R"({"Game":{"Day":9}})");
    EXPECT_EQ(LoadAfterRestart().Day, 9);
}

TEST_F(SaveStoreTest, AWrongTypeCostsOnlyItsFieldAndOtherKeysAreKept) {
    Overwrite(R"({"Game":{"Day":"five","Diary":"kept"},"Other":{"A":1}})");
    const Progress progress = LoadAfterRestart();
    EXPECT_EQ(progress.Day, 0);
    EXPECT_EQ(progress.Diary, "kept");
    ASSERT_TRUE(Save(1));
    EXPECT_THAT(*ReadFile(DataFolder() / "save.json"), testing::HasSubstr(R"("Other":{"A":1})"));
}

TEST_F(SaveStoreTest, AFullDiskIsReportedAndLosesNothing) {
    ASSERT_TRUE(Save(1));
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // The hard limit stays as it was, since a lowered one could not be raised again without
    // privilege. With SIGXFSZ ignored, a write past 100,000 bytes fails instead of ending the
    // process.
    const rlimit nearlyFull{100'000, unlimited.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool wasSaved = Save(2, 200'000);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(wasSaved);
    EXPECT_EQ(LoadAfterRestart().Day, 1);
}

TEST_F(SaveStoreTest, AKillDuringAWriteLeavesTheLastFinishedSave) {
    constexpr std::size_t Size = 300'000;
    RandomSource timing(1);
    for (int round = 0; round < 20; ++round) {
        int finishedDays[2];
        ASSERT_EQ(pipe(finishedDays), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            // A day goes into the pipe after its save has returned, so the parent never hears of a
            // save that is not finished.
            for (int day = 1; Save(day, Size) && write(finishedDays[1], &day, sizeof day) > 0; ++day) {
            }
            // Leaves without running the destructors and test code that the child inherited.
            _exit(1);
        }
        // While a write end is open, read waits for more; with the parent's closed, the loop below
        // ends once the child is dead.
        close(finishedDays[1]);
        int finished = 0;
        ASSERT_GT(read(finishedDays[0], &finished, sizeof finished), 0);
        usleep(timing.Range(0, 8000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(finishedDays[0], &finished, sizeof finished) > 0) {
        }
        close(finishedDays[0]);

        const Progress progress = LoadAfterRestart();
        // The kill can fall after a save but before its report: if 6 was the last day heard of, 7
        // may be on disk.
        EXPECT_THAT(progress.Day, testing::AnyOf(finished, finished + 1));
        EXPECT_EQ(progress.Diary.size(), Size);
    }
}

TEST_F(SaveStoreTest, ASaveHandedToTheWriterLeavesTheFrameAtOnceAndKeepsTheLastFinishedSave) {
    using namespace std::chrono_literals;
    ASSERT_TRUE(Save(1));
    std::vector<std::string> warnings;
    const Subscription watch = log::OnLine.Subscribe([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    {
        const HeldWrite held(DataFolder() / "save.json", 1500ms);
        ASSERT_TRUE(held.IsMade());
        const auto start = std::chrono::steady_clock::now();
        SaveStore::Current().SaveLater("Game", Progress{2, "x"});
        // The bound is a third of the 1500 ms given to the held write, so a call that waited that
        // long would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << "the frame waited for the disk";
    }
    // The pipe cannot be synced, so that write fails; a frame hears of it once the writer has had its turn, which
    // on a busy machine may come after many frames.
    const auto patience = std::chrono::steady_clock::now() + 10s;
    while (warnings.empty() && std::chrono::steady_clock::now() < patience) RunFrames();
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("save.json was not written")));
    EXPECT_EQ(LoadAfterRestart().Day, 1);

    SaveStore::Current().SaveLater("Game", Progress{3, "x"});
    EXPECT_EQ(LoadAfterRestart().Day, 3) << "the end of the world waits for the write";
    // The write of day 2 failed without replacing anything, so the save of day 3 finds day 1 and
    // makes that the backup.
    EXPECT_THAT(*ReadFile(DataFolder() / "save.json.bak"), testing::HasSubstr(R"("Day":1,)"));
}

/// The data folder on a small disk of its own, which the test may fill or make read-only. It needs the right to
/// mount, which a container may withhold.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : _folder(folder) {
        // The order matters: first a mount namespace of its own, then private propagation, so that
        // the last mount does not spread to the rest of the machine. A failed step skips the later
        // ones.
        _isMounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                     mount("sequora-test", _folder.c_str(), "tmpfs", 0, "size=512k") == 0;
    }
    ~SmallDisk() {
        if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
    }
    bool IsMounted() const { return _isMounted; }
    bool SetReadOnly(bool isReadOnly) const {
        // A remount sets the flags anew, so passing 0 clears read-only.
        return mount("none", _folder.c_str(), nullptr, MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0), "size=512k") == 0;
    }

private:
    std::filesystem::path _folder;
    bool _isMounted = false;
};

TEST_F(SaveStoreTest, AReadOnlyOrTrulyFullDiskFailsTheWriteAndKeepsTheLastSave) {
    const SmallDisk disk(DataFolder());
    if (!disk.IsMounted()) GTEST_SKIP() << "this machine lets no test mount a disk";
    ASSERT_TRUE(Save(1) && Save(2));

    ASSERT_TRUE(disk.SetReadOnly(true));
    EXPECT_FALSE(Save(3));
    ASSERT_TRUE(disk.SetReadOnly(false));
    EXPECT_EQ(LoadAfterRestart().Day, 2);

    // 512k is 524,288 bytes, so the filler leaves about 104,000. The present save and its backup
    // take part of that, and 100,000 more do not fit.
    std::ofstream(DataFolder() / "filler") << std::string(420'000, 'f');
    EXPECT_FALSE(Save(4, 100'000));
    EXPECT_EQ(LoadAfterRestart().Day, 2);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "save.json.tmp")) << "a failed write leaves no litter";
    std::filesystem::remove(DataFolder() / "filler");
    EXPECT_TRUE(Save(5, 100'000)) << "once there is room again";
    EXPECT_EQ(LoadAfterRestart().Day, 5);
}

TEST_F(SaveStoreTest, PreferencesKeepTheirTypesOverARestart) {
    Preferences::Current().SetInt("Runs", 3);
    Preferences::Current().SetFloat("Volume", 1);
    Preferences::Current().SetString("Language", "Русский");
    RestartWorld();
    const Preferences& preferences = Preferences::Current();
    EXPECT_EQ(preferences.GetInt("Runs"), 3);
    EXPECT_EQ(preferences.GetFloat("Volume"), 1);
    EXPECT_EQ(preferences.GetString("Language"), "Русский");
    // Asking for a key under another type gives the fallback, not a converted value.
    EXPECT_EQ(preferences.GetInt("Language", -1), -1);
}

} // namespace
} // namespace engine
