/*
 * Drives the game scene's controller through its start and its exit, checking the loading screen's
 * opacity and the events raised at each stage. The fixture registers a "Game" scene whose routine
 * only counts its builds, so a test can tell how often that scene was loaded. A test makes the
 * controller first, then advances frames and reads the results.
 */
#include "engine/canvas/group.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/game_controller.h"
#include "support/recorder.h"
#include "support/world_test.h"
#include "ui/loading/init_ui.h"
#include "ui/loading/init_ui_settings.h"

namespace sequora {
namespace {

using namespace engine;

class GameControllerTest : public WorldTest {
protected:
    GameControllerTest() {
        World::Get<Scenes>().Register("Game", [this](Handle<Object>) -> Routine {
            ++_builds;
            co_return;
        });
    }

    GameController& MakeController() {
        GameSceneParts parts{.LoadingScreen = Instantiate(Template<InitUI>{"InitUI", InitUI::Build})};
        return Instantiate(Template<GameController>{
            "GameController", [&](Object& object) -> GameController& { return GameController::Build(object, parts); }});
    }
    static const Group& LoadingScreen() { return *World::Current().FindObject("LoadingScreen")->Get<Group>(); }

    int _builds = 0;
};

TEST_F(GameControllerTest, TheLoadingScreenIsUpAsTheSceneStartsAndTheStartIsAnnouncedOnce) {
    const Recorder<SceneNames> starts(GameController::OnLoadScene);
    MakeController();
    EXPECT_EQ(LoadingScreen().Alpha(), 1);
    EXPECT_EQ(starts.Count(), 0) << "not before every part of the scene is enabled";
    RunFrames(3);
    EXPECT_EQ(starts.Count(), 1);
    // The wait is taken from the settings, so a changed fill time does not break the test; 0.3 s
    // is the margin.
    RunFor(InitUISettings::Load().GameFillTime + 0.3f);
    EXPECT_EQ(LoadingScreen().Alpha(), 0);
}

TEST_F(GameControllerTest, LeavingLoadsTheNextSceneOnceBehindTheLoadingScreen) {
    GameController& controller = MakeController();
    RunFor(2);
    const Recorder<SceneNames> leaving(GameController::OnStartTransferLocation);
    const Recorder<> ready(InitUI::OnReadyToTransiteScene);

    controller.OnStartTransfer(SceneNames::Game);
    // The second request arrives while the first is under way and must neither raise the event
    // again nor build the scene twice.
    controller.OnStartTransfer(SceneNames::Game);
    EXPECT_EQ(leaving.Count(), 1);
    EXPECT_EQ(LoadingScreen().Alpha(), 1);
    RunFor(InitUISettings::Load().InitFillTime + 0.1f);
    EXPECT_EQ(ready.Count(), 1);
    // The next scene is already built here while the old controller still exists.
    EXPECT_EQ(_builds, 1);
    EXPECT_TRUE(GameController::Instance()) << "held until the bar has filled and a second has passed";

    RunFor(1);
    EXPECT_EQ(World::Get<Scenes>().ActiveName(), "Game");
    EXPECT_EQ(_builds, 1);
    EXPECT_FALSE(GameController::Instance());
}

} // namespace
} // namespace sequora
