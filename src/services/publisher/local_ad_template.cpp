/*
 * Builds the object tree of the local ad and hands its parts to the LocalAd component as handles.
 * The component goes on the outer object and the visible parts under an overlay box, so showing or
 * hiding the overlay leaves the component itself enabled.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "services/publisher/local_ad.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora::publisher {

LocalAd& LocalAd::Build(Object& object, const Settings& settings) {
    kit::MakeScreen(object, kit::Order::Ads, 10);
    LocalAd& ad = object.Add<LocalAd>();
    ad._blockAdTimeMax = settings.BlockAdTimeMax;
    ad._storePagePrefix = settings.StorePagePrefix;
    // A copy, so later shows do not depend on the settings object.
    ad._ads = settings.Games;

    Object& overlay = kit::AddBox(object, "LocalAdOverlay");
    ad._overlay = overlay;
    kit::AddShade(overlay, Color::Hex(0x07090A));
    Image& poster = kit::AddImage(overlay, "LocalAdPoster", "", Color::Hex(0xFFFFFF), box::Fill());
    poster.SetKeepsAspect(true);
    ad._adImage = poster;
    // The button goes on the poster's own object, so the picture itself takes the tap.
    ad._adButton = kit::MakeButton(poster.Owner());

    Object& tag = kit::AddChip(
        overlay, {.Name = "LocalAdTag", .Box = box::At(anchor::TopLeft, {kit::theme::Margin, -kit::theme::Margin})});
    kit::AddIcon(tag, "ads/ad", {.Box = box::Sized(26), .Color = kit::theme::Accent});
    kit::AddLabel(tag, "LocalAd_Label", {.Size = kit::theme::SmallSize});

    // The timer and the close button share this corner, since ShowInternal and Update show one at
    // a time.
    const Box corner =
        box::At(anchor::TopRight, {-kit::theme::Margin, -kit::theme::Margin}, Vec2(kit::theme::ThumbSize));
    ad._timerText =
        kit::AddValue(overlay, "", {.Name = "LocalAdTimer", .Box = corner, .Size = kit::theme::HeadingSize});
    ad._closeAdButton = kit::AddButton(overlay, "LocalAdClose",
                                       {.Label = "Ad_Close",
                                        .Look = kit::Look::Hud,
                                        .Box = box::At(anchor::TopRight, {-kit::theme::Margin, -kit::theme::Margin},
                                                       {200, kit::theme::ButtonHeight})});
    // Hidden until ShowInternal has chosen a poster.
    overlay.SetActive(false);
    return ad;
}

} // namespace sequora::publisher
