/*
 * Lays out the level-up window, a single skill card and the skills window, and fills each
 * component's handles with the widgets that its other methods work on. Each builder adds the
 * component first, then hangs the widgets and stores them as they are made. SkillsWindow::Build
 * calls SkillPanel::Build for its cards. Both windows come back hidden and wait for their own code
 * to show them.
 */
#include "economy/levels/level_up_window.h"

#include "engine/core/format.h"
#include "monetization/rewarded_button_panel.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

LevelUpWindow& LevelUpWindow::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Popups, 10);
    LevelUpWindow& window = object.Add<LevelUpWindow>();
    const WindowParts parts =
        AddWindow(object, "LevelUpWindow", {.Title = "LevelUp_Header", .Icon = "kit/star", .Size = {560, Auto}});
    window._panelGroup = parts.Group;
    window._levelUpText =
        AddHeading(parts.Body, "", {.Name = "LevelUpText", .Size = theme::TitleSize, .Color = theme::Accent});
    AddLabel(parts.Body, "LevelUp_RewardHeader", {.Color = theme::Muted});
    Object& reward = AddRow(parts.Body, {.Name = "Reward", .Box = box::Sized(Auto, 96), .Gap = 16, .Stretches = false});
    // Starts with the money look, which fits the default reward type, SoftCurrency. The handles to
    // the icon and the amount let both change for another kind of reward.
    window._rewardIcon =
        AddIcon(reward, "kit/money", {.Name = "RewardIcon", .Box = box::Sized(84), .Color = theme::Money});
    window._rewardText =
        AddValue(reward, "", {.Name = "RewardText", .Size = 56, .Color = theme::Money, .Face = Typeface::Heading});
    AddLabel(parts.Body, "LevelUp_SkillPoint",
             {.Name = "SkillPointText", .Size = theme::SmallSize, .Color = theme::Info});
    Button& claim = AddButton(parts.Body, "LevelUpClaim",
                              {.Look = Look::Primary, .Box = box::Sized(320, theme::ButtonHeight), .Key = Key::Enter});
    window._claimButton = claim;
    // The button gets no Label here, unlike the one in the skills window, so its caption is kept
    // for a text that is set after the build.
    window._claimButtonText = CaptionOf(claim);
    // No placement of its own: the reward is mostly money.
    window._x2Reward = RewardedButtonPanel::Build(parts.Body, "LevelUpX2", RewardedPlacementTypes::FreeMoney);
    // Hides the group of the window's parts, not the object that carries the component. This
    // agrees with _isShown, which starts as false.
    parts.Group.SetShown(false);
    return window;
}

SkillPanel& SkillPanel::Build(Object& parent, int number) {
    using namespace kit;
    // The number only goes into the object's name, so number 2 gives "Skill2". Which skill the
    // card stands for is told later through Initialize.
    Object& card =
        AddCard(parent, {.Name = Format("Skill{0}", number), .Box = box::Sized(Auto, 84), .Gap = 12, .IsRow = true});
    SkillPanel& panel = card.Add<SkillPanel>();
    // The column grows into the width that the two 60-wide buttons leave, so it must be added
    // before them to stand on their left.
    Object& text = AddColumn(card, {.Box = box::Grow(), .Gap = 4});
    panel._skillName = AddHeading(text, "", {.Name = "SkillName", .Size = 26, .Align = anchor::Left});
    panel._filler = AddBar(text, {.Name = "SkillFill", .Box = box::Sized(Auto, 14), .Color = theme::Accent, .Fill = 0});
    panel._skillDescription =
        AddLabel(text, "", {.Name = "SkillDescription", .Size = 16, .Color = theme::Muted, .Align = anchor::Left});
    panel._minusButton =
        AddButton(card, "SkillMinus", {.Icon = "kit/minus", .Look = Look::Secondary, .Box = box::Sized(60)});
    panel._plusButton =
        AddButton(card, "SkillPlus", {.Icon = "kit/plus", .Look = Look::Primary, .Box = box::Sized(60)});
    return panel;
}

SkillsWindow& SkillsWindow::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Popups, 20);
    SkillsWindow& window = object.Add<SkillsWindow>();
    const WindowParts parts =
        AddWindow(object, "SkillsWindow", {.Title = "Skill_Window_Header", .Icon = "kit/upgrade", .Size = {640, Auto}});
    window._panelGroup = parts.Group;
    window._freePointsText = AddValue(parts.Body, "", {.Name = "FreePoints", .Size = 26, .Color = theme::Info});
    // The cards are pushed in the order of their numbers, so the card at index n is the one named
    // "Skill" plus n. PlayerLevelSettings::Check holds the skills list to the same count, so
    // GetSkillType accepts each of these numbers.
    for (int number = 0; number < GlobalConstants::SkillsAmount; ++number)
        window._skillPanels.push_back(SkillPanel::Build(parts.Body, number));
    window._claimButton = AddButton(
        parts.Body, "SkillsApply",
        {.Label = "Skill_Window_ApplyButton", .Look = Look::Primary, .Box = box::Sized(320, theme::ButtonHeight)});
    parts.Group.SetShown(false);
    return window;
}

} // namespace sequora
