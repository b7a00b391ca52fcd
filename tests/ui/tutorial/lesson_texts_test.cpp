/*
 * Sets every lesson text of every language into the tutorial's panel at 1024 by 768 and checks
 * that none overflows its label.
 */
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/input/screen.h"
#include "support/world_test.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_widgets.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace sequora {
namespace {

using namespace engine;

using LessonTexts = WorldTest;

/// The training shows each lesson on one line of its panel, and a playtest sees only the first few of them.
TEST_F(LessonTexts, EveryLessonFitsThePanelInEveryLanguageOnTheNarrowestScreen) {
    Screen::Resize(1024, 768);
    Object& screen = Object::Create("TutorialCanvas");
    kit::MakeScreen(screen, kit::Order::Tutorial);
    TutorialTaskPanel::Build(screen);
    Text& label = *screen.Require("TutorialTaskText").Get<Text>();
    const auto english = nlohmann::json::parse(std::ifstream("content/strings/English/tutorial.json"));
    std::vector<std::string> lessons;
    // The English file supplies only the keys; the texts are looked up again for each language.
    for (const auto& [key, text] : english.items())
        if (key.ends_with("_Lesson")) lessons.push_back(key);
    // An empty list would let the loops below pass without checking a single text.
    ASSERT_FALSE(lessons.empty());

    // Each folder's name is used as the language's name, so a new folder is covered without a
    // change here.
    for (const auto& folder : std::filesystem::directory_iterator("content/strings")) {
        const std::string language = folder.path().filename().string();
        Localization::SetLanguage(language);
        for (const std::string& key : lessons) {
            label.SetText(Localize(key));
            // No frame runs in this test, so the layout is brought up to date by hand before the
            // overflow is read.
            Rect::LayOutNow();
            EXPECT_FALSE(label.Overflows()) << language << " " << key << ": " << label.GetText();
        }
    }
}

} // namespace
} // namespace sequora
