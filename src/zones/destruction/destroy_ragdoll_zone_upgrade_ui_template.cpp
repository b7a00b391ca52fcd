/*
 * Assembles the machine panel and its rows from kit widgets and stores in the behaviours the
 * handles they work with later. Texts that depend on the save or settings start empty and are
 * filled by the row's Initialize, first called through the panel's Start. Rows are built in
 * machine order, so a row's place in the list is also its machine's number.
 */
#include "engine/canvas/button.h"
#include "engine/core/format.h"
#include "ui/kit/kit.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/destruction/destroy_ragdoll_zone_upgrade_ui.h"

using namespace engine;

namespace sequora {
namespace {

// Four rows take 368; with the header's 56, the description's 52 and five gaps of 12 the column
// comes to 536 of the panel's 580.
constexpr float RowHeight = 92;
// Indexed by machine number, so the order must be that of DestroyRagdollMechanismTypes. The length
// also sets how many rows the panel builds.
constexpr std::string_view MachineIcons[] = {"destruction/Vises", "destruction/Shredder", "destruction/AcidTank",
                                             "destruction/Furnace"};

} // namespace

// A card: the machine's icon and name, the mark of the chosen one, and the buy button of a locked one.
DestroyRagdollUIOptionButton& DestroyRagdollUIOptionButton::Build(Object& object, int number) {
    using namespace kit;
    DestroyRagdollUIOptionButton& row = object.Add<DestroyRagdollUIOptionButton>();
    Object& card =
        AddCard(object, {.Name = Format("Machine{0}", number), .Box = box::Fill(), .Gap = 12, .IsRow = true});
    // The whole card is the button that shows the machine; the buy button is a separate one lying
    // on it.
    row._button = MakeButton(card);
    // The index is not checked, so `number` must be below the count of icons; the panel's loop
    // keeps to that.
    AddIcon(card, MachineIcons[number], {.Box = box::Sized(52), .Color = theme::Accent});
    row._name = AddHeading(card, "", {.Name = "Name", .Box = box::Grow(), .Align = anchor::Left});
    row._choosenMark = AddIcon(card, "kit/check", {.Name = "ChoosenMark", .Box = box::Sized(36), .Color = theme::Good});
    row._buyButton = AddButton(card, Format("Buy{0}", number), {.Look = Look::Primary, .Box = box::Sized(190, 60)});
    // The ad mark and the price go on the button's face rather than the card, so they read as its
    // label.
    Object& face = FaceOf(*row._buyButton).Owner();
    row._rvPriceMark = AddIcon(face, "ads/ad", {.Name = "AdMark", .Box = box::Sized(30), .Color = theme::OnAccent});
    row._price = AddValue(face, "", {.Name = "Price", .Size = 24, .Color = theme::OnAccent});
    // A child of `object` and not of the card, so it frames the whole row instead of taking a slot
    // among the card's items.
    row._activeOutline = AddImage(object, "ActiveOutline", "kit/outline", theme::Accent, box::Fill());
    return row;
}

// A column at the right edge: the close-up looks down into the pit, where the machine of the pressed row stands.
DestroyRagdollZoneUpgradeUI& DestroyRagdollZoneUpgradeUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::StationPanels);
    DestroyRagdollZoneUpgradeUI& ui = object.Add<DestroyRagdollZoneUpgradeUI>();
    // Needed before Start, whose refresh reads the options through this pointer.
    ui._settings = &DestroyNPCZoneSettingsSO::Load();
    FreeCursorWhileShown(object);

    Object& panel = AddPanel(
        object, {.Name = "MechanismPanel", .Box = box::Around(anchor::Right, {-270, -20}, {500, 580}), .Gap = 12});
    Object& header = AddRow(panel, {.Name = "Header", .Box = box::Sized(Auto, 56), .Gap = 10, .Stretches = false});
    AddIcon(header, "destruction/pit", {.Box = box::Sized(36), .Color = theme::Accent});
    AddHeading(header, "DestroyZone_UI_Header", {.Name = "Title", .Box = box::Grow(), .Align = anchor::Left});
    ui._exitButton = AddButton(header, "DestroyZoneClose",
                               {.Icon = "kit/close", .Look = Look::Quiet, .Box = box::Sized(56), .Key = Key::Escape});
    AddLabel(panel, "DestroyZone_UI_Desc",
             {.Name = "Description",
              .Box = box::Sized(Auto, 52),
              .Size = theme::SmallSize,
              .Color = theme::Muted,
              .Align = anchor::Left});
    for (int number = 0; number < static_cast<int>(std::size(MachineIcons)); ++number) {
        Object& row = AddBox(panel, Format("Option{0}", number), box::Sized(Auto, RowHeight));
        // UpdateOptionsList hands option i to row i, so rows must be appended in number order.
        ui._buttons.emplace_back(DestroyRagdollUIOptionButton::Build(row, number));
    }
    return ui;
}

} // namespace sequora
