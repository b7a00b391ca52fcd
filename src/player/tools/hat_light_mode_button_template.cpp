#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/render/light.h"
#include "player/tools/hat_light_mode_button.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Beside the pause button in the upper left, clear of the pads, the panels and the second shot button.
constexpr Vec2 Centre{kit::theme::Margin + 42 + 100, -kit::theme::Margin - 42};

} // namespace

HatLightModeButton& HatLightModeButton::Build(Object& object, Light& lamp) {
    using namespace kit;
    MakeScreen(object, Order::Hud);
    HatLightModeButton& hat = object.Add<HatLightModeButton>();
    hat._panelGroup = AddGroup(object, "HatLight", box::Around(anchor::TopLeft, Centre, Vec2(theme::ThumbSize)));
    hat._button = AddButton(hat._panelGroup->Owner(), "HatLightButton",
                            {.Icon = "tools/hat_light", .Look = Look::Round, .Box = box::Fill()});
    hat._buttonImage = IconOf(*hat._button);
    hat._buttonImage->SetColor(theme::Accent);
    // On a plate of its own, as wide as the word, which reads over whatever lies behind it.
    Object& plate = AddChip(
        hat._panelGroup->Owner(),
        {.Name = "OnOffPlate", .Box = box::Around(anchor::Bottom, {0, -18}, {Auto, 28}), .Padding = Insets(10, 0)});
    hat._onOffText = AddHeading(plate, "", {.Name = "OnOffText", .Size = 20});
    hat._lamp = lamp;
    hat._lampIntensity = lamp.Intensity();
    return hat;
}

} // namespace sequora
