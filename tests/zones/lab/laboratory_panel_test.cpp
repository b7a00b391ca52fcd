/*
 * Fills the research panel for a stage that the test writes and checks its rows, its progress and
 * whether research may be started. A test sets _stage and the save first and then calls Fill,
 * which passes both to the panel. After that the panel must follow changes by itself, such as
 * money coming in or an ad that adds a missing body. Widgets are found by name in the scene, so
 * the checks see what is on show.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "monetization/monetization_fixture.h"
#include "support/recorder.h"
#include "zones/lab/lab_settings.h"
#include "zones/lab/laboratory.h"
#include "zones/lab/laboratory_ui.h"

namespace sequora {
namespace {

using namespace engine;

/// The research panel over the scripted ads, filled for a stage that the test writes.
class LaboratoryPanel : public MonetizationTest {
protected:
    LaboratoryPanel() {
        Load();
        // Build takes a second argument here, which the lambda fills with an empty value to fit
        // the one-argument builder.
        _lab = Built("Laboratory", [](Object& object) -> Laboratory& { return Laboratory::Build(object, {}); });
        _panel = Built("LaboratoryUI", LaboratoryUI::Build);
    }

    // The level counts from 0: level 0 of 3 gives the header #1 and progress 0/3. Changes to
    // _stage made after this call need another Fill.
    void Fill(int level = 0, int totalLevels = 3) { _panel->Initialize(Data(), *_lab, _stage, level, totalLevels); }

    static Object& Find(std::string_view name) { return *World::Current().FindObject(name); }
    static std::string TextOf(std::string_view name) { return Find(name).Get<Text>()->GetText(); }
    static Object& Row(int number) { return Find(Format("Requirement{0}", number)); }
    static std::string AmountOf(int number) { return Row(number).Require("Amount").Get<Text>()->GetText(); }
    static Color ColourOf(int number) { return Row(number).Require("Background").Get<Image>()->GetColor(); }
    static bool IsResearchUsable() { return Find("ResearchButton").Get<Button>()->IsInteractable(); }

    LabResearchRequirementSO _stage{.Money = 200};

private:
    Handle<Laboratory> _lab;
    Handle<LaboratoryUI> _panel;
};

TEST_F(LaboratoryPanel, AStageOfMoneyAloneShowsOneRowAndMayBeStartedShortOfMoney) {
    Fill();
    EXPECT_TRUE(Row(0).IsActive());
    for (int row = 1; row < LaboratoryUI::RowCount; ++row) EXPECT_FALSE(Row(row).IsActive());
    EXPECT_EQ(AmountOf(0), "200$");
    // A lack of money is shown by the row's colour but doesn't lock the button. Missing bodies do
    // lock it, as the next test shows.
    EXPECT_TRUE(IsResearchUsable());
    EXPECT_EQ(TextOf("LabHeader"), Localize("LabUI_Header") + " #1");
    EXPECT_EQ(TextOf("ProgressStages"), Localize("LabUI_ProgressStagesText") + ": 0/3");
    EXPECT_EQ(Find("ProgressBar").Require("Filler").Get<Image>()->Fill(), 0);

    // The row turns at once when the money is there.
    const Color shortColour = ColourOf(0);
    // Exactly 200 is enough for a price of 200, and taking 1 away leaves 199, which is short
    // again. Mind the arguments: AddCurrency takes the amount first, RemoveCurrency the type.
    Data().Resources.AddCurrency(200, ResourceTypes::SoftCurrency);
    EXPECT_NE(ColourOf(0), shortColour);
    Data().Resources.RemoveCurrency(ResourceTypes::SoftCurrency, 1);
    EXPECT_EQ(ColourOf(0), shortColour);

    Recorder clicks(LaboratoryUI::OnResearchClicked);
    Tap("ResearchButton");
    ASSERT_EQ(clicks.Count(), 1);
    // The click reports the price of the stage, though the player holds only 199 at this point.
    EXPECT_EQ(std::get<0>(clicks.Calls[0]), CurrencyData::Soft(200));
}

TEST_F(LaboratoryPanel, AnAdTopsUpAMissingWomanOneAtATime) {
    _stage.NPC = {.UseNPCRequirement = true,
                  .UseGenderRequirement = true,
                  .RequiredGender = NPCGenderStates::Female,
                  .Amount = 2};
    // Two bodies are held but just one is a woman, so the row reads 1/2 and not 2/2.
    Data().Lab.CollectedNPC = {NPCGenderStates::Female, NPCGenderStates::Male};
    Fill();
    EXPECT_EQ(AmountOf(1), "1/2");
    EXPECT_EQ(Row(1).Require("Name").Get<Text>()->GetText(), Localize("LabUI_Requirement_NPC_Female"));
    EXPECT_EQ(Row(1).Require("Icon").Get<Image>()->GetSprite(), "lab/female");
    EXPECT_TRUE(Row(1).Require("TopUp1").IsActive());
    EXPECT_FALSE(IsResearchUsable());

    const std::size_t ads = Network().Shows.size();
    Tap("TopUp1");
    RunFor(1);
    EXPECT_EQ(Network().Shows.size(), ads + 1);
    EXPECT_EQ(AmountOf(1), "2/2");
    EXPECT_FALSE(Row(1).Require("TopUp1").IsActive());
    EXPECT_TRUE(IsResearchUsable());
    // The ad adds one body of the required gender at the end of the saved list, which makes 3 in
    // all; the man stays in it uncounted.
    EXPECT_EQ(Data().Lab.CollectedNPC.back(), NPCGenderStates::Female);
    EXPECT_EQ(Data().Lab.CollectedNPC.size(), 3u);
}

TEST_F(LaboratoryPanel, ATrophyAndBagItemsEachHaveARowInTurn) {
    // With no body requirement its row is not left empty: the trophy moves up to row 1 behind the
    // money, the bag items take row 2, and row 3 is hidden.
    _stage.Boss = {.UseBossRequirement = true, .Amount = 1};
    _stage.Baggage = {.UseBaggageRequirement = true, .Amount = 2};
    Data().Resources.AddCollectable("pills");
    Fill(1);
    EXPECT_EQ(Row(1).Require("Name").Get<Text>()->GetText(), Localize("LabUI_Requirement_Boss"));
    EXPECT_EQ(AmountOf(1), "0/1");
    EXPECT_EQ(Row(2).Require("Name").Get<Text>()->GetText(), Localize("LabUI_Requirement_Baggage"));
    EXPECT_EQ(AmountOf(2), "1/2");
    EXPECT_FALSE(Row(3).IsActive());
    // One finished stage out of three fills a third of the bar.
    EXPECT_NEAR(Find("ProgressBar").Require("Filler").Get<Image>()->Fill(), 1.0f / 3, 1e-4f);
}

} // namespace
} // namespace sequora
