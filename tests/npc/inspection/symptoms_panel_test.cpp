/*
 * Checks the symptoms panel beside the person at the check point: what its lines say, how much of
 * the screen it takes and when it steps aside. The fixture brings a healthy person to the check
 * point by raising the arrival event, with no walk. Tests then raise the events that tools,
 * counters and bags send, and read the panel's texts, sizes and opacity. Fades need about 0.3 s of
 * game time before an opacity is read, while texts and heights are read straight after the event.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/input/screen.h"
#include "engine/scene/template.h"
#include "foundation/save/save_data.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/health/npc_health.h"
#include "npc/inspection/symptoms_ui.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/stations/mini_game.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/syringe.h"
#include "player/tools/thermometers_handler.h"
#include "support/save_test.h"

#include <filesystem>

namespace sequora {
namespace {

using namespace engine;

/// The panel beside a healthy NPC who has just reached the check point, with the thermometer and the stethoscope
/// bought.
class SymptomsPanel : public SaveTest {
protected:
    SymptomsPanel() {
        // Both tools are opened before the panel exists, so the lines for temperature and lungs
        // are there from the start.
        Data().Tools.OpenTool(ToolTypes::Thermometer);
        Data().Tools.OpenTool(ToolTypes::Stethoscope);
        manager = NPCManager::Build(Object::Create("NPCManager"));
        panel = Instantiate(Template<SymptomsUI>{"SymptomsUI", SymptomsUI::Build});
        PublishSave();
        RunFrames(2);
        NPC& arrival = manager->GenerateNPC();
        HealthStatusData health;
        health.Status = NPCHealthStatusTypes::Healthy;
        arrival.SetHealth(health);
        // Health and place are set before the arrival is announced, so whoever hears the event
        // meets a finished person.
        arrival.SetLocation(ZoneTypes::Check, 0);
        NPC::OnReachDestinationEvent.Raise(arrival, NPCNavigationTarget::CheckZone);
        npc = arrival;
    }

    std::string Line(std::string_view name) const {
        return panel->Owner().Require(name).Require("Text").Get<Text>()->GetText();
    }

    Handle<NPCManager> manager;
    Handle<SymptomsUI> panel;
    Handle<NPC> npc;
};

TEST_F(SymptomsPanel, EachMeasurementAndInjectionShowsOnThePanelAsSoonAsItEnds) {
    EXPECT_THAT(Line("Temperature"), testing::HasSubstr("---"));
    EXPECT_THAT(Line("Lungs"), testing::HasSubstr("---"));

    // The person stores the reading first and the tool's event follows; the event carries no
    // value, so the reading must already be in place when it is raised.
    npc->Health().OnFinishMeasureTemperature(36.6f);
    ThermometersHandler::OnFinishMeasuring.Raise();
    EXPECT_THAT(Line("Temperature"), testing::HasSubstr("36.6"));

    npc->Health().OnFinishMeasureLungs();
    StethoscopeHandler::OnFinishListening.Raise();
    EXPECT_THAT(Line("Lungs"), testing::HasSubstr(Localize("Symptom_UI_Lungs_Healthy")));

    Object& verdict = panel->Owner().Require("InjectedState");
    // Hidden until the injection, so a verdict cannot be seen before it has been earned.
    EXPECT_FALSE(verdict.IsActiveSelf());
    Syringe::OnInjectNPC.Raise(*npc);
    EXPECT_TRUE(verdict.IsActiveSelf());
    EXPECT_EQ(verdict.Get<Text>()->GetText(), "[" + Localize("InjectedState_Healthy") + "]");
}

// The movement pad's top lies some 420 units down a 720 high screen; the panel hangs from 160.
TEST_F(SymptomsPanel, IsAsTallAsItsLinesAndEndsAboveTheMovementPad) {
    // A lambda, so the height is read anew at each call and not kept from the first.
    const auto height = [this] { return panel->Owner().Require("SymptomsPanel").Get<Rect>()->SizeDelta().y; };
    const float withTwoOpenLines = height();
    // From 160 down to 420 leaves 260 units for the list.
    EXPECT_LT(withTwoOpenLines, 420 - 160);

    MiniGame::OnStartMiniGame.Raise(MiniGames::Inspection);
    EXPECT_GT(height(), withTwoOpenLines) << "the no-symptoms line adds its height";
    MiniGame::OnExitMiniGame.Raise(MiniGames::Inspection);
    // Exact equality is meant: leaving the inspection must take back precisely what the extra line
    // added.
    EXPECT_EQ(height(), withTwoOpenLines);
}

// The person at the check point stands in the middle of the screen, right of the panel.
TEST_F(SymptomsPanel, ALinesLessonHangsUnderThePanelClearOfThePersonInTheMiddle) {
    panel->Owner().Require("Symptom0").Get<Button>()->OnClick.Raise();
    // The lesson fades in after the press, and the check below needs it fully visible.
    RunFor(0.3f);
    Object& card = panel->Owner().Require("TutorialInfo0");
    ASSERT_FLOAT_EQ(card.Get<Group>()->Alpha(), 1);
    // Positions are brought up to date before the two areas are measured.
    Rect::LayOutNow();
    const Area lesson = Rect::Of(card).ScreenArea();
    const Area list = Rect::Of(panel->Owner().Require("SymptomsPanel")).ScreenArea();
    // Screen y grows upwards here, so "under" means the lesson's top is no higher than the list's
    // bottom.
    EXPECT_LE(lesson.Max.y, list.Min.y) << "under the panel";
    EXPECT_LT(lesson.Max.x, Screen::Width() * 0.45f) << "left of the person";
}

TEST_F(SymptomsPanel, BothLessonsOfALineFitItsCardInEveryLanguageOnTheNarrowestScreen) {
    // The text is set directly on the card, without pressing a line, so only its room at this size
    // matters.
    Screen::Resize(1024, 768);
    Text& text = *panel->Owner().Require("TutorialInfo0").Require("TutorialText").Get<Text>();
    // Each folder name is used as a language name, so a new language is covered without a change
    // here. The path is relative, and the iterator throws if the folder is not found from the
    // working directory.
    for (const auto& folder : std::filesystem::directory_iterator("content/strings")) {
        const std::string language = folder.path().filename().string();
        Localization::SetLanguage(language);
        for (const char* key : {"Tutorial_RedSymptom_Info", "Tutorial_YellowSymptom_Info"}) {
            text.SetText(Localize(key));
            Rect::LayOutNow();
            EXPECT_FALSE(text.Overflows()) << language << " " << key << ": " << text.GetText();
        }
    }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    Localization::SetLanguage("English");
}

// An opened bag lays its things out across the table, under the list's corner of the screen: the list steps aside
// until the bag is packed, and a counter visited meanwhile does not bring it back.
TEST_F(SymptomsPanel, StepsAsideWhileABagLiesOpen) {
    Group& group = *panel->Owner().Require("SymptomsPanel").Get<Group>();
    // Lets the panel finish fading in, so the later drop to 0 is caused by the bag.
    RunFor(0.3f);
    ASSERT_FLOAT_EQ(group.Alpha(), 1);

    NPCBaggageInteractable::OnOpenBaggage.Raise();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // An invisible group could still catch presses, so opacity alone is not enough.
    EXPECT_FALSE(group.BlocksInput()) << "a press on the table goes through";
    EXPECT_TRUE(panel->IsShown()) << "it still belongs to the same person";

    // Leaving a counter would normally bring the list back; with the bag open it has to stay
    // hidden.
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    // A reading taken while the list is hidden must not reveal it, but must not be lost either:
    // the last check finds 36.6 once the bag is closed.
    npc->Health().OnFinishMeasureTemperature(36.6f);
    ThermometersHandler::OnFinishMeasuring.Raise();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);

    NPCBaggageInteractable::OnCloseBaggage.Raise();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.BlocksInput());
    EXPECT_THAT(Line("Temperature"), testing::HasSubstr("36.6"));
}

} // namespace
} // namespace sequora
