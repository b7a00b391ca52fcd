#include "engine/canvas/layout.h"
#include "studio_module/tooltips/tooltip.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora::studio::tooltips {
namespace {

// Light on the dark panels, so that it reads as something that has just appeared.
constexpr Color Plate = Color::Hex(0xEEECE2);
constexpr Color Ink = Color::Hex(0x1B1A12);
constexpr Vec2 TipSize{24, 12};

} // namespace

Tooltip& Tooltip::Build(Object& object, const Settings& settings) {
    Rect::Of(object).SetBox(box::At(anchor::Center));
    object.Add<Image>("kit/plate", Plate).SetBlocksInput(false);
    object.Add<Layout>(LayoutOptions{.Kind = Flow::Row});

    // The tip hangs from the plate's edge at the pivot, pointing away from it.
    Image& tipImage = kit::AddImage(object, "Tip", "studio/tip", Plate,
                                    Box{anchor::Bottom, anchor::Bottom, anchor::Top, {}, TipSize, 0, true});
    Text& text = kit::AddLabel(object, "",
                               {.Name = "TooltipText",
                                .Size = settings.textSize,
                                .Color = Ink,
                                .Align = anchor::Center,
                                .Face = Typeface::Bold});

    Tooltip& tooltip = object.Add<Tooltip>();
    tooltip.textObject = text;
    tooltip.tip = Rect::Of(tipImage.Owner());
    tooltip.defaultSettings = settings;
    return tooltip;
}

} // namespace sequora::studio::tooltips
