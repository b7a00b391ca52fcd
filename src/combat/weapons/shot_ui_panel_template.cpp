#include "combat/weapons/shot_ui_panel.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Where the shot buttons stand: the main one under the right thumb, beside the interaction button; a second
/// above the movement pad, for a left thumb.
struct ShotButtonPlace {
    Vec2 Anchor;
    Vec2 Centre;
    float Size;
};
const ShotButtonPlace Places[] = {
    {anchor::BottomRight, {-385, 300}, 128},
    {anchor::BottomLeft, {130, 450}, 96},
};

} // namespace

ShotUIPanel& ShotUIPanel::Build(Object& object, Joystick* lookPad) {
    kit::MakeScreen(object, kit::Order::Hud);
    Group& panel = kit::AddGroup(object, "ShotButtons", box::Fill());
    std::vector<Handle<Object>> buttons;
    std::vector<Handle<Image>> images;
    auto& shotPanel = object.Add<ShotUIPanel>();
    for (int number = 0; number < static_cast<int>(std::size(Places)); ++number) {
        const ShotButtonPlace& place = Places[number];
        Button& button = kit::AddButton(panel.Owner(), "ShotButton" + std::to_string(number),
                                        {.Icon = "combat/shot_press",
                                         .Look = kit::Look::Round,
                                         .Box = box::Around(place.Anchor, place.Centre, Vec2(place.Size))});
        if (number == 0) kit::BindKey(button.Owner(), Key::F);
        // The button keeps only its look: its finger is the shot button's, and the look pad's.
        button.Owner().Add<ShotButton>(shotPanel, number, lookPad);
        buttons.emplace_back(button.Owner());
        images.emplace_back(kit::IconOf(button));
    }
    shotPanel._panelGroup = panel;
    shotPanel._shotButtons = std::move(buttons);
    shotPanel._shotButtonsImages = std::move(images);
    return shotPanel;
}

} // namespace sequora
