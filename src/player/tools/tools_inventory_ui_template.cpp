/*
 * Builds the tool row and the weapons popup above it as canvas objects, and hands the pieces to
 * the two behaviours that run them. The row makes one cell for each entry of Kinds and takes its
 * name, picture and shop category from the table at the same index; then it builds the popup and
 * keeps it as its context UI. Positions are derived from shared constants, so the popup stays over
 * the weapon button when a size changes. The level texts start empty, and the upgrade marks and ad
 * icons start hidden.
 */
#include "combat/weapon_types.h"
#include "economy/shop/good_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/core/enum.h"
#include "player/tools/tools_context_inventory_ui.h"
#include "player/tools/tools_inventory_ui.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Bottom centre, between the pads and above the banner.
constexpr float ButtonSize = 60;
constexpr float Gap = 6;
constexpr float Bottom = 62;
// Seven buttons of 60 and six gaps of 6 make 456. With x counted from the row's centre, the weapon
// button's centre below comes to -228 + 90 + 6 = -132.
constexpr float RowWidth = ButtonSize * ToolsInventoryUI::Kinds.size() + Gap * (ToolsInventoryUI::Kinds.size() - 1);
/// The weapon's button is the second of the row.
constexpr float WeaponButtonX = -RowWidth / 2 + ButtonSize * 1.5f + Gap;

/// The weapons popup stands over the weapon button and grows to the right from its left edge.
constexpr float PopupSlot = 64;
constexpr float PopupGap = 6;
constexpr float PopupPadding = 6;
// The row's bottom, its height and 12 more: 62 + 60 + 12 = 134, which leaves the popup clear of
// the buttons.
constexpr float PopupBottom = Bottom + ButtonSize + 12;

// What differs from button to button. Category is read only for tools with levels, to gather the
// goods that the upgrade mark tells of.
struct Face {
    std::string_view Name;
    std::string_view Sprite;
    ShopCategories Category;
};
// Matched to Kinds by index alone, so both lists must keep the same order: a swapped pair would
// still compile and give a tool another tool's picture and goods.
constexpr std::array<Face, ToolsInventoryUI::Kinds.size()> Faces = {{
    {"ScannerButton", "tools/scanner", ShopCategories::Scanners},
    {"WeaponButton", "tools/weapon", ShopCategories::Weapons},
    {"ThermometerButton", "tools/thermometer", ShopCategories::Thermometers},
    {"StethoscopeButton", "tools/stethoscope", ShopCategories::Stethoscopes},
    {"SprayButton", "tools/spray", ShopCategories::Sprays},
    {"SyringeButton", "tools/syringe", ShopCategories::Syringes},
    {"VaccineButton", "tools/vaccine", ShopCategories::Vaccines},
}};

// Decides which cells get an upgrade mark and a list of goods. For the other tools the mark's
// handle stays unset and the list empty, so code that walks the slots has to allow for both.
bool HasLevels(ToolTypes type) {
    return type == ToolTypes::Scanner || type == ToolTypes::Thermometer || type == ToolTypes::Stethoscope;
}

/// Each weapon's icon on the row and in its popup: a plain shape that takes the row's colours (the shop's cards show
/// pictures of the models instead, which a tint would darken).
std::vector<std::string> WeaponIcons() {
    // A weapon finds its picture by its place in this list. The name of the enum value is part of
    // the sprite's path, so a renamed weapon type needs its sprite renamed too.
    std::vector<std::string> icons;
    for (const WeaponTypes type : EnumValues<WeaponTypes>) icons.push_back("combat/" + std::string(EnumName(type)));
    return icons;
}

ToolsContextInventoryUI& BuildWeaponsPopup(Object& screen) {
    using namespace kit;
    Group& group =
        AddGroup(screen, "WeaponsPopup", box::At(anchor::Bottom, {WeaponButtonX, PopupBottom}, {PopupSlot, PopupSlot}));
    AddPanel(group.Owner(), {.Name = "Plate", .Box = box::Fill(), .Padding = Insets(0)});
    Object& row = AddRow(group.Owner(), {.Name = "Weapons", .Box = box::Fill(Insets(PopupPadding)), .Gap = PopupGap});
    std::array<ToolsContextInventoryUI::SlotParts, ToolsContextInventoryUI::SlotCount> slots;
    for (int number = 0; number < ToolsContextInventoryUI::SlotCount; ++number) {
        ToolsContextInventoryUI::SlotParts& slot = slots[number];
        // A square of 64 - 2 * 6 = 52, which fills the plate's height inside the padding.
        slot.Button = AddButton(row, "WeaponChoice" + std::to_string(number),
                                {.Look = Look::Round, .Box = box::Sized(PopupSlot - 2 * PopupPadding)});
        Object& face = slot.Button->Owner();
        slot.Icon = AddIcon(face, "tools/weapon", {.Box = box::Around(anchor::Center, {0, 2}, Vec2(30))});
        slot.Level = AddValue(
            face, "",
            {.Name = "Level", .Box = box::At(anchor::Bottom, {0, 1}, {PopupSlot, 14}), .Size = 13, .IsOutlined = true});
        slot.RentInfo = AddValue(face, "",
                                 {.Name = "Rent",
                                  .Box = box::At(anchor::Top, {0, -1}, {PopupSlot, 14}),
                                  .Size = 12,
                                  .Color = theme::Accent,
                                  .IsOutlined = true});
        slot.Amount = AddValue(
            face, "",
            {.Name = "Amount", .Box = box::At(anchor::Right, {-2, 0}, {24, 14}), .Size = 12, .IsOutlined = true});
    }
    // The numbers fit a width of BaseWidth + n * WidthPerItem for n weapons. BaseWidth takes one
    // gap back, since n buttons have n - 1 gaps: 6 + 58 = 64 for one weapon, 6 + 116 = 122 for
    // two. The offset is half of what an item adds, 29, so a plate placed by its centre keeps its
    // left edge still as it widens.
    const ToolsContextInventoryUI::Sizing sizing{
        .MinimumWidth = PopupSlot,
        .BaseWidth = 2 * PopupPadding - PopupGap,
        .WidthPerItem = PopupSlot - 2 * PopupPadding + PopupGap,
        .PanelDefaultX = WeaponButtonX,
        .PanelXOffsetPerItem = (PopupSlot - 2 * PopupPadding + PopupGap) / 2,
    };
    Object& object = screen.AddChild("WeaponsPopupUI");
    return ToolsContextInventoryUI::Build(object, group, Rect::Of(group.Owner()), slots, sizing, WeaponIcons());
}

} // namespace

ToolsContextInventoryUI& ToolsContextInventoryUI::Build(Object& object, Group& group, Rect& plate,
                                                        std::array<SlotParts, SlotCount> slots, const Sizing& sizing,
                                                        std::vector<std::string> weaponIcons) {
    ToolsContextInventoryUI& popup = object.Add<ToolsContextInventoryUI>();
    popup._panelGroup = group;
    popup._transform = plate;
    popup._slots = std::move(slots);
    popup._sizing = sizing;
    popup._weaponIcons = std::move(weaponIcons);
    return popup;
}

ToolsInventoryUI& ToolsInventoryUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud);
    ToolsInventoryUI& ui = object.Add<ToolsInventoryUI>();
    ui._choosenColor = theme::Accent;
    ui._unchoosenColor = theme::Ink;
    ui._fullColor = theme::Good;
    ui._midColor = theme::Accent;
    ui._emptyColor = theme::Bad;
    ui._panelGroup = AddGroup(object, "ToolsRow", box::At(anchor::Bottom, {0, Bottom}, {RowWidth, ButtonSize}));
    Object& row = AddRow(ui._panelGroup->Owner(), {.Name = "Tools", .Box = box::Fill(), .Gap = Gap});
    const GoodsSettings& goods = GoodsSettings::Load();
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        Slot& slot = ui._slots[index];
        const ToolTypes type = Kinds[index];
        // The marks and the charge bar hang on the cell beside the button, not inside it, so a
        // scale put on the button alone leaves them as they are. The cell's group covers them all
        // together.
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
        if (HasLevels(type)) {
            slot.UpgradeMark = AddIcon(cell, "kit/upgrade",
                                       {.Name = "UpgradeMark",
                                        .Box = box::Around(anchor::TopRight, {-4, -4}, Vec2(22)),
                                        .Color = theme::Good})
                                   .Owner();
            slot.UpgradeMark->SetActive(false);
            for (const GoodData& good : goods.Goods)
                if (good.Category == Faces[index].Category) slot.Goods.push_back(good.Id);
        }
        // The ad icon takes the same corner as the upgrade mark. They never meet, since HasLevels
        // leaves out the spray and the syringe.
        if (type == ToolTypes::Spray || type == ToolTypes::Syringe) {
            slot.AdIcon = AddIcon(
                cell, "ads/ad",
                {.Name = "AdIcon", .Box = box::Around(anchor::TopRight, {-4, -4}, Vec2(24)), .Color = theme::Accent});
            slot.AdIcon->Owner().SetActive(false);
        }
        if (type == ToolTypes::Spray)
            ui._sprayCharge = AddBar(cell, {.Name = "SprayCharge",
                                            .Box = box::At(anchor::Bottom, {0, -8}, {ButtonSize - 12, 5}),
                                            .Color = theme::Accent});
    }
    ui._contextUI = BuildWeaponsPopup(object);
    // The row holds its own list, made by the same function as the popup's, so one index means the
    // same weapon in both.
    ui._weaponIcons = WeaponIcons();
    return ui;
}

} // namespace sequora
