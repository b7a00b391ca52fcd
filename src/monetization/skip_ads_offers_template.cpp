/*
 * Builds the ticket shop with its row of pack cards, and the HUD's ticket counter. The cards are
 * made without amounts or prices, which SkipAdsPanel::Initialize fills in each time the shop
 * opens. Shop and counter both start transparent and deaf to input.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/core/format.h"
#include "monetization/offers/buy_information_ui.h"
#include "monetization/skip_ads_offers.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

// The index only tells the cards apart by name: 1 gives "SkipAdsPack1" with the button
// "SkipAdsBuy1".
SkipAdsPanel& SkipAdsPanel::Build(Object& parent, int index) {
    Object& card = kit::AddCard(parent, {.Name = Format("SkipAdsPack{0}", index), .Box = box::Grow()});
    SkipAdsPanel& panel = card.Add<SkipAdsPanel>();
    panel._icon = kit::AddIcon(card, "ads/ticket", {.Box = box::Sized(90), .Color = kit::theme::Accent});
    panel._amount = kit::AddValue(card, "", {.Name = "SkipAdsAmount", .Size = kit::theme::TitleSize});
    kit::AddLabel(card, "SkipAdsOffer_Tickets", {.Size = kit::theme::SmallSize, .Color = kit::theme::Muted});
    panel._buyButton = kit::AddButton(card, Format("SkipAdsBuy{0}", index), {.Look = kit::Look::Primary});
    panel._buyButtonPrice = kit::CaptionOf(*panel._buyButton);
    return panel;
}

SkipAdsOffers& SkipAdsOffers::Build(Object& object, BuyInformationUI& buyInfo) {
    kit::MakeScreen(object, kit::Order::Offers);
    const kit::WindowParts window = kit::AddWindow(
        object, "SkipAdsOffers",
        {.Title = "SkipAdsOffer_Header", .Icon = "ads/ticket", .CloseButton = "SkipAdsClose", .Size = {860, Auto}});
    SkipAdsOffers& offers = window.Group.Owner().Add<SkipAdsOffers>();
    offers._buyInfoUI = buyInfo;
    offers._closeButton = *window.Close;
    // Only the address is kept, so the loaded settings have to outlive the window.
    offers._settings = &SkipAdsSettingsSO::Load();
    kit::AddLabel(window.Body, "SkipAdsOffer_Desc");
    Object& row = kit::AddRow(window.Body, {.Box = box::Sized(Auto, 300)});
    // Three cards match the three packs GetOffersList returns, and its first pack goes to card 0.
    for (int index = 0; index < 3; ++index) offers._skipAdsPanels.emplace_back(SkipAdsPanel::Build(row, index));
    window.Group.SetAlpha(0);
    // Input goes off along with the alpha, or the unseen window could still catch presses.
    window.Group.SetTakesInput(false);
    return offers;
}

SkipAdsCounterPanel& SkipAdsCounterPanel::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Hud, 20);
    Group& group =
        kit::AddGroup(object, "SkipAdsCounter", box::At(anchor::Top, {0, -kit::theme::Margin - 70}, {Auto, Auto}));
    Object& chip = kit::AddChip(group.Owner(), {.Name = "SkipAdsChip"});
    kit::AddIcon(chip, "ads/ticket", {.Box = box::Sized(34), .Color = kit::theme::Accent});
    SkipAdsCounterPanel& panel = object.Add<SkipAdsCounterPanel>();
    panel._panelGroup = group;
    // The "0" agrees with the initial _lastAmount, so text and remembered count match before a
    // save is loaded.
    panel._skipAdsCounter = kit::AddValue(chip, "0", {.Name = "SkipAdsCount"});
    group.SetAlpha(0);
    // The flash changes only the alpha, so the counter takes no presses even while it is visible.
    group.SetTakesInput(false);
    return panel;
}

} // namespace sequora
