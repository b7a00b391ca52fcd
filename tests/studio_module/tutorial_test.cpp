#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "studio_module/tutorial/tutorial.h"
#include "support/recorder.h"
#include "support/world_test.h"

namespace sequora::studio {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Runs for a number of frames, and writes what happens to it in a shared diary.
class DiaryStage final : public TutorialStage {
public:
    DiaryStage(std::string name, int frames, std::string& diary)
        : name(std::move(name)), frames(frames), diary(diary) {}
    void OnInitialized() override { diary += name + ".init "; }
    void Deinitialize() override { diary += name + ".done "; }
    StageState OnUpdate() override {
        diary += name + ".ask ";
        return frames-- > 0 ? StageState::Running : StageState::Success;
    }

    std::string name;
    int frames;
    std::string& diary;
};

class StudioTutorials : public WorldTest {
protected:
    StudioTutorials() {
        controller.Initialize();
        RunFrames();
    }

    std::shared_ptr<TutorialBehavior> Register(const std::string& id,
                                               std::vector<std::shared_ptr<TutorialStage>> stages = {}) {
        auto tutorial = std::make_shared<TutorialBehavior>();
        tutorial->id = id;
        tutorial->stages = std::move(stages);
        TutorialSettings::Instance().behaviors.push_back(tutorial);
        controller.OnLaunch();
        return tutorial;
    }

    TutorialController& controller = Object::Create("TutorialController").Add<TutorialController>();
    std::string diary;
};

TEST_F(StudioTutorials, PlaysItsStagesOneAfterAnotherAndRemembersItIsDone) {
    auto tutorial = Register(
        "intro", {std::make_shared<DiaryStage>("one", 2, diary), std::make_shared<DiaryStage>("two", 0, diary)});
    Recorder<const std::string&> done(controller.OnTutorialDone);
    tutorial->Begin();
    EXPECT_EQ(diary, "one.init one.ask ");
    RunFrames(2);
    EXPECT_EQ(diary, "one.init one.ask one.ask one.ask one.done two.init two.ask two.done ");
    EXPECT_EQ(done.Count(), 1);
    EXPECT_EQ(controller.ActiveTutorial(), nullptr);
    EXPECT_EQ(Preferences::Current().GetInt("TutorialBehavior : intro"), 1);
    EXPECT_TRUE(tutorial->IsTutorialCompleted());
}

TEST_F(StudioTutorials, ATutorialWithoutStagesIsDoneInsideBegin) {
    auto tutorial = Register("empty");
    Recorder<const std::string&> done(controller.OnTutorialDone);
    tutorial->Begin();
    ASSERT_EQ(done.Count(), 1);
    EXPECT_EQ(std::get<0>(done.Calls[0]), "empty");
    EXPECT_EQ(controller.ActiveTutorial(), nullptr);
}

TEST_F(StudioTutorials, OneAtATimeAndABreakReplaysFromTheFirstStage) {
    auto first = Register("first", {std::make_shared<DiaryStage>("a", 100, diary)});
    auto second = Register("second");
    first->Begin();
    second->Begin();
    EXPECT_FALSE(controller.TryBeginTutorial("nothing"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Tutorial with id \"first\" already launched. (TutorialController)",
                                          "Tutorial with id \"first\" already launched. (TutorialController)"));

    const Subscription broken = controller.OnTutorialBreak.Subscribe([&] { diary += "break "; });
    diary.clear();
    first->Stop();
    EXPECT_EQ(diary, "break a.done ");
    first->Begin();
    EXPECT_EQ(diary, "break a.done a.init a.ask ");
    EXPECT_FALSE(first->IsTutorialCompleted());
}

TEST_F(StudioTutorials, ADelayedCallWaitsForGameTime) {
    bool called = false;
    controller.Invoke([&] { called = true; }, 2);
    Time::SetScale(0);
    RunFor(3);
    EXPECT_FALSE(called);
    Time::SetScale(1);
    RunFor(1.9f);
    EXPECT_FALSE(called);
    RunFor(0.2f);
    EXPECT_TRUE(called);
}

} // namespace
} // namespace sequora::studio
