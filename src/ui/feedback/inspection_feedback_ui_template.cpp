/*
 * Builds the feedback screen in two parts: a verdict popup with a right and a wrong face filling
 * the same box, and near the top a plate with the day, the combo line and its caption. Build
 * copies the timings and the reward from the settings into the behaviour and keeps handles to the
 * widgets that it later switches, colours and resizes. The slots are made once, enough for the
 * longest line; drawing a day shows, hides and dresses them.
 */
#include "ui/feedback/inspection_feedback_ui.h"

#include "engine/canvas/group.h"
#include "engine/core/format.h"
#include "ui/feedback/inspection_feedback_settings.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float SlotWidth = 44;
constexpr float SlotHeight = 36;

/// One face of the verdict: an icon and a word, on a plate edged in the verdict's colour.
Object& AddVerdictFace(Object& popup, std::string name, std::string_view icon, Color color, Text*& text) {
    using namespace kit;
    Object& face = AddPanel(
        popup, {.Name = std::move(name), .Box = box::Fill(), .Gap = 16, .IsRow = true, .Color = theme::Backdrop});
    AddImage(face, "Edge", "kit/frame", color, box::Fill());
    AddIcon(face, icon, {.Box = box::Sized(48), .Color = color});
    // The text is handed out through the reference, since the returned object is the whole face.
    text = &AddHeading(face, "", {.Name = "Verdict", .Size = 40, .Color = color});
    return face;
}

} // namespace

InspectionFeedbackUI& InspectionFeedbackUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 10);
    InspectionFeedbackUI& ui = object.Add<InspectionFeedbackUI>();
    const InspectionFeedbackSettings& settings = InspectionFeedbackSettings::Load();
    ui._showTime = settings.ShowTime;
    ui._delayToShowFeedback = settings.DelayToShowFeedback;
    ui._comboReward = settings.ComboReward;
    ui._correctColor = theme::Good;
    ui._wrongColor = theme::Bad;

    ui._panelGroup = AddGroup(object, "VerdictPopup", box::Around(anchor::Center, {0, 105}, {440, 88}));
    ui._panelGroup->SetTakesInput(false);
    Text* text = nullptr;
    ui._correctPanel = AddVerdictFace(ui._panelGroup->Owner(), "Correct", "kit/check", theme::Good, text);
    ui._correctPanelText = *text;
    // The same pointer serves both faces, so the first text has to be stored before this call
    // overwrites it.
    ui._wrongPanel = AddVerdictFace(ui._panelGroup->Owner(), "Wrong", "kit/close", theme::Bad, text);
    ui._wrongPanelText = *text;

    // On a plate of its own, as it lies over whatever the player looks at; touches pass through it.
    Object& plate = AddChip(object, {.Name = "ComboInfo", .Box = box::At(anchor::Top, {0, -ComboTop})});
    Object& combo = AddColumn(plate, {.Gap = 4, .Stretches = false});
    ui._comboInfoContainer = plate;
    ui._comboGroup = plate.Add<Group>();
    ui._comboGroup->SetTakesInput(false);
    ui._dayNumberText = AddHeading(
        combo, "", {.Name = "ComboDay", .Size = theme::SmallSize + 3, .Color = theme::Muted, .IsOutlined = true});

    Object& line = AddBox(combo, "ComboLine", box::Sized(SlotWidth * MaxComboLength, SlotHeight));
    ui._perfectBackgroundImage =
        AddImage(line, "PerfectGlow", "kit/glow", theme::Accent.WithAlpha(0.55f), box::Fill({-40, -26}));
    ui._perfectBackgroundImage->Owner().SetActive(false);
    // No gap: the behaviour resizes the line to the slots' widths alone, and a gap would make the
    // row wider than that.
    Object& slots = AddRow(line, {.Name = "Slots", .Box = box::Fill(), .Gap = 0, .Stretches = false});
    ui._comboIconStart = "day/combo_start";
    ui._comboIconMiddle = "day/combo_middle";
    ui._comboIconEnd = "day/combo_end";
    for (int slot = 0; slot < MaxComboLength; ++slot) {
        // These pieces are provisional: which slot gets the end piece depends on the day's length
        // and is chosen when the line is drawn.
        Image& container =
            AddImage(slots, Format("Slot{0}", slot), slot == 0 ? ui._comboIconStart : ui._comboIconMiddle, theme::Panel,
                     box::Sized(SlotWidth, SlotHeight));
        ui._comboContainers.push_back(container);
        Image& filler = AddIcon(container.Owner(), "kit/check",
                                {.Name = "Filler", .Box = box::Around(anchor::Center, {1, 0}, Vec2(22))});
        filler.Owner().SetActive(false);
        // Pushed in step with its container, so one index finds both the slot and its mark.
        ui._comboFillers.push_back(filler);
    }
    ui._comboContainerTransform = Rect::Of(line);
    ui._comboElementWidth = SlotWidth;
    ui._comboText =
        AddHeading(combo, "", {.Name = "ComboText", .Size = 30, .Color = theme::Accent, .IsOutlined = true});
    ui._comboText->Owner().SetActive(false);
    // Stays hidden until ShowComboLine finds at least one entry in the day's record.
    plate.SetActive(false);
    return ui;
}

} // namespace sequora
