#include "npc/inspection/symptoms_ui.h"

#include "engine/canvas/group.h"
#include "engine/core/format.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// As many lines as an NPC can bear symptoms.
constexpr int Slots = 8;
constexpr float RowHeight = 46;
constexpr float TopHeight = 40;
constexpr float HeadingHeight = 34;
constexpr float DividerHeight = 2; // as the kit draws it
constexpr float Gap = 8;
constexpr float ListGap = 6;
/// Below the round buttons of the top left corner.
constexpr Vec2 Corner{135, -160};
constexpr float Width = 380;

/// Hangs under the panel, as wide as it: beside the panel it lay over the face of the person at the check point.
Box UnderThePanel(float height) {
    return {.AnchorMin = anchor::BottomLeft,
            .AnchorMax = anchor::BottomRight,
            .Pivot = anchor::Top,
            .Position = {0, -Gap},
            .Size = {0, height},
            .IsFloating = true};
}

SymptomSlot AddSlot(Object& list, Object& panel, int number) {
    using namespace kit;
    SymptomSlot slot;
    Group& group = AddGroup(list, Format("Symptom{0}", number), box::Sized(Auto, RowHeight));
    slot.Panel = group.Owner();
    slot.Group = group;
    slot.Button = MakeButton(group.Owner());
    slot.Background = AddImage(group.Owner(), "Background", "kit/plate", Color::White(), box::Fill());
    Object& row = AddRow(group.Owner(), {.Name = "Row", .Box = box::Fill(), .Gap = 10, .Padding = Insets(10, 0)});
    slot.Icon = AddIcon(row, "kit/warning", {.Name = "Icon", .Box = box::Sized(30)});
    slot.Name = AddValue(row, "", {.Name = "Name", .Box = box::Grow(), .Size = 21, .Align = anchor::Left});
    Group& info = AddGroup(panel, Format("TutorialInfo{0}", number), UnderThePanel(90));
    Object& card = AddCard(info.Owner(), {.Name = "Card", .Box = box::Fill(), .Color = theme::Backdrop});
    slot.TutorialText = AddLabel(card, "", {.Name = "TutorialText", .Box = box::Grow(), .Size = 19});
    slot.TutorialInfo = info;
    info.SetAlpha(0);
    info.SetTakesInput(false);
    group.Owner().SetActive(false);
    return slot;
}

struct OpenLine {
    Object* Line;
    engine::Image* Plate;
    engine::Text* Words;
};

OpenLine AddOpenLine(Object& list, std::string_view name) {
    using namespace kit;
    Object& line = AddBox(list, std::string(name), box::Sized(Auto, RowHeight));
    Image& plate = AddImage(line, "Plate", "kit/plate", theme::Well, box::Fill());
    Text& text = AddValue(
        line, "",
        {.Name = "Text", .Box = box::Fill(Insets(14, 0)), .Size = 21, .Color = theme::Muted, .Align = anchor::Left});
    line.SetActive(false);
    return {&line, &plate, &text};
}

} // namespace

// Along the left edge, out of the way of the NPC's face and of the decision panel. It hangs from its top and is only
// as tall as its lines, so that with its usual few it ends above the walking thumb.
SymptomsUI& SymptomsUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 2);
    SymptomsUI& ui = object.Add<SymptomsUI>();
    ui._settings = &SymptomUISettings::Load();
    ui._infectedColor = theme::Bad;
    ui._healthColor = theme::Good;
    ui._undefinedPanelSprite = "kit/plate";
    ui._definedPanelSprite = "kit/button";

    Group& group = AddGroup(object, "SymptomsPanel", box::At(anchor::TopLeft, Corner, {Width, 0}));
    ui._panelGroup = group;
    ui._panel = group.Owner();
    // On the backdrop's nearly solid plate: it is read at length over the busiest part of the scene, the gate.
    Object& panel =
        AddPanel(group.Owner(), {.Name = "Panel", .Box = box::Fill(), .Gap = Gap, .Color = theme::Backdrop});
    // Only its rows take presses: a thumb on the movement pad beneath the rest of it still walks.
    panel.Get<Image>()->SetBlocksInput(false);
    Object& top = AddRow(panel, {.Name = "Top", .Box = box::Sized(Auto, TopHeight), .Gap = 10, .Stretches = false});
    AddIcon(top, "kit/person", {.Box = box::Sized(30), .Color = theme::Accent});
    ui._npcName = AddHeading(top, "", {.Name = "NPCName", .Box = box::Grow(), .Align = anchor::Left});
    ui._injectedStateText =
        AddValue(top, "", {.Name = "InjectedState", .Box = box::Sized(150, 36), .Size = 20, .Align = anchor::Right});
    ui._injectedStateText->Owner().SetActive(false);

    Object& heading = AddBox(panel, "Heading", box::Sized(Auto, HeadingHeight));
    ui._header =
        AddLabel(heading, "SymptomsUI_Header",
                 {.Name = "Header", .Box = box::Fill(), .Size = 20, .Color = theme::Muted, .Align = anchor::Left});
    Object& banner = AddChip(heading, {.Name = "AllSymptomsFound", .Box = box::Fill(), .Color = theme::Accent});
    AddHeading(banner, "SymptomsUI_AllFound",
               {.Name = "AllFoundText", .Box = box::Grow(), .Size = 22, .Color = theme::OnAccent});
    ui._allSymptomsFoundPanel = banner;
    AddDivider(panel);

    Object& list = AddColumn(panel, {.Name = "Symptoms", .Box = box::Grow(), .Gap = ListGap, .Align = anchor::Top});
    ui._list = list;
    ui._listGap = ListGap;
    ui._heightBesideList = 2 * theme::Padding + TopHeight + HeadingHeight + DividerHeight + 3 * Gap;
    for (int slot = 0; slot < Slots; ++slot) ui._slots.push_back(AddSlot(list, group.Owner(), slot));
    const OpenLine temperature = AddOpenLine(list, "Temperature");
    ui._undefinedPanelTemperature = *temperature.Line;
    ui._undefinedPanelTemperatureImage = *temperature.Plate;
    ui._undefinedPanelTemperatureText = *temperature.Words;
    const OpenLine lungs = AddOpenLine(list, "Lungs");
    ui._undefinedPanelLungs = *lungs.Line;
    ui._undefinedPanelLungsImage = *lungs.Plate;
    ui._undefinedPanelLungsText = *lungs.Words;
    Object& none = AddBox(list, "NoSymptoms", box::Sized(Auto, 60));
    AddLabel(none, "SymptomsUI_Empty",
             {.Name = "NoSymptomsText", .Box = box::Fill(), .Size = 20, .Color = theme::Muted});
    ui._noSymptomsPanel = none;
    none.SetActive(false);
    ui.FitToRows();
    return ui;
}

} // namespace sequora
