#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "support/world_test.h"
#include "ui/loading/init_ui.h"
#include "ui/loading/init_ui_settings.h"

#include <set>

namespace sequora {
namespace {

using namespace engine;

class LoadingScreen : public WorldTest {
protected:
    static InitUI& MakeScreen() { return Instantiate(Template<InitUI>{"InitUI", InitUI::Build}); }
    static std::string TipOf(const InitUI& ui) { return ui.Owner().Require("Tip").Get<Text>()->GetText(); }
    static float WalkerOf(const InitUI& ui) { return ui.Owner().Require("Walker").LocalPosition().x; }

    const InitUISettings& settings = InitUISettings::Load();
};

TEST_F(LoadingScreen, EachShowingHasTwoDifferentTipsAndEveryTipComesUp) {
    InitUI& ui = MakeScreen();
    std::set<std::string> seen;
    for (int showing = 0; showing < 150; ++showing) {
        ui.LoadGame();
        const std::string first = TipOf(ui);
        RunFor(settings.InitFillTime);
        EXPECT_NE(TipOf(ui), first);
        seen.insert({first, TipOf(ui)});
    }
    EXPECT_EQ(std::ssize(seen), InitUI::TipCount);
}

TEST_F(LoadingScreen, TheGameSceneTakesUpWhereTheLoadingSceneLeftOffAndThenGetsOutOfTheWay) {
    InitUI& first = MakeScreen();
    first.LoadGame();
    RunFor(settings.InitFillTime + 0.1f);
    InitUI& second = MakeScreen();
    second.EnterGameScene();
    EXPECT_NEAR(WalkerOf(second), WalkerOf(first), 2);

    const Group& screen = *second.Owner().Require("LoadingScreen").Get<Group>();
    RunFor(settings.GameFillTime + 0.1f);
    EXPECT_TRUE(screen.BlocksInput()) << "it still blocks while it fades";
    RunFor(0.2f);
    EXPECT_EQ(screen.Alpha(), 0);
    EXPECT_FALSE(screen.BlocksInput());
}

} // namespace
} // namespace sequora
