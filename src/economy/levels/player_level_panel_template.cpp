/*
 * Builds the level display as one chip: a round badge with the current level, and beside it a box
 * shared by the experience bar and the level-up button. The widgets are stored in the panel's
 * handles, through which its event handlers later change them. The panel starts hidden, with the
 * bar chosen and the button inactive.
 */
#include "economy/levels/player_level_panel.h"

#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

// Along the top edge, in the middle: the money counters and the pause button keep to the corners.
PlayerLevelPanel& PlayerLevelPanel::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud);
    PlayerLevelPanel& panel = object.Add<PlayerLevelPanel>();
    Group& group = AddGroup(object, "PlayerLevel", box::Around(anchor::Top, {0, -44}, {360, 64}));
    panel._panelGroup = group;
    Object& chip = AddChip(group.Owner(), {.Name = "LevelChip", .Box = box::Fill(), .Gap = 10});

    Object& badge = AddBox(chip, "LevelBadge", box::Sized(52));
    AddImage(badge, "Disc", "kit/disc", theme::Accent, box::Fill());
    // The "1" here and the "2" of the next level match what OnUpdateLevel writes for a stored
    // level of 0.
    panel._currentLevelText = AddValue(
        badge, "1",
        {.Name = "CurrentLevel", .Box = box::Fill(), .Size = 28, .Color = theme::OnAccent, .Face = Typeface::Heading});

    // The bar and the button both fill this box and would lie over each other if both were active.
    // OnLevelUp and OnAddSkillPoint swap them.
    Object& middle = AddBox(chip, "Middle", box::Grow());
    Object& bar = AddColumn(middle, {.Name = "ExpBar", .Box = box::Fill(), .Gap = 2});
    panel._fillerPanel = bar;
    Object& labels = AddRow(bar, {.Gap = 6, .Stretches = false});
    panel._nextLevelText = AddValue(labels, "", {.Name = "NextLevelLabel", .Size = 18, .Color = theme::Muted});
    panel._nextLevelNumberText =
        AddValue(labels, "2", {.Name = "NextLevel", .Size = 20, .Color = theme::Ink, .Face = Typeface::Heading});
    Image& fast = AddBar(bar, {.Name = "ExpFill", .Box = box::Sized(Auto, 14), .Color = theme::Accent, .Fill = 0});
    panel._fillerFast = fast;
    panel._fillerSlow = AddTrail(fast, theme::Ink.WithAlpha(0.55f));
    // Starts empty like the fast fill, so no trail shows before the first experience event.
    panel._fillerSlow->SetFill(0);
    // The bar's background is the Image on the parent of the fast fill. A change to how AddBar
    // nests its objects would break this lookup.
    panel._fillerPanelBg = *fast.Owner().Parent()->Get<Image>();

    Button& levelUp =
        AddButton(middle, "LevelUpButton", {.Icon = "kit/gift", .Look = Look::Primary, .Box = box::Fill()});
    panel._levelUpButton = levelUp;
    panel._levelUpButtonText = CaptionOf(levelUp);
    levelUp.Owner().SetActive(false);
    group.SetShown(false);
    return panel;
}

} // namespace sequora
