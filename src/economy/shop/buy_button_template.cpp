/*
 * Assembles the object tree of a buy button and returns the component that controls it. The
 * button's face gets a row of label, currency icons, price texts and a container for marks, while
 * the coupon note and the blocker hang on the button's own object. Build keeps a reference to the
 * parts that change later and leaves the texts empty.
 */
#include "economy/shop/buy_button.h"

#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

BuyButton& BuyButton::Build(Object& parent, std::string name, Vec2 size) {
    using namespace kit;
    Button& button = AddButton(parent, std::move(name), {.Look = Look::Primary, .Box = box::Sized(size.x, size.y)});
    // The component sits on the button's own object, so the Button and the BuyButton share one
    // owner.
    BuyButton& buy = button.Owner().Add<BuyButton>();
    buy._button = button;
    buy._buttonBackground = FaceOf(button);
    Object& face = FaceOf(button).Owner();
    const Color ink = InkOf(Look::Primary);

    buy._actionText = AddValue(face, "", {.Name = "Action", .Size = 22, .Color = ink, .Face = Typeface::Heading});
    AddSpacer(face);
    buy._softCurrencyImage = AddIcon(face, "kit/money", {.Name = "SoftCurrency", .Box = box::Sized(26), .Color = ink});
    buy._hardCurrencyImage =
        AddIcon(face, "economy/hard", {.Name = "HardCurrency", .Box = box::Sized(26), .Color = Color::Hex(0x1F5F8A)});
    buy._priceGameMoneyText = AddValue(face, "", {.Name = "Price", .Size = 28, .Color = ink});
    buy._priceIAPText = AddValue(face, "", {.Name = "StorePrice", .Size = 24, .Color = ink});
    buy._rewardedMarksContainer = AddRow(face, {.Name = "RewardedMarks", .Gap = 4, .Stretches = false});
    // No marks are made here; both colours are stored so that marks added to the row later can
    // show watched apart from unwatched.
    buy._markColor = ink;
    buy._watchedMarkColor = Color::Hex(0x2F6B2A);

    // Over the price, while a coupon pays for an upgrade.
    buy._couponCrossedLine =
        AddImage(face, "CouponLine", "", ink, box::Around(anchor::Right, {-50, 0}, {90, 3})).Owner();
    buy._freeCouponText = AddValue(button.Owner(), "",
                                   {.Name = "FreeCoupon",
                                    .Box = box::Around(anchor::Bottom, {0, -14}, {200, 24}),
                                    .Size = 18,
                                    .Color = theme::Good});

    Object& blocker =
        AddImage(button.Owner(), "Blocker", "kit/button", Color::Hex(0x2A3233, 0.85f), box::Fill()).Owner();
    AddIcon(blocker, "kit/lock", {.Box = box::Sized(30), .Color = theme::Muted});
    buy._blocker = blocker;
    // Starts as a plain soft-currency button: the blocker, the coupon parts and the hard-currency
    // icon exist but stay hidden until switched on.
    blocker.SetActive(false);
    buy._couponCrossedLine->SetActive(false);
    buy._freeCouponText->Owner().SetActive(false);
    buy._hardCurrencyImage->Owner().SetActive(false);
    return buy;
}

} // namespace sequora
