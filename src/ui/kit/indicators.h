#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/kit/theme.h"

/// What shows a thing or an amount. None of it catches touches.
namespace sequora::kit {

struct IconSpec {
    std::string Name = "Icon";
    engine::Box Box = engine::box::Sized(40);
    engine::Color Color = theme::Ink;
};
/// A sprite that keeps its proportions.
engine::Image& AddIcon(engine::Object& parent, std::string_view sprite, const IconSpec& spec = {});
/// A sprite stretched over the box; with no sprite, a plain colour.
engine::Image& AddImage(engine::Object& parent, std::string name, std::string_view sprite, engine::Color color,
                        const engine::Box& box = {});

struct PriceSpec {
    std::string Name = "Price";
    engine::Box Box;
    std::string Icon = "kit/money";
    float Size = 28;
    engine::Color Color = theme::Money;
};
/// An icon and an amount. Returns the amount, whose parent is the whole.
engine::Text& AddPrice(engine::Object& parent, std::string_view amount, const PriceSpec& spec = {});

/// A line of a table: an optional icon and a label on the left, a value on the right. Returns the value.
engine::Text& AddStatRow(engine::Object& parent, std::string_view key, std::string_view icon = {});

struct BarSpec {
    std::string Name = "Bar";
    engine::Box Box = engine::box::Sized(engine::Auto, 18);
    engine::Color Color = theme::Accent;
    float Fill = 1;
    engine::FillKind Kind = engine::FillKind::FromLeft;
};
/// A track and its filler. Returns the filler, whose parent is the track. The radial kinds make a ring.
engine::Image& AddBar(engine::Object& parent, const BarSpec& spec = {});
/// A second filler behind a bar's own, to trail it.
engine::Image& AddTrail(engine::Image& filler, engine::Color color);

/// A small tag on the upper right corner of a button or card. Returns its text, whose parent is the tag.
engine::Text& AddBadge(engine::Object& parent, std::string_view text, engine::Color color = theme::Bad);

} // namespace sequora::kit
