/*
 * Steps the clock past the moment at which InAppUpdate asks the store for an update, and reads the
 * scripted store's counters to see what followed. The scripted services go in first, since
 * Update() casts whatever AppUpdate is current.
 */
#include "platform/scripted_game_services.h"
#include "platform/scripted_services.h"
#include "services/in_app_update.h"
#include "support/world_test.h"

namespace sequora {
namespace {

class InAppUpdateTest : public WorldTest {
protected:
    InAppUpdateTest() { InstallScriptedServices(); }
    static ScriptedAppUpdate& Update() { return static_cast<ScriptedAppUpdate&>(platform::AppUpdate::Current()); }
};

TEST_F(InAppUpdateTest, FourSecondsInTheStoreIsAskedAndTheUpdateStarted) {
    const InAppUpdate& update = Make<InAppUpdate>();
    // 3.9 s and then 0.2 s bring the clock to 4.1 s, so the request must fall between the two
    // checks.
    RunFor(3.9f);
    EXPECT_EQ(Update().InfoRequests, 0);
    RunFor(0.2f);
    EXPECT_EQ(Update().InfoRequests, 1);
    EXPECT_EQ(Update().UpdatesStarted, 1);
    EXPECT_TRUE(update.HasStartedUpdate());
    RunFor(10);
    EXPECT_EQ(Update().InfoRequests, 1) << "no retry";
}

TEST_F(InAppUpdateTest, WhereThereIsNoUpdateOrTheRequestFailsNothingStarts) {
    Update().Supported = false;
    Make<InAppUpdate>();
    RunFor(5);
    EXPECT_EQ(Update().InfoRequests, 0);

    // The world is not restarted, so the single request counted below covers both components: the
    // one made without support must not ask later.
    Update().Supported = true;
    Update().InfoSucceeds = false;
    Make<InAppUpdate>();
    RunFor(5);
    EXPECT_EQ(Update().InfoRequests, 1);
    EXPECT_EQ(Update().UpdatesStarted, 0);
}

} // namespace
} // namespace sequora
