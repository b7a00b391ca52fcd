/*
 * Builds the health panel as a HUD screen: a group holding one row with a health icon, a bar that
 * takes the remaining width and an armour icon. The group, bar and armour icon are kept in the
 * panel's handles, which its event handlers use.
 */
#include "engine/canvas/group.h"
#include "player/health/player_health_panel.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Just above the tool row.
constexpr Vec2 PanelOffset{0, 132};
constexpr Vec2 PanelSize{300, 34};

} // namespace

PlayerHealthPanel& PlayerHealthPanel::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud);
    auto& panel = object.Add<PlayerHealthPanel>();
    panel._panelGroup = AddGroup(object, "HealthPanel", box::At(anchor::Bottom, PanelOffset, PanelSize));
    panel._panelGroup->SetTakesInput(false);
    Object& row = AddRow(panel._panelGroup->Owner(), {.Name = "Health", .Box = box::Fill(), .Gap = 10});
    AddIcon(row, "tools/health", {.Name = "HealthIcon", .Box = box::Sized(30), .Color = theme::Bad});
    panel._filler = AddBar(row, {.Name = "HealthBar", .Box = box::Grow(), .Color = theme::Bad});
    panel._armorEffect =
        AddIcon(row, "tools/armor", {.Name = "ArmorIcon", .Box = box::Sized(28), .Color = theme::Ink}).Owner();
    // Stays hidden until the panel hears of an armour purchase or loads a save that has one.
    panel._armorEffect->SetActive(false);
    return panel;
}

} // namespace sequora
