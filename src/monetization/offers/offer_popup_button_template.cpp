/*
 * Builds the popup button's objects in code, hands their handles to the component and leaves it
 * invisible. The pulsing box with the button and the label chip are siblings in one group, so the
 * pulse scales the button while the name stays still.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "monetization/offers/offer_data.h"
#include "monetization/offers/offer_popup_button.h"
#include "monetization/offers/offer_settings.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

OfferPopupButton& OfferPopupButton::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 25);
    // Under the daily reward, on the left edge.
    constexpr Vec2 centre{theme::Margin + 42, -258};
    // The group is 384 wide and its middle lies 150 right of centre, so its left edge is at 150 -
    // 192 = -42; the pulse, 42 in from that edge, sits on centre itself.
    Group& group = AddGroup(object, "OfferPopup", box::Around(anchor::TopLeft, centre + Vec2(150, 0), {384, 96}));
    OfferPopupButton& popup = object.Add<OfferPopupButton>();
    popup._group = group;
    Object& pulse =
        AddBox(group.Owner(), "OfferPopupPulse", box::Around(anchor::Left, {42, 0}, Vec2(theme::ThumbSize)));
    popup._attention = pulse;
    popup._button =
        AddButton(pulse, "OfferPopupButton", {.Icon = "ads/store", .Look = Look::Round, .Box = box::Fill()});
    Object& chip = AddChip(
        group.Owner(),
        {.Name = "OfferPopupLabel", .Box = box::Around(anchor::Left, {198, 0}, {220, 52}), .Color = theme::Panel});
    popup._label = AddLabel(chip, "", {.Name = "OfferPopupName", .Size = theme::SmallSize, .Color = theme::Accent});
    popup._settings = &OfferPopupSettings::Load();
    popup._specialOffers = &SpecialOffersList::Load();
    popup._starterOffers = &StarterOffersList::Load();
    popup._smartOffers = &SmartOffersList::Load();
    group.SetAlpha(0);
    // Matches _isShowed, which starts false: an unseen group must not catch touches.
    group.SetTakesInput(false);
    return popup;
}

} // namespace sequora
