/*
 * Owns a test's world, steps it in fixed frames and collects the errors logged meanwhile, which
 * the destructor checks.
 */
#include "support/world_test.h"

#include "app/folders.h"

using namespace engine;

WorldTest::WorldTest()
    : _errorWatch(engine::log::OnLine.Subscribe([this](engine::log::Level level, std::string_view line) {
          if (level == engine::log::Level::Error) _errors.emplace_back(line);
      })) {
    RestartWorld();
}

WorldTest::~WorldTest() {
    // The world goes before the check, so that errors logged while it is torn down count too.
    _world.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void WorldTest::RestartWorld(std::uint64_t seed) {
    WorldOptions options = sequora::FindFolders();
    options.DataFolder = DataFolder();
    options.Seed = seed;
    options.Date = DateTime::Parse("2027-01-15T12:00:00");
    // The old world ends before the next begins, so two never share the data folder.
    _world.reset();
    _world.emplace(std::move(options));
}

void WorldTest::RunFrames(int count) {
    for (; count > 0; --count) _world->Step(FrameTime);
}

void WorldTest::RunFor(float seconds) { RunFrames(RoundToInt(seconds / FrameTime)); }

bool WorldTest::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // 0.1 seconds allow 6 frames, with a last check after the sixth.
    for (int frames = RoundToInt(seconds / FrameTime); !isDone(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}
