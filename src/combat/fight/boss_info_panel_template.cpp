/*
 * Builds the panel's objects and hands their handles to the component that drives them. A group on
 * the HUD screen holds a plate, and the plate holds the name and two bar rows made by one helper.
 * The group starts transparent, and the component raises its alpha later, when a fight's events
 * ask for it.
 */
#include "combat/fight/boss_info_panel.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Below the level's plate at the top of the screen.
constexpr Vec2 PanelOffset{0, -92};
constexpr Vec2 PanelSize{520, 124};
constexpr Color Trail = Color::Hex(0xF4E6C8);
constexpr Color ArmorColor = Color::Hex(0x8FA7B8);

/// A bar with its icon, its filler and the trail behind it. Returns the row that holds them.
Object& AddOpponentBar(Object& parent, std::string name, std::string_view icon, Color color, Handle<Image>& filler,
                       Handle<Image>& trail) {
    using namespace kit;
    Object& row = AddRow(parent, {.Name = name, .Box = box::Sized(Auto, 22), .Gap = 10});
    AddIcon(row, icon, {.Name = name + "Icon", .Box = box::Sized(22), .Color = color});
    Image& bar = AddBar(row, {.Name = name + "Bar", .Box = box::Grow(), .Color = color});
    // The handles are written into the caller's own members, while the returned row becomes the
    // container, so that hiding it hides icon, bar and trail together.
    filler = bar;
    trail = AddTrail(bar, Trail);
    return row;
}

} // namespace

BossInfoPanel& BossInfoPanel::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud);
    BossInfoPanel& panel = object.Add<BossInfoPanel>();
    panel._panelGroup = AddGroup(object, "BossInfoPanel", box::At(anchor::Top, PanelOffset, PanelSize));
    // The panel is for display alone and must not catch input meant for the game beneath it.
    panel._panelGroup->SetTakesInput(false);
    Object& plate = AddPanel(panel._panelGroup->Owner(), {.Name = "BossInfoPlate", .Box = box::Fill(), .Gap = 6});
    panel._name = AddHeading(plate, "", {.Name = "BossName"});
    panel._healthBarContainer = AddOpponentBar(plate, "BossHealth", "fight/health", theme::Bad, panel._healthBarFiller,
                                               panel._healthBarSmoothFiller);
    panel._armorBarContainer = AddOpponentBar(plate, "BossArmor", "fight/armor", ArmorColor, panel._armorBarFiller,
                                              panel._armorBarSmoothFiller);
    // Alpha 0 is the hidden state that IsShownNow tests for.
    panel._panelGroup->SetAlpha(0);
    return panel;
}

} // namespace sequora
