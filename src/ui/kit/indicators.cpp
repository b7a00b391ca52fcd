/*
 * Builds the parts that display something: images, icons, prices, table lines, bars and badges.
 * AddImage underlies most of them and turns touch blocking off, so callers that need it switch it
 * on again. A bar is a track with a filler as its child, and AddTrail finds the track through the
 * filler's parent. The functions return the part that callers go on changing, such as the amount
 * or the filler.
 */
#include "ui/kit/indicators.h"

#include "ui/kit/containers.h"
#include "ui/kit/labels.h"

namespace sequora::kit {

using namespace engine;

namespace {

constexpr float BarRim = 2;
constexpr float BarCornerScale = 0.5f;

// Tracks and fillers share this, so their shape, border and fill direction match. Both clockwise
// kinds take the dial and keep its proportions; the others stretch a plate.
Image& AddBarPiece(Object& parent, std::string name, FillKind kind, Color color, const Box& box) {
    const bool isRing = kind == FillKind::Clockwise || kind == FillKind::CounterClockwise;
    Image& piece = AddImage(parent, std::move(name), isRing ? "kit/dial" : "kit/plate", color, box);
    piece.SetFillKind(kind);
    piece.SetKeepsAspect(isRing);
    piece.SetBorderScale(BarCornerScale);
    return piece;
}

Image& AddFiller(Object& track, std::string name, FillKind kind, Color color) {
    // The shape is read from the track's sprite, so the track must come from AddBarPiece. A ring's
    // filler covers the whole track; a straight one is inset by 2, which leaves 14 of a height of
    // 18.
    const bool isRing = track.Get<Image>()->GetSprite() == "kit/dial";
    return AddBarPiece(track, std::move(name), kind, color, box::Fill(isRing ? 0 : BarRim));
}

} // namespace

Image& AddIcon(Object& parent, std::string_view sprite, const IconSpec& spec) {
    Image& icon = AddImage(parent, spec.Name, sprite, spec.Color, spec.Box);
    icon.SetKeepsAspect(true);
    return icon;
}

Image& AddImage(Object& parent, std::string name, std::string_view sprite, Color color, const Box& box) {
    Image& image = AddBox(parent, std::move(name), box).Add<Image>(sprite, color);
    image.SetBlocksInput(false);
    return image;
}

Text& AddPrice(Object& parent, std::string_view amount, const PriceSpec& spec) {
    // Gap and icon scale with the text: a size of 28 gives a gap of 7.84 and an icon of 33.6.
    Object& row = AddRow(parent, {.Name = spec.Name, .Box = spec.Box, .Gap = spec.Size * 0.28f});
    if (!spec.Icon.empty()) AddIcon(row, spec.Icon, {.Box = box::Sized(spec.Size * 1.2f), .Color = spec.Color});
    return AddValue(row, amount, {.Name = "Amount", .Size = spec.Size, .Color = spec.Color});
}

Text& AddStatRow(Object& parent, std::string_view key, std::string_view icon) {
    Object& row = AddRow(parent);
    if (!icon.empty()) AddIcon(row, icon, {.Box = box::Sized(30), .Color = theme::Muted});
    // The label takes the spare width, which pushes the value to the right end of the row.
    AddLabel(row, key, {.Box = box::Grow(), .Align = anchor::Left});
    return AddValue(row, "", {.Name = "Value", .Align = anchor::Right});
}

Image& AddBar(Object& parent, const BarSpec& spec) {
    Object& track = AddBarPiece(parent, spec.Name, spec.Kind, theme::Well, spec.Box).Owner();
    Image& filler = AddFiller(track, "Filler", spec.Kind, spec.Color);
    filler.SetFill(spec.Fill);
    return filler;
}

Image& AddTrail(Image& filler, Color color) {
    // The filler has to come from AddBar, since its parent is taken to be the track.
    Image& trail = AddFiller(*filler.Owner().Parent(), "Trail", filler.GetFillKind(), color);
    // Starts level with the filler, so the trail shows once the caller moves one of the two.
    trail.SetFill(filler.Fill());
    // Taking the filler's place puts the trail before it: the filler at 0 moves to 1 and is drawn
    // over the trail.
    trail.Owner().SetSiblingIndex(filler.Owner().SiblingIndex());
    return trail;
}

Text& AddBadge(Object& parent, std::string_view text, Color color) {
    Object& tag = AddRow(
        parent, {.Name = "Badge", .Box = box::At(anchor::TopRight, {6, 8}, {Auto, 28}), .Padding = Insets(10, 0)});
    // The pill is added to the row itself, so it grows with the text. It bypasses AddImage and
    // must turn touch blocking off by hand.
    tag.Add<Image>("kit/pill", color).SetBlocksInput(false);
    // Light ink goes with exactly theme::Bad; any other colour gets the ink meant for the accent.
    return AddValue(tag, text, {.Size = theme::SmallSize, .Color = color == theme::Bad ? theme::Ink : theme::OnAccent});
}

} // namespace sequora::kit
