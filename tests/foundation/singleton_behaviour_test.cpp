/*
 * Checks the two singleton bases through one component that counts its start-up calls: a duplicate
 * stays inert and loses its object, and a registration ends with its object, at a scene change for
 * one base and at a world restart for the other.
 */
#include "engine/scene/scenes.h"
#include "foundation/singleton_behaviour.h"
#include "support/world_test.h"

namespace sequora {
namespace {

using namespace engine;

template <template <class> class Base> struct Manager final : Base<Manager<Base>> {
    int StartUps = 0;
    int Enables = 0;

    void AfterInit() override {
        Base<Manager>::AfterInit();
        ++StartUps;
    }
    void OnEnable() override { ++Enables; }
};
using SceneManager = Manager<SingletonBehaviour>;
using RunManager = Manager<SingletonBehaviourDontDestroy>;

Routine BuildEmptyScene(Handle<Object>) { co_return; }

using SingletonBehaviourTest = WorldTest;

TEST_F(SingletonBehaviourTest, ADuplicateNeverRunsAndDestroysItsObject) {
    SceneManager& first = Make<SceneManager>();
    SceneManager& second = Make<SceneManager>();
    EXPECT_EQ(first.StartUps, 1);
    EXPECT_EQ(second.StartUps + second.Enables, 0);

    // A handle is taken now because the reference to the duplicate must not be used once the
    // frames have destroyed its object.
    const Handle<Object> duplicate = second.Owner();
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(SceneManager::Instance().Get(), &first);

    SceneManager::ClearInstance();
    SceneManager& third = Make<SceneManager>();
    EXPECT_EQ(SceneManager::Instance().Get(), &third);
}

TEST_F(SingletonBehaviourTest, ARegistrationLastsAsLongAsItsObject) {
    Make<SceneManager>();
    // The component sits on a child object, so surviving the load has to work for a nested object
    // too.
    Object::Create("Managers").AddChild("Nested").Add<RunManager>();

    World::Get<Scenes>().Register("Next", BuildEmptyScene);
    World::Get<Scenes>().Load("Next");
    RunFrames(2);
    EXPECT_FALSE(SceneManager::Instance());
    EXPECT_TRUE(RunManager::Instance());

    RestartWorld();
    EXPECT_FALSE(RunManager::Instance());
}

} // namespace
} // namespace sequora
