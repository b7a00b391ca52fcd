/*
 * Runs small worlds frame by frame and checks when behaviours wake, start, tick and end, how
 * pooled and doomed objects look through handles, and how scenes and parents change. Behaviours
 * append words to one shared diary, so the order of events across objects becomes a string to
 * compare. Reading the diary also empties it, so an expectation covers the stretch since the last
 * read, and a read whose result is dropped skips the setup.
 */
#include "engine/core/time.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Writes each of its hooks into a shared diary.
class Witness : public Behaviour {
public:
    explicit Witness(std::string& diary) : _diary(diary) {}

private:
    void Note(const char* hook) { _diary += Owner().Name() + "." + hook + " "; }
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("gone"); }

    std::string& _diary;
};

/// Comes before the world among the fixture's bases, so that it outlasts the last hooks.
struct Diary {
    std::string diary;
    std::string Read() { return std::exchange(diary, ""); }
};

class LifeCycle : protected Diary, public WorldTest {
protected:
    Template<Witness> Family() {
        // The child gets its witness before the root does, yet a.wake is expected before b.wake:
        // hooks follow the tree, not the order of adding.
        return {"a", [this](Object& object) -> Witness& {
                    object.AddChild("b").Add<Witness>(diary);
                    return object.Add<Witness>(diary);
                }};
    }
};

TEST_F(LifeCycle, ATreeWakesThenEnablesInsideInstantiationAndEndsWithTheFrame) {
    const Handle<Witness> parent = Instantiate(Family());
    const Handle<Object> child = parent->Owner().Child(0);
    EXPECT_EQ(Read(), "a.wake b.wake a.on b.on ");
    // Destroy only dooms the tree: its handles stay true, and it still gets start, update and late
    // in the coming frame before off and gone.
    parent->Owner().Destroy();
    EXPECT_TRUE(parent && child->IsDoomed());
    RunFrames();
    EXPECT_EQ(Read(), "a.start b.start a.update b.update a.late b.late a.off b.off a.gone b.gone ");
    EXPECT_FALSE(parent || child);
    Object::Create("takes the freed slot");
    EXPECT_FALSE(parent || child);
}

TEST_F(LifeCycle, AFrameRunsInOrderAndOnlyPhysicsStopsWithTheClock) {
    Witness& witness = Object::Create("a").Add<Witness>(diary);
    witness.Invoke("Note", 0, [this] { diary += "routine "; });
    tween::DelayedCall(witness, 0, [this] { diary += "tween "; });
    Read();
    World::Current().Step(Time::FixedDelta);
    EXPECT_EQ(Read(), "a.start a.fixed a.update tween routine a.late ");
    Time::SetScale(0);
    World::Current().Step(Time::FixedDelta);
    EXPECT_EQ(Read(), "a.update a.late ");
}

TEST_F(LifeCycle, APooledObjectIsReusedOnceAndStartsOnlyInItsFirstLife) {
    const Handle<Witness> firstLife = Pool::Spawn(Family());
    Object& object = firstLife->Owner();
    RunFrames();
    object.SetLocalScale(Vec3(0));
    // Three releases overlap: the one-second timer is still pending when the second call returns
    // the object at once, and the third finds it already returned. Neither leftover may count, or
    // the object would be handed out twice or taken from its next user.
    Pool::Release(object, 1);
    Pool::Release(object);
    Pool::Release(object);
    EXPECT_TRUE(firstLife && !firstLife.IsSameLife());

    Read();
    const Handle<Witness> secondLife = Pool::Spawn(Family(), {.Position = Vec3(1, 2, 3)});
    // Equal handles mean the same object; whether it is the same life is asked separately.
    EXPECT_EQ(secondLife, firstLife);
    EXPECT_EQ(object.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    RunFor(2);
    EXPECT_THAT(Read(), testing::Not(testing::ContainsRegex("wake|start")));
    EXPECT_TRUE(secondLife.IsSameLife()) << "the first life's timer must not end the second";
    EXPECT_NE(&Pool::Spawn(Family()), secondLife.Get());
}

// The routine runs on after the call returns, so it takes a handle and a pointer by value, not
// references.
Routine BuildSlowly(Handle<Object> root, std::string* diary) {
    root->AddChild("a").Add<Witness>(*diary);
    co_await NextFrame();
    root->AddChild("b").Add<Witness>(*diary).Invoke("Note", 0, [diary] { *diary += "timer "; });
}

TEST_F(LifeCycle, AHeldSceneWaitsThenReplacesAllThatIsNotKept) {
    const Handle<Object> passing = Object::Create("passing");
    const Handle<Object> kept = passing->AddChild("kept");
    kept->KeepAcrossScenes();
    Scenes& scenes = World::Get<Scenes>();
    scenes.Register("Game", [this](Handle<Object> root) { return BuildSlowly(root, &diary); });
    scenes.AddLoadHook([this] { diary += "hook "; });
    scenes.LoadHeld("Game");
    RunFrames(10);
    // The scene is built but held: b's timer fires, while no witness has woken and the old objects
    // still live.
    EXPECT_EQ(Read(), "timer ");
    EXPECT_TRUE(passing);

    scenes.AllowActivation();
    RunFrames();
    EXPECT_THAT(Read(), testing::StartsWith("hook a.wake b.wake a.on b.on a.start b.start "));
    EXPECT_TRUE(kept && !passing);
}

/// Sets a timer and a delayed tween as soon as it is enabled.
class EagerTimer : public Behaviour {
public:
    explicit EagerTimer(std::string& diary) : _diary(diary) {}

private:
    void OnEnable() override {
        Invoke("Timer", 0, [this] { _diary += "timer "; });
        tween::DelayedCall(*this, 0, [this] { _diary += "tween "; });
    }
    void Start() override { _diary += "start "; }

    std::string& _diary;
};

Routine BuildEagerly(Handle<Object> root, std::string* diary) {
    root->AddChild("eager").Add<EagerTimer>(*diary);
    co_return;
}

TEST_F(LifeCycle, NoTimerFiresBetweenASceneActivationAndItsStartHooks) {
    Scenes& scenes = World::Get<Scenes>();
    scenes.Register("Game", [this](Handle<Object> root) { return BuildEagerly(root, &diary); });
    scenes.Load("Game");
    RunFrames(3);
    EXPECT_EQ(Read(), "start tween timer ");
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndZeroScaleGivesNoNaN) {
    Object& shelf = World::Current().SceneRoot().AddChild("shelf", {1, 2, 3}, {10, 70, 0});
    shelf.SetLocalScale(Vec3(2));
    Object& box = World::Current().SceneRoot().AddChild("box", {4, 0, -1}, {0, 30, 0});
    box.SetParent(shelf);
    EXPECT_THAT(box.Position(), IsNear(Vec3(4, 0, -1), 1e-4f));
    EXPECT_THAT(box.Euler(), IsNear(Vec3(0, 30, 0), 1e-2f));
    // Under a parent of scale 2, a world scale of 1 needs a local scale of 0.5.
    EXPECT_THAT(box.Scale(), IsNear(Vec3(1), 1e-5f));

    // A scale of 0 has no inverse, so dividing by it would give NaN. Any local offset times 0 is
    // 0, which puts the box at the shelf's own position.
    shelf.SetLocalScale(Vec3(0));
    box.SetPosition({9, 9, 9});
    box.Detach();
    box.SetParent(shelf);
    EXPECT_THAT(box.Position(), IsNear(shelf.Position(), 1e-5f));
}

} // namespace
} // namespace engine
