/*
 * Assembles the purchase confirmation screen and hands its parts to the BuyInformationUI component
 * placed on the window's own object, starting it hidden.
 */
#include "engine/canvas/group.h"
#include "monetization/offers/buy_information_ui.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

BuyInformationUI& BuyInformationUI::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Confirmation, 10);
    const kit::WindowParts window =
        kit::AddWindow(object, "BuyInformation", {.Icon = "ads/bought", .Size = {600, Auto}});
    BuyInformationUI& ui = window.Group.Owner().Add<BuyInformationUI>();
    ui._headerText = window.Title;
    kit::AddIcon(window.Body, "kit/gift", {.Box = box::Sized(110), .Color = kit::theme::Accent});
    ui._descriptionText = kit::AddLabel(window.Body, "", {.Name = "BuyInformationText"});
    ui._openButton =
        kit::AddButton(window.Body, "BuyInformationClaim", {.Look = kit::Look::Primary, .Key = Key::Enter});
    ui._openButtonText = kit::CaptionOf(*ui._openButton);
    // Zero alpha alone would leave an invisible window that still catches clicks, so input is
    // switched off too until the window is shown.
    window.Group.SetAlpha(0);
    window.Group.SetTakesInput(false);
    return ui;
}

} // namespace sequora
