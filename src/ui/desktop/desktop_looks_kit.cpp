/*
 * Draws three desktop screens, each on an object of its own that is kept across scenes: an ad
 * card, an ad banner and a store window. Each method creates the object, makes it a screen in the
 * ads or confirmation order and fills it with kit widgets. Nothing here handles a click or counts
 * time: the card and the store window hand back their buttons and the countdown text, and the
 * banner just its object, for the caller to drive.
 */
#include "ui/desktop/desktop_looks_kit.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

Vec2 AnchorOf(platform::BannerPosition position) {
    using platform::BannerPosition;
    switch (position) {
    case BannerPosition::TopLeft: return anchor::TopLeft;
    case BannerPosition::TopCenter: return anchor::Top;
    case BannerPosition::TopRight: return anchor::TopRight;
    case BannerPosition::Centered: return anchor::Center;
    case BannerPosition::CenterLeft: return anchor::Left;
    case BannerPosition::CenterRight: return anchor::Right;
    case BannerPosition::BottomLeft: return anchor::BottomLeft;
    case BannerPosition::BottomCenter: return anchor::Bottom;
    case BannerPosition::BottomRight: return anchor::BottomRight;
    }
    // Reached only by a value outside the nine cases, which then lands at the bottom centre.
    return anchor::Bottom;
}

} // namespace

platform::AdCardParts KitDesktopLooks::MakeAdCard(bool isRewarded) const {
    Object& object = Object::Create("AdScreen");
    object.KeepAcrossScenes();
    kit::MakeScreen(object, kit::Order::Ads);
    const kit::WindowParts window = kit::AddWindow(object, "AdCard", {.Title = "Ad_Title", .Size = {680, Auto}});
    kit::AddIcon(window.Body, "ads/ad", {.Box = box::Sized(120), .Color = kit::theme::Accent});
    kit::AddLabel(window.Body, isRewarded ? "Ad_RewardedPlaceholder" : "Ad_Placeholder");
    Text& countdown = kit::AddValue(window.Body, "", {.Name = "AdCountdown", .Color = kit::theme::Muted});
    Button& close =
        kit::AddButton(window.Body, "AdClose", {.Label = "Ad_Close", .Look = kit::Look::Primary, .Key = Key::Escape});
    return {.Screen = object, .Countdown = countdown, .Close = close};
}

Handle<Object> KitDesktopLooks::MakeBanner(platform::BannerPosition position, int width) const {
    Object& object = Object::Create("AdBannerScreen");
    object.KeepAcrossScenes();
    kit::MakeScreen(object, kit::Order::Ads, -1);
    const Vec2 side = AnchorOf(position);
    // The sign that pushes the strip off its edge into the screen, with y growing upwards: a top
    // anchor gives -1 and so an offset of -2, a bottom one gives 1 and an offset of 2, and the
    // centre row gives 0 and stays put.
    const float inward = side.y > 0.5f ? -1.0f : side.y < 0.5f ? 1.0f : 0.0f;
    // The strip is 100 wider than the width asked for, so 320 makes 420, while its height is fixed
    // by BannerHeight.
    Object& strip = kit::AddChip(
        object, {.Name = "AdBanner",
                 .Box = box::At(side, {0, inward * 2}, {static_cast<float>(width) + 100, platform::BannerHeight}),
                 .Padding = Insets(4)});
    kit::AddIcon(strip, "ads/ad", {.Box = box::Sized(22), .Color = kit::theme::Accent});
    kit::AddLabel(strip, "Ad_Banner", {.Size = kit::theme::SmallSize, .Color = kit::theme::Muted});
    return object;
}

platform::StoreWindowParts KitDesktopLooks::MakeStoreWindow(const platform::Product& product,
                                                            const std::string& price) const {
    Object& object = Object::Create("StoreScreen");
    object.KeepAcrossScenes();
    kit::MakeScreen(object, kit::Order::Confirmation, 50);
    const kit::WindowParts window =
        kit::AddWindow(object, "StoreConfirmation", {.Title = "Store_Title", .Icon = "ads/store", .Size = {640, Auto}});
    Object& card = kit::AddCard(window.Body, {.IsRow = true});
    kit::AddValue(card, product.Title, {.Name = "StoreProduct", .Box = box::Grow(), .Align = anchor::Left});
    kit::AddValue(card, price, {.Name = "StorePrice", .Color = kit::theme::Money});
    // A product without subscription days gets no term line. The label is made without a key and
    // its text set afterwards, as the number of days has to be put into it.
    if (product.SubscriptionDays > 0)
        kit::AddLabel(window.Body, "", {.Name = "StoreTerm"}).SetText(Localize("Store_Term", product.SubscriptionDays));
    kit::AddLabel(window.Body, "Store_NoCharge", {.Color = kit::theme::Muted});
    Object& row = kit::AddRow(window.Body, {.Box = box::Sized(Auto, kit::theme::ButtonHeight)});
    // Escape answers as Cancel and Enter as Buy, so the window can be settled from the keyboard.
    Button& cancel =
        kit::AddButton(row, "StoreCancel", {.Label = "Store_Cancel", .Box = box::Grow(), .Key = Key::Escape});
    Button& buy = kit::AddButton(
        row, "StoreBuy", {.Label = "Store_Buy", .Look = kit::Look::Primary, .Box = box::Grow(), .Key = Key::Enter});
    return {.Screen = object, .Buy = buy, .Cancel = cancel};
}

} // namespace sequora
