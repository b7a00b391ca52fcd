#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "player/tools/quick_weapon_button.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Where the main shot button appears once the weapon is in hand, so that the same thumb goes on to shoot.
constexpr Vec2 Centre{-385, 300};
constexpr float Size = 128;

} // namespace

QuickWeaponButton& QuickWeaponButton::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 6);
    QuickWeaponButton& quick = object.Add<QuickWeaponButton>();
    quick._panelGroup = AddGroup(object, "QuickWeapon", box::Around(anchor::BottomRight, Centre, Vec2(Size)));
    quick._button = AddButton(quick._panelGroup->Owner(), "QuickWeaponButton",
                              {.Label = "Inventory_QuickWeapon",
                               .Icon = "tools/weapon",
                               .Look = Look::Primary,
                               .Box = box::Fill(),
                               .IsStacked = true});
    return quick;
}

} // namespace sequora
