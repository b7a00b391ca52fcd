/*
 * Runs the loading screen through its two phases, LoadGame in the loading scene and EnterGameScene
 * in the game scene, and reads the tip, the walking figure and the input block from its named
 * children. Time is stepped by the fill times in the shared settings, so the checks follow those
 * values when they are tuned. One test also goes through the string folders on disk to see that
 * the tips fit.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/input/screen.h"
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
    // Tips are drawn at random, so 150 showings with two tips each give 300 draws, enough to make
    // a missed tip very unlikely. Each showing reuses the same screen, so LoadGame must be able to
    // start over.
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
    // The second screen is a new object, so the figure must be placed where the first one stopped,
    // within 2 units, or it would visibly jump between scenes.
    EXPECT_NEAR(WalkerOf(second), WalkerOf(first), 2);

    const Group& screen = *second.Owner().Require("LoadingScreen").Get<Group>();
    // This lands 0.1 s into the fade. Input has to stay blocked there and be free 0.2 s later,
    // when the alpha has reached 0.
    RunFor(settings.GameFillTime + 0.1f);
    EXPECT_TRUE(screen.BlocksInput()) << "it still blocks while it fades";
    RunFor(0.2f);
    EXPECT_EQ(screen.Alpha(), 0);
    EXPECT_FALSE(screen.BlocksInput());
}

/// A showing draws two tips at random, so no playtest sees them all.
TEST_F(LoadingScreen, EveryTipFitsItsLineInEveryLanguageOnTheNarrowestScreen) {
    Screen::Resize(1024, 768);
    InitUI& ui = MakeScreen();
    ui.LoadGame();
    RunFor(1);
    Text& tip = *ui.Owner().Require("Tip").Get<Text>();
    for (const auto& folder : std::filesystem::directory_iterator("content/strings")) {
        // The folder's name serves as the language code, so a newly added language is covered
        // without touching this test.
        const std::string language = folder.path().filename().string();
        Localization::SetLanguage(language);
        for (int number = 1; number <= InitUI::TipCount; ++number) {
            // Each tip is written straight into the label instead of waiting for it to be drawn.
            // Tip keys count from 1 to TipCount inclusive.
            tip.SetText(Localize(Format("Init_Loading_Tip_{0}", number)));
            const auto shown = canvas::VisibleElements();
            const auto found = std::ranges::find(shown, tip.PlainText(), &canvas::Element::Text);
            // The assertion must stop the test here, because the next line dereferences the
            // iterator.
            ASSERT_NE(found, shown.end()) << language << " " << number;
            EXPECT_FALSE(found->Overflows) << language << " " << number << ": " << found->Text;
        }
    }
}

} // namespace
} // namespace sequora
