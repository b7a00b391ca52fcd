/*
 * Checks that the world's measured hook time takes in its behaviours' Update calls, with one frame
 * before and one after a slow behaviour joins.
 */
#include "support/world_test.h"

#include <thread>

namespace engine {
namespace {

/// Takes its time over every update.
class Slow final : public Behaviour {
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(4)); }
};

TEST_F(WorldTest, TheWorldTimesItsUpdateHooks) {
    RunFrames();
    EXPECT_LT(World::Current().UpdateHookSeconds(), 0.004);
    Make<Slow>();
    RunFrames();
    EXPECT_GE(World::Current().UpdateHookSeconds(), 0.004);
}

} // namespace
} // namespace engine
