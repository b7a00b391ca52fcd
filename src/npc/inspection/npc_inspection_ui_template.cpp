/*
 * Builds the decision panel: a header with the NPC's name and the exit, a question, and three
 * options one below the other. AddOption turns an OptionSpec into one block and returns the
 * handles to its parts, which Build stores in the component for the run-time code to drive. Texts
 * that depend on the NPC, the zones or the tutorial start empty, and the warnings and tutorial
 * hints start hidden.
 */
#include "npc/inspection/npc_inspection_ui.h"

#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

// Holds what differs between the three options; sizes and layout are shared in AddOption. The
// texts are views, which Build fills from literals, so they outlive the call.
struct OptionSpec {
    std::string_view Name;
    std::string_view Label;
    std::string_view Icon;
    kit::Look Look;
    std::string_view Warning;
    // When false, DecisionOption::FreeSpace stays null. Setup writes that text for the camp and
    // the Sequora zone only, so those two must keep it true.
    bool HasFreeSpace = true;
    engine::Key Shortcut;
};

DecisionOption AddOption(Object& column, const OptionSpec& spec) {
    using namespace kit;
    DecisionOption option;
    // The height must hold the button, the gap and the line below: 84 + 4 + 34 = 122 of 124.
    Object& block = AddColumn(column, {.Name = std::string(spec.Name), .Box = box::Sized(Auto, 124), .Gap = 4});
    option.Button = AddButton(block, std::string(spec.Name) + "Button",
                              {.Label = std::string(spec.Label),
                               .Icon = std::string(spec.Icon),
                               .Look = spec.Look,
                               .Box = box::Sized(Auto, 84),
                               .Key = spec.Shortcut});
    // The label is the button's own caption, not a text of its own.
    option.Label = CaptionOf(*option.Button);
    Object& line = AddRow(block, {.Name = "Line", .Box = box::Sized(Auto, 34), .Gap = 8, .Stretches = false});
    if (spec.HasFreeSpace)
        option.FreeSpace = AddValue(
            line, "", {.Name = "FreeSpace", .Box = box::Grow(), .Size = theme::SmallSize, .Color = theme::Muted});
    option.Warning = AddLabel(
        line, spec.Warning, {.Name = "Warning", .Box = box::Grow(), .Size = theme::SmallSize, .Color = theme::Warning});
    // Setup decides from the state of the zones whether it shows.
    option.Warning->Owner().SetActive(false);

    // The finger and the info card hang from the button, so they keep their place beside it
    // wherever the column puts it.
    Image& finger = AddIcon(
        option.Button->Owner(), "kit/finger",
        {.Name = "TutorialFinger", .Box = box::Around(anchor::BottomRight, {-10, -18}, Vec2(64)), .Color = theme::Ink});
    option.TutorialFinger = finger.Owner();
    option.TutorialFinger->SetActive(false);

    // To the left of the panel, so that it covers neither the buttons nor the NPC's face.
    Object& info = AddCard(
        option.Button->Owner(),
        {.Name = "TutorialInfo", .Box = box::Around(anchor::Left, {-250, 0}, {460, 110}), .Color = theme::Backdrop});
    // CheckTutorialAccess fills this in when the tutorial step points at this option.
    option.TutorialInfoText = AddLabel(info, "", {.Name = "TutorialInfoText", .Box = box::Grow(), .Size = 20});
    option.TutorialInfoPanel = info;
    option.TutorialInfoPanel->SetActive(false);
    return option;
}

} // namespace

// A column at the right edge, beside the NPC, whom the close-up keeps to the left of the screen.
NPCInspectionUI& NPCInspectionUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::StationPanels);
    // The component comes before the widgets, so that their handles can be stored in it as they
    // are made.
    NPCInspectionUI& ui = object.Add<NPCInspectionUI>();
    FreeCursorWhileShown(object);

    // The height must hold five rows and four gaps: 56 + 36 + 3 × 124 = 464, plus 4 × 14 = 56,
    // makes 520 of 560 and leaves 40 for the padding. A further option would need a taller panel.
    Object& panel = AddPanel(
        object, {.Name = "DecisionPanel", .Box = box::Around(anchor::Right, {-250, 0}, {440, 560}), .Gap = 14});
    Object& header = AddRow(panel, {.Name = "Header", .Box = box::Sized(Auto, 56), .Gap = 10, .Stretches = false});
    AddIcon(header, "kit/person", {.Box = box::Sized(36), .Color = theme::Accent});
    ui._npcName = AddHeading(header, "", {.Name = "NPCName", .Box = box::Grow(), .Align = anchor::Left});
    // The handle is inherited. Setup shows or hides this button by the tutorial step.
    ui._exitButton = AddButton(header, "InspectionClose",
                               {.Icon = "kit/close", .Look = Look::Quiet, .Box = box::Sized(56), .Key = Key::Escape});
    AddLabel(panel, "NPC_InsepctionUI_Question",
             {.Name = "Question", .Box = box::Sized(Auto, 36), .Color = theme::Muted, .Align = anchor::Left});

    // The digit keys follow the order of the options from top to bottom, so a reordering should
    // move them too.
    ui._camp = AddOption(panel, {.Name = "Camp",
                                 .Label = "NPC_InsepctionUI_Camp",
                                 .Icon = "zones/camp",
                                 .Look = Look::Positive,
                                 .Warning = "NPC_InsepctionUI_Camp_Warning",
                                 .Shortcut = Key::Digit1});
    ui._sequora = AddOption(panel, {.Name = "Sequora",
                                    .Label = "NPC_InsepctionUI_Sequora",
                                    .Icon = "zones/sequora",
                                    .Look = Look::Primary,
                                    .Warning = "NPC_InsepctionUI_Sequora_Warning",
                                    .Shortcut = Key::Digit2});
    ui._elimination = AddOption(panel, {.Name = "Elimination",
                                        .Label = "NPC_InsepctionUI_Elimination",
                                        .Icon = "zones/elimination",
                                        .Look = Look::Negative,
                                        .Warning = "NPC_InsepctionUI_Elimination_Warning",
                                        .HasFreeSpace = false,
                                        .Shortcut = Key::Digit3});
    // OnEnable and Setup use the options' handles without a check, so all three must be filled
    // before those run. The name stays empty until SetNPC.
    return ui;
}

} // namespace sequora
