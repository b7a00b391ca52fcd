#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "player/tools/tools_inventory_ui.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Bottom centre, between the pads and above the banner.
constexpr float ButtonSize = 60;
constexpr float Gap = 6;
constexpr float Bottom = 62;

struct Face {
    std::string_view Name;
    std::string_view Sprite;
};
constexpr std::array<Face, ToolsInventoryUI::Kinds.size()> Faces = {{
    {"ScannerButton", "tools/scanner"},
    {"WeaponButton", "tools/weapon"},
    {"ThermometerButton", "tools/thermometer"},
    {"StethoscopeButton", "tools/stethoscope"},
    {"SprayButton", "tools/spray"},
    {"SyringeButton", "tools/syringe"},
    {"VaccineButton", "tools/vaccine"},
}};

} // namespace

ToolsInventoryUI& ToolsInventoryUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud);
    ToolsInventoryUI& ui = object.Add<ToolsInventoryUI>();
    ui._choosenColor = theme::Accent;
    ui._unchoosenColor = theme::Ink;
    ui._panelGroup = AddGroup(
        object, "ToolsRow",
        box::At(anchor::Bottom, {0, Bottom}, {ButtonSize * Kinds.size() + Gap * (Kinds.size() - 1), ButtonSize}));
    Object& row = AddRow(ui._panelGroup->Owner(), {.Name = "Tools", .Box = box::Fill(), .Gap = Gap});
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        Slot& slot = ui._slots[index];
        Object& cell = AddBox(row, std::string(Faces[index].Name) + "Cell", box::Sized(ButtonSize));
        slot.Group = cell.Add<Group>();
        slot.Button = AddButton(cell, std::string(Faces[index].Name), {.Look = Look::Round, .Box = box::Fill()});
        slot.Icon =
            AddIcon(slot.Button->Owner(), Faces[index].Sprite,
                    {.Name = "Icon", .Box = box::Around(anchor::Center, {0, 5}, Vec2(32)), .Color = theme::Ink});
        slot.Text = AddValue(slot.Button->Owner(), "",
                             {.Name = "Level",
                              .Box = box::At(anchor::Bottom, {0, 4}, {ButtonSize, 20}),
                              .Size = 16,
                              .IsOutlined = true});
        if (Kinds[index] == ToolTypes::Spray)
            ui._sprayCharge = AddBar(cell, {.Name = "SprayCharge",
                                            .Box = box::At(anchor::Bottom, {0, -8}, {ButtonSize - 12, 5}),
                                            .Color = theme::Accent});
    }
    return ui;
}

} // namespace sequora
