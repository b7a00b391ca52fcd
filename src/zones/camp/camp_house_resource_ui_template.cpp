/*
 * Builds a store's panel on top of the shared upgrade panel: Furnish lays out the common part and
 * returns the object that takes the row with the two buy buttons.
 */
#include "engine/canvas/button.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_house_resource_ui.h"

using namespace engine;

namespace sequora {
namespace {

// Makes one button that grows to share the row, and hands its price text back through `price`;
// UpdateButtons fills that text later.
Button& AddBuyButton(Object& row, std::string name, std::string label, Handle<Text>& price) {
    using namespace kit;
    Button& button = AddButton(row, std::move(name), {.Label = std::move(label), .Box = box::Grow()});
    price = AddValue(FaceOf(button).Owner(), "", {.Name = "Price", .Size = 28, .Color = theme::Money});
    return button;
}

} // namespace

CampHouseResourceUI& CampHouseResourceUI::Build(Object& object, std::string icon) {
    CampHouseResourceUI& ui = object.Add<CampHouseResourceUI>();
    Object& extra = Furnish(object, ui, InterstitialPlacementTypes::OnExitCampResourceUI, std::move(icon));
    // Ink marks a stock that suffices and Good a full one. In CampInfoSign `_enoughColor` is Good
    // instead.
    ui._enoughColor = kit::theme::Ink;
    ui._notEnoughColor = kit::theme::Bad;
    ui._maxEnoughColor = kit::theme::Good;
    Object& row = kit::AddRow(extra, {.Name = "BuyRow", .Box = box::Sized(Auto, kit::theme::ButtonHeight)});
    ui._buyItemButton = AddBuyButton(row, "CampBuyOneButton", "CampHouseResourceUI_BuyOneItem", ui._buyItemButtonPrice);
    ui._buyAllButton = AddBuyButton(row, "CampBuyAllButton", "CampHouseResourceUI_BuyAll", ui._buyAllButtonPrice);
    return ui;
}

} // namespace sequora
