/*
 * Builds the two heads-up rows of the shop, the shop button and the offer buttons, as screens at
 * the same order. Each Build adds the behaviour first and then fills its handles, which Awake,
 * OnEnable and SetShown use without a null check, so they must be filled before those run. Both
 * place their buttons from one shared centre.
 */
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/canvas/group.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// In the top row after the pause and lamp buttons, whose right edge is 204 units in, clear of the level panel in
/// the middle; the offers follow the shop.
constexpr float ButtonSize = 68;
constexpr float RowGap = 8;
// The centre lies half a button past the gap: 204 + 8 + 34 = 246 units in, so the shop button
// spans 212 to 280.
constexpr Vec2 ShopButtonCentre{204 + RowGap + ButtonSize / 2, -kit::theme::Margin - 42};
constexpr float OfferStep = ButtonSize + RowGap;

} // namespace

ShopButton& ShopButton::Build(Object& object, ShopStation& station) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 10);
    ShopButton& button = object.Add<ShopButton>();
    // StandBackAtStations fades this group and stops its input, apart from SetShown, which works
    // on the button itself.
    button._group = object.Add<Group>();
    Button& press = AddButton(object, "ShopButton",
                              {.Icon = "kit/cart",
                               .Look = Look::Round,
                               .Box = box::Around(anchor::TopLeft, ShopButtonCentre, Vec2(ButtonSize))});
    button._button = press;
    button._image = IconOf(press);
    button._shopStation = station;
    return button;
}

ShopOfferButtons& ShopOfferButtons::Build(Object& object, CurrencyShopUI& overlay) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 10);
    ShopOfferButtons& buttons = object.Add<ShopOfferButtons>();
    buttons._group = object.Add<Group>();
    // SetShown switches this child box, so both offers come and go together while the object with
    // the behaviour stays active.
    Object& container = AddBox(object, "ShopOfferButtons", box::Fill());
    buttons._container = container;
    const auto add = [&](std::string name, std::string icon, int place) -> Button& {
        // Places count from the shop button at 0, in steps of 76: place 1 is centred at 322 and
        // place 2 at 398.
        const Vec2 centre = ShopButtonCentre + Vec2(OfferStep * static_cast<float>(place), 0);
        return AddButton(container, std::move(name),
                         {.Icon = std::move(icon),
                          .Look = Look::Round,
                          .Box = box::Around(anchor::TopLeft, centre, Vec2(ButtonSize))});
    };
    buttons._extraCashButton = add("ExtraCashOfferButton", "kit/money", 1);
    buttons._removeAdsButton = add("RemoveAdsOfferButton", "hud/no_ads", 2);
    buttons._overlay = overlay;
    return buttons;
}

} // namespace sequora
