/*
 * Builds the widget trees of the five offer windows and attaches to each the component that runs
 * it. Each Build calls BuildFrame, which lays out the shared frame and records its widgets in a
 * Parts, then AddOfferWindow, which attaches the component, hands it those parts and leaves the
 * window hidden. Widgets that belong to one window alone are added around these two calls. A
 * window's private fields can be filled only after AddOfferWindow, because the component does not
 * exist before it.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "monetization/offers/offer_windows.h"
#include "ui/kit/kit.h"
#include "ui/pause/pause_settings.h"

using namespace engine;

namespace sequora {
namespace {

using namespace kit;

constexpr float WindowWidth = 980;
constexpr float PictureSize = 300;
// The width left for the text beside a picture. Of the three paddings taken off, one is the gap of
// the row that holds the two.
constexpr float TextWidth = WindowWidth - PictureSize - 3 * theme::Padding;

// What differs between the frames. Name is the prefix of the object names, and
// SpecialOffersUI::Build looks objects up by the joined name, such as "SpecialOfferFooter", so a
// prefix or suffix must change in both places. A part that is switched off leaves its pointer in
// Parts null.
struct FrameSpec {
    std::string Name;
    bool HasPicture = true;
    bool HasDescription = true;
    bool HasBonusList = true;
    bool HasBuyAction = false;
};

/// The frame that all five share. Its parts land in `parts`; what a window adds goes into the returned column.
Object& BuildFrame(Object& object, const FrameSpec& spec, OfferWindow::Parts& parts, Group*& group) {
    parts.Canvas = &MakeScreen(object, Order::Offers);
    const WindowParts window =
        AddWindow(object, spec.Name, {.CloseButton = spec.Name + "Close", .Size = {WindowWidth, Auto}});
    group = &window.Group;
    parts.Name = &window.Title;
    parts.CloseButton = window.Close;

    Object& row = AddRow(window.Body, {.Name = spec.Name + "Content", .Gap = theme::Padding, .Align = anchor::Top});
    if (spec.HasPicture) {
        Object& well = AddCard(row, {.Name = spec.Name + "PictureWell",
                                     .Box = box::Sized(PictureSize, PictureSize),
                                     .Padding = Insets(6),
                                     .Color = theme::Well});
        Image& picture = AddImage(well, spec.Name + "Picture", "", Color::White(), box::Grow());
        picture.SetKeepsAspect(true);
        parts.Picture = &picture;
    }
    Object& column = AddColumn(row, {.Name = spec.Name + "Text",
                                     .Box = box::Sized(spec.HasPicture ? TextWidth : Auto, Auto),
                                     .Gap = theme::Gap,
                                     .Align = anchor::TopLeft});
    if (spec.HasDescription)
        parts.Description = &AddLabel(column, "", {.Name = spec.Name + "Description", .Align = anchor::TopLeft});
    if (spec.HasBonusList) {
        parts.BonusHeader = &AddHeading(column, "",
                                        {.Name = spec.Name + "BonusHeader",
                                         .Size = theme::BodySize,
                                         .Color = theme::Accent,
                                         .Align = anchor::TopLeft});
        parts.BonusList = &AddLabel(column, "", {.Name = spec.Name + "BonusList", .Align = anchor::TopLeft});
    }

    Object& footer = AddRow(window.Body, {.Name = spec.Name + "Footer", .Gap = theme::Padding});
    Object& sale = AddChip(footer, {.Name = spec.Name + "Sale", .Color = theme::Bad});
    parts.Sale = &sale;
    parts.SaleText = &AddValue(sale, "", {.Name = spec.Name + "SaleText", .Size = theme::BodySize});
    sale.SetActive(false);
    AddSpacer(footer);
    // A window that names its action on the button gives the price beside it.
    if (spec.HasBuyAction)
        parts.Price =
            &AddValue(footer, "", {.Name = spec.Name + "Price", .Size = theme::BodySize, .Color = theme::Money});
    Button& buy =
        AddButton(footer, spec.Name + "Buy",
                  {.Look = Look::Primary, .Box = box::Sized(360, theme::ButtonHeight + 12), .Key = Key::Enter});
    parts.BuyButton = &buy;
    // The shine plays on the button's own face. The caption below is the price by default; with
    // HasBuyAction it holds the action instead, since the price already has its own label. So
    // Price is set either way, while BuyAction stays null without the flag.
    parts.Shine = &FaceOf(buy);
    (spec.HasBuyAction ? parts.BuyAction : parts.Price) = &CaptionOf(buy);
    return column;
}

// Puts the component on the group's own object, so group.Owner() is the window's object. The
// window is left transparent, deaf to input and with its canvas off; showing it has to undo all
// three. The template parameter hides the base class Window inside this function.
template <class Window> Window& AddOfferWindow(Group& group, const OfferWindow::Parts& parts) {
    Window& window = group.Owner().Add<Window>();
    window.SetParts(parts);
    group.SetAlpha(0);
    group.SetTakesInput(false);
    parts.Canvas->SetEnabled(false);
    return window;
}

} // namespace

SpecialOffersUI& SpecialOffersUI::Build(Object& object) {
    OfferWindow::Parts parts;
    Group* group = nullptr;
    BuildFrame(object, {.Name = "SpecialOffer"}, parts, group);
    // Parts does not carry the footer, so it is found by the name that BuildFrame gave it.
    Button& noThanks = AddButton(*group->Owner().Find("SpecialOfferFooter"), "SpecialOfferNoThanks",
                                 {.Label = "Offer_RemoveAds_NoThanks", .Look = Look::Secondary});
    // The button was added after the buy button; index 0 moves it to the front of the row, ahead
    // of the sale chip.
    noThanks.Owner().SetSiblingIndex(0);
    SpecialOffersUI& window = AddOfferWindow<SpecialOffersUI>(*group, parts);
    window._noThanksButton = noThanks;
    noThanks.Owner().SetActive(false);
    // Sparks over the frame while an offer is up.
    Object& effect = AddIcon(*group->Owner().Find("SpecialOfferPictureWell"), "kit/star",
                             {.Name = "SpecialOfferEffect",
                              .Box = box::At(anchor::TopRight, {-8, -8}, {48, 48}),
                              .Color = theme::Accent})
                         .Owner();
    window._effect = effect;
    effect.SetActive(false);
    // Matched to the types by position, so an entry inserted in the middle would shift the
    // pictures of the types after it.
    window._pictures = {"offers/no_ads",      "offers/no_ads_supplies", "offers/money",           "offers/money_big",
                        "offers/infinite_uv", "offers/armor",           "offers/sprays_syringes", "offers/blood"};
    return window;
}

StarterOffersUI& StarterOffersUI::Build(Object& object) {
    OfferWindow::Parts parts;
    Group* group = nullptr;
    // The frame with its default parts. The returned column is dropped, since this window adds
    // nothing to it.
    BuildFrame(object, {.Name = "StarterOffer"}, parts, group);
    return AddOfferWindow<StarterOffersUI>(*group, parts);
}

SmartOffersUI& SmartOffersUI::Build(Object& object) {
    OfferWindow::Parts parts;
    Group* group = nullptr;
    // Without a description, the bonus header and list are the only texts in the column, and
    // Description stays null in the parts.
    BuildFrame(object, {.Name = "SmartOffer", .HasDescription = false}, parts, group);
    return AddOfferWindow<SmartOffersUI>(*group, parts);
}

InitialOfferUI& InitialOfferUI::Build(Object& object) {
    // Six separate labels take the place of the single bonus list, so BonusHeader and BonusList
    // stay null in the parts.
    constexpr int lines = 6;
    OfferWindow::Parts parts;
    Group* group = nullptr;
    Object& column = BuildFrame(
        object, {.Name = "InitialOffer", .HasDescription = false, .HasBonusList = false, .HasBuyAction = true}, parts,
        group);
    // Collected in a local first, because the window that will own the handles is created only
    // after the labels.
    std::vector<Handle<Text>> bonusLines;
    for (int index = 0; index < lines; ++index)
        bonusLines.emplace_back(
            AddLabel(column, "", {.Name = Format("InitialOfferBonus{0}", index), .Align = anchor::TopLeft}));
    InitialOfferUI& window = AddOfferWindow<InitialOfferUI>(*group, parts);
    window._bonusLines = std::move(bonusLines);
    window._picture->SetSprite("offers/premium");
    return window;
}

SubscriptionOfferUI& SubscriptionOfferUI::Build(Object& object) {
    OfferWindow::Parts parts;
    Group* group = nullptr;
    Object& column =
        BuildFrame(object, {.Name = "SubscriptionOffer", .HasBonusList = false, .HasBuyAction = true}, parts, group);
    Text& secondHeader = AddHeading(column, "",
                                    {.Name = "SubscriptionSecondHeader",
                                     .Size = theme::BodySize,
                                     .Color = theme::Accent,
                                     .Align = anchor::TopLeft});
    // The description, in small print, goes under the lines of what the subscription gives.
    Object& description = parts.Description->Owner();
    std::array<Handle<Text>, 4> bonusLines;
    for (int index = 0; index < 4; ++index)
        bonusLines[static_cast<std::size_t>(index)] =
            AddLabel(column, "", {.Name = Format("SubscriptionBonus{0}", index), .Align = anchor::TopLeft});
    // Moves the description to the last place. The column holds six children here, the
    // description, the second header and four lines, so it goes from index 0 to 5. The privacy
    // button is added afterwards and therefore stays below it; adding it earlier would put the
    // small print under the button.
    description.SetSiblingIndex(description.Parent()->ChildCount() - 1);
    parts.Description->SetFontSize(theme::SmallSize);
    Button& privacy =
        AddButton(column, "SubscriptionPrivacy",
                  {.Label = "Subscription_PrivacyPolicy", .Look = Look::Quiet, .Box = box::Sized(Auto, 44)});
    SubscriptionOfferUI& window = AddOfferWindow<SubscriptionOfferUI>(*group, parts);
    window._secondHeader = secondHeader;
    window._bonusLines = bonusLines;
    window._colors = {theme::Accent, theme::Good, theme::Info, theme::Money};
    window._privacyButton = privacy;
    window._privacyText = CaptionOf(privacy);
    // Read once while building; the window keeps its own copy of the address.
    window._privacyAddress = PauseSettings::Load().PrivacyAddress;
    window._picture->SetSprite("offers/subscription");
    return window;
}

} // namespace sequora
