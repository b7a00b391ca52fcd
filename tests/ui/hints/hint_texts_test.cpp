/*
 * Puts the title and body of each hint, in each language folder, into one real window on a 1024 x
 * 768 screen and checks that neither overflows. The title's label is found by the text it shows,
 * so that search must come before the language or the text changes.
 */
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/input/screen.h"
#include "engine/scene/template.h"
#include "support/save_test.h"
#include "ui/hints/hint_windows.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace sequora {
namespace {

using namespace engine;

using HintTexts = SaveTest;

/// Every hint has the same window, and each comes up once in a game: no playtest sees them all.
TEST_F(HintTexts, EveryHintFitsItsWindowInEveryLanguageOnTheNarrowestScreen) {
    Screen::Resize(1024, 768);
    HealthPanelTutorial& hint = Instantiate(Template<HealthPanelTutorial>{"HealthHint", HealthPanelTutorial::Build});
    hint.Owner().SetActive(true);
    Text& body = *hint.Owner().Require("HintText").Get<Text>();
    Text* title = nullptr;
    for (const Handle<Text>& text : hint.Owner().GetAllInChildren<Text>())
        if (text->GetText() == Localize("Hint_Health_Title")) title = text.Get();
    ASSERT_TRUE(title);
    // The path is relative, so the test depends on the working directory holding the content
    // folder.
    const auto english = nlohmann::json::parse(std::ifstream("content/strings/English/hints.json"));
    std::vector<std::string> hints;
    // A key is a hint only if the same key with _Title exists too, which leaves the titles
    // themselves out.
    for (const auto& [key, text] : english.items())
        if (english.contains(key + "_Title")) hints.push_back(key);
    // With an empty list the loops below would pass without checking a thing.
    ASSERT_GT(hints.size(), 10u);

    for (const auto& folder : std::filesystem::directory_iterator("content/strings")) {
        const std::string language = folder.path().filename().string();
        Localization::SetLanguage(language);
        for (const std::string& key : hints) {
            body.SetText(Localize(key));
            title->SetText(Localize(key + "_Title"));
            // The new texts have to be laid out before sizes and overflow are read.
            Rect::LayOutNow();
            EXPECT_GT(body.GetRect().Size().x, 0);
            EXPECT_FALSE(body.Overflows()) << language << " " << key << ": " << body.GetText();
            EXPECT_FALSE(title->Overflows()) << language << " " << key << "_Title: " << title->GetText();
        }
    }
}

} // namespace
} // namespace sequora
