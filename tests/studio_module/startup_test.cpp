#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/input/application.h"
#include "engine/input/desktop_controls.h"
#include "engine/input/device.h"
#include "engine/input/screen.h"
#include "engine/storage/preferences.h"
#include "studio_module/auto_references/auto_references_manager.h"
#include "studio_module/auto_references/references_map.h"
#include "studio_module/gui_logs.h"
#include "studio_module/object_pool.h"
#include "studio_module/performance/performance_analytics.h"
#include "studio_module/tooltips/tooltips.h"
#include "studio_module/tutorial/tutorial.h"
#include "studio_module/version_handler.h"
#include "support/world_test.h"

namespace sequora::studio {
namespace {

using namespace engine;

class StudioStartup : public WorldTest {
protected:
    StudioStartup() {
        Application::Current().ProductName = "Sequora";
        Application::Current().Version = "1.0.0.0";
    }

    static std::vector<std::string> ServiceNames() {
        std::vector<std::string> names;
        Object& root = World::Current().PersistentRoot();
        for (int index = 0; index < root.ChildCount(); ++index) names.push_back(root.Child(index).Name());
        return names;
    }
    static Object* LogWindow() { return World::Current().FindObject("GUI Logs Output"); }
};

TEST_F(StudioStartup, MakesTheSixServicesInOrderStoresTheVersionAndOpensNoLogWindow) {
    SelfInstancingBehaviour::CreateInstances();
    EXPECT_THAT(ServiceNames(), testing::ElementsAre("ObjectPool", "VersionHandler", "TutorialController",
                                                     "AutoReferencesManager", "PerformanceAnalytics", "Tooltips"));
    EXPECT_EQ(Preferences::Current().GetString("Sequora_VERSION"), "1.0.0.0");
    EXPECT_EQ(VersionHandler::GetVersionComparisonResult(), VersionComparisonResult::Upgrade);
    EXPECT_EQ(VersionHandler::CurrentVersionNumber(), 1000000);
    EXPECT_TRUE(ObjectPool::Instance() && TutorialController::Instance() && tooltips::Tooltips::Instance());
    RunFrames(2);
    EXPECT_EQ(LogWindow(), nullptr);
    EXPECT_TRUE(SelfInstancingBehaviour::preloadLogs()->empty());
}

TEST_F(StudioStartup, AFailingServiceIsShownInTheLogWindowAndTheOthersGoOn) {
    Preferences::Current().SetString("Sequora_VERSION", "1.2");
    SelfInstancingBehaviour::CreateInstances();
    ASSERT_EQ(SelfInstancingBehaviour::preloadLogs()->size(), 1u);
    EXPECT_THAT(SelfInstancingBehaviour::preloadLogs()->front(),
                testing::AllOf(testing::HasSubstr("VersionFormatError"), testing::HasSubstr("\"1.2\""),
                               testing::HasSubstr("Module.General.VersionHandler.VersionHandler.Initialize")));
    EXPECT_EQ(Preferences::Current().GetString("Sequora_VERSION"), "1.2") << "the same change is handled next time";
    EXPECT_THAT(ServiceNames(), testing::Contains("PerformanceAnalytics"));
    EXPECT_THAT(ServiceNames(), testing::Contains("Tooltips"));
    ASSERT_NE(LogWindow(), nullptr);
    RunFrames(2);

    GUILogs& logs = *LogWindow()->Get<GUILogs>();
    EXPECT_NE(LogWindow()->Find("LogsText"), nullptr);
    Make<MouseCapture>();
    EXPECT_FALSE(MouseCapture::IsWanted()) << "the window's buttons need the mouse";
    SelfInstancingBehaviour::preloadLogs()->push_back("later");
    RunFrames();
    EXPECT_EQ(logs.ClipboardText(), SelfInstancingBehaviour::preloadLogs()->front() + "\n\nlater\n\n");
    LogWindow()->Require("LogsCopy").Get<Button>()->Click();
    EXPECT_EQ(device::ClipboardText(), logs.ClipboardText());
    LogWindow()->Require("LogsClose").Get<Button>()->Click();
    RunFrames();
    EXPECT_EQ(LogWindow(), nullptr);
    EXPECT_TRUE(MouseCapture::IsWanted());
}

TEST_F(StudioStartup, AServiceAlreadyRunningIsUsedAndStillInitializedAndLaunched) {
    Object& mine = Object::Create("My pool");
    ObjectPool& pool = mine.Add<ObjectPool>();
    SelfInstancingBehaviour::CreateInstances();
    EXPECT_EQ(ObjectPool::Instance(), &pool);
    EXPECT_EQ(World::Current().FindObject("ObjectPool"), nullptr);

    // A second instance of a singleton is reported and goes.
    ObjectPool& second = Object::Create("Second").Add<ObjectPool>();
    second.Initialize();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Singleton Module.General.ObjectPool already exists!"));
    EXPECT_TRUE(second.Owner().IsDoomed());
    EXPECT_EQ(ObjectPool::Instance(), &pool);
}

TEST_F(StudioStartup, TheInjectorIsClonedFromItsTemplate) {
    SelfInstancingBehaviour::CreateInstances();
    RunFrames();
    Object* manager = World::Current().FindObject("AutoReferencesManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->Get<AutoReferencesManager>()->assetReferencesContext, nullptr) << "the template's own";
    int managers = 0;
    World::Current().PersistentRoot().ForEachInTree(
        [&](Object& object) { managers += object.Get<AutoReferencesManager>() != nullptr; });
    EXPECT_EQ(managers, 1) << "the plain object is gone";
}

TEST_F(StudioStartup, AMissingSettingsAssetWarnsOnceAndGivesOneDefault) {
    std::vector<std::string> warnings;
    const Subscription watch = log::OnLine.Subscribe([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    ReferencesMapContainer* first = &ReferencesMapContainer::Instance();
    EXPECT_EQ(&ReferencesMapContainer::Instance(), first);
    EXPECT_THAT(warnings, testing::ElementsAre("No instance of ReferencesMapContainer found, using default values"));
}

TEST(GUILogsLines, AreWrappedAfterSoManyCharacters) {
    struct Case {
        std::string Message;
        int MaxLenght;
        std::string Shown;
    };
    const Case cases[] = {
        {"abcdefghijklmno", 5, "abcde \nfghijk \nlmno"},
        {"abcdefghij", 5, "abcde \nfghij"},
        {"abc\ndefghijklmnop", 5, "abc\ndefg \nhijklm \nnop"},
        {"", 5, ""},
    };
    for (const Case& sample : cases) EXPECT_EQ(GUILogs::Wrap(sample.Message, sample.MaxLenght), sample.Shown);
}

TEST_F(StudioStartup, TheLogWindowsLetteringFollowsTheScreen) {
    const auto measure = [this](int width, int height) {
        Screen::Resize(width, height);
        Object& object = Object::Create("Logs");
        GUILogs& logs = object.Add<GUILogs>();
        logs.AddMessage("a");
        RunFrames();
        const std::pair<int, int> result{logs.Size(), logs.MaxLenght()};
        object.Destroy();
        return result;
    };
    EXPECT_EQ(measure(1080, 1920), std::make_pair(39, 54));
    // A tiny screen still has letters at least a pixel high, so the line length divides by something.
    EXPECT_EQ(measure(40, 10).first, 1);
    Screen::Resize(1280, 720);
}

} // namespace
} // namespace sequora::studio
