/*
 * Checks how an event treats its listeners while it is being raised: when they come and go, raise
 * it again or fail. It also checks how long a behaviour's own listeners last.
 */
#include "support/world_test.h"

namespace engine {
namespace {

using EventTest = WorldTest;

TEST_F(EventTest, ListenersAddedOrRemovedDuringARaiseAreNotCalledByIt) {
    Event<> event;
    std::string calls;
    Subscription first, second, third, late;
    first = event.Subscribe([&] {
        calls += "1";
        // The listener drops itself and still uses its captures afterwards, so the event must keep
        // it alive until it returns. The first raise gives 13, and the second gives 3L.
        first = {};
        second = {};
        late = event.Subscribe([&] { calls += "L"; });
    });
    second = event.Subscribe([&] { calls += "2"; });
    third = event.Subscribe([&] { calls += "3"; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "133L");
}

TEST_F(EventTest, RaisesNestAndAFaultyListenerStopsNoOther) {
    Event<int> event;
    std::vector<int> heard;
    const Subscription faulty = event.Subscribe([&](int depth) {
        // The inner raise finishes before the outer one moves on, so the other listener hears 0
        // before 1, although the first one fails each time.
        if (depth > 0) event.Raise(depth - 1);
        Handle<Object>()->Destroy();
    });
    const Subscription sound = event.Subscribe([&](int depth) { heard.push_back(depth); });
    event.Raise(1);
    EXPECT_THAT(heard, testing::ElementsAre(0, 1));
    EXPECT_THAT(TakeErrors(), testing::Each("used an empty handle to engine::Object"));
}

TEST_F(EventTest, ABehaviourListensUntilDisabledOrForLife) {
    Event<> event;
    std::string calls;
    Behaviour& listener = Make<Behaviour>();
    listener.Listen(event, [&] { calls += "e"; });
    listener.ListenForLife(event, [&] { calls += "l"; });
    event.Raise();
    // Disabling ends the plain listener for good, and enabling does not bring it back. The one for
    // life ends with the object.
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    event.Raise();
    listener.Owner().Destroy();
    RunFrames();
    event.Raise();
    EXPECT_EQ(calls, "ell");
}

} // namespace
} // namespace engine
