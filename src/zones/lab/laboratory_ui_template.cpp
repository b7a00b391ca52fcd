/*
 * Builds the laboratory panel's widgets and stores them in the handles that LaboratoryUI fills
 * later. Build stacks a header, the progress line and bar, the requirement rows and the research
 * button in one column, with AddRequirementRow making each row. Most texts start empty because
 * Initialize and ShowRow write them in the player's language. Rows are all created up front, and
 * SetupRequirements shows or hides them as a stage needs.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/core/format.h"
#include "ui/kit/kit.h"
#include "zones/lab/laboratory_ui.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float RowHeight = 66;

ResearchPanelUIData AddRequirementRow(Object& column, int number) {
    using namespace kit;
    ResearchPanelUIData row;
    Object& box = AddBox(column, Format("Requirement{0}", number), box::Sized(Auto, RowHeight));
    row.Panel = box;
    row.Background = AddImage(box, "Background", "kit/plate", theme::Card, box::Fill());
    Object& line =
        AddRow(box, {.Name = "Line", .Box = box::Fill(), .Gap = 10, .Padding = Insets(12, 6), .Stretches = false});
    // The icon is a placeholder until ShowRow sets the one for the requirement.
    row.Icon = AddIcon(line, "kit/money", {.Box = box::Sized(38)});
    // The name takes the spare width, which keeps the amount and buttons at the right end of the
    // line.
    row.Name = AddLabel(line, "", {.Name = "Name", .Box = box::Grow(), .Size = 22, .Align = anchor::Left});
    row.Amount = AddValue(line, "", {.Name = "Amount", .Size = 26});
    row.RewardedButton =
        AddButton(line, Format("TopUp{0}", number), {.Look = Look::Primary, .Box = box::Sized(64, 48)});
    row.RewardedAdIcon = IconOf(*row.RewardedButton);
    row.RewardedAdIcon->SetSprite("ads/ad");
    // Hidden from the start because ShowRow switches it on only for a row that has a top-up and is
    // short; the money row never touches it.
    row.RewardedButton->Owner().SetActive(false);
    row.TipButton =
        AddButton(line, Format("Tip{0}", number), {.Icon = "kit/info", .Look = Look::Quiet, .Box = box::Sized(44)});
    // The tip opens over the row's left side.
    Group& tip = AddGroup(box, "Tip", box::Around(anchor::Left, {-180, 0}, {340, RowHeight}));
    AddImage(tip.Owner(), "TipPlate", "kit/plate", theme::Backdrop, box::Fill());
    row.TipText = AddLabel(tip.Owner(), "", {.Name = "TipText", .Box = box::Fill(), .Size = theme::SmallSize});
    // Transparent and deaf to input until OnTipButtonClick opens it, so the closed tip does not
    // catch presses meant for the row beneath.
    tip.SetAlpha(0);
    tip.SetTakesInput(false);
    row.TipPanel = tip;
    return row;
}

} // namespace

// A column at the right edge, beside the scientist, whom the close-up keeps to the left.
LaboratoryUI& LaboratoryUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::StationPanels);
    LaboratoryUI& ui = object.Add<LaboratoryUI>();
    FreeCursorWhileShown(object);
    // The same colour the row plates are built with, so a met requirement looks like a plain row;
    // the other marks a shortage.
    ui._enoughColor = theme::Card;
    ui._notEnoughColor = Color::Hex(0x5A2A24, 0.92f);

    Object& panel =
        AddPanel(object, {.Name = "LabPanel", .Box = box::Around(anchor::Right, {-270, -20}, {500, 590}), .Gap = 10});
    Object& header = AddRow(panel, {.Name = "Header", .Box = box::Sized(Auto, 56), .Gap = 10, .Stretches = false});
    AddIcon(header, "lab/research", {.Box = box::Sized(36), .Color = theme::Accent});
    ui._header = AddHeading(header, "", {.Name = "LabHeader", .Box = box::Grow(), .Align = anchor::Left});
    ui._exitButton = AddButton(header, "LabClose",
                               {.Icon = "kit/close", .Look = Look::Quiet, .Box = box::Sized(56), .Key = Key::Escape});

    Object& progress = AddRow(panel, {.Name = "Progress", .Box = box::Sized(Auto, 30), .Gap = 10, .Stretches = false});
    ui._progressText = AddLabel(progress, "",
                                {.Name = "ProgressText",
                                 .Box = box::Grow(),
                                 .Size = theme::SmallSize,
                                 .Color = theme::Muted,
                                 .Align = anchor::Left});
    ui._progressStagesText = AddValue(progress, "", {.Name = "ProgressStages", .Size = 22});
    ui._progressFiller = AddBar(panel, {.Name = "ProgressBar", .Fill = 0});
    ui._requirementsHeader = AddHeading(
        panel, "", {.Name = "RequirementsHeader", .Box = box::Sized(Auto, 40), .Size = 26, .Align = anchor::Left});
    // The number is also the index in _panels, which ShowRow and the tip handler use to find the
    // row.
    for (int number = 0; number < RowCount; ++number) ui._panels[number] = AddRequirementRow(panel, number);
    // Takes up the leftover height so the research button sits at the bottom, also when rows are
    // hidden. With all four, rows (264), other fixed heights (194) and nine gaps of 10 come to 548
    // of the panel's 590, before the bar and any padding.
    AddSpacer(panel);

    Button& research = AddButton(panel, "ResearchButton", {.Look = Look::Primary, .Box = box::Sized(Auto, 68)});
    // OnEnable subscribes through this handle, so it must be set before that runs.
    ui._researchButton = research;
    ui._researchButtonActionText = CaptionOf(research);
    ui._researchButtonPriceText =
        AddValue(FaceOf(research).Owner(), "", {.Name = "ResearchPrice", .Size = 26, .Color = theme::OnAccent});
    return ui;
}

} // namespace sequora
