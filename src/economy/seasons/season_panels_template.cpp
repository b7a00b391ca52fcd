/*
 * Builds the widget trees of the tally and the prize window and hands their parts to the
 * behaviours as handles. Each Build adds the behaviour, sets its season, then fills in the handles
 * that its Start and event methods read. Texts that depend on settings, progress or language are
 * filled by the behaviours at run time.
 */
#include "economy/seasons/season_panels.h"
#include "monetization/rewarded_button_panel.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// Under the level panel, clear of the save note.
constexpr float CounterTop = 104;
constexpr Vec2 CounterSize{300, 60};

// A season other than Halloween gets the Christmas look, here and in ColourOf.
std::string_view IconOf(SeasonTypes season) {
    return season == SeasonTypes::Halloween ? "season/pumpkin" : "season/bauble";
}

Color ColourOf(SeasonTypes season) {
    return season == SeasonTypes::Halloween ? Color::Hex(0xF08A24) : Color::Hex(0xE0544A);
}

// Returns the card's amount text, left empty for SeasonPrizeWindow::Refresh to fill.
Text& AddPrize(Object& parent, std::string name, std::string_view icon, Color colour) {
    using namespace kit;
    Object& card = AddCard(parent, {.Name = name, .Box = box::Sized(150, 150), .Gap = 6});
    AddIcon(card, icon, {.Box = box::Sized(72), .Color = colour});
    return AddValue(card, "", {.Name = name + "Text", .Size = 34, .Color = colour, .Face = Typeface::Heading});
}

} // namespace

SeasonCounterPanel& SeasonCounterPanel::Build(Object& object, SeasonTypes season) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 20);
    SeasonCounterPanel& panel = object.Add<SeasonCounterPanel>();
    panel._season = season;
    // Anchored at the top, so the negative offset moves it down.
    Group& group = AddGroup(object, "SeasonCounter", box::At(anchor::Top, {0, -CounterTop}, CounterSize));
    // The tally only informs, so it must not catch presses meant for what lies beneath.
    group.SetTakesInput(false);
    panel._panelGroup = group;
    Object& chip = AddChip(group.Owner(), {.Name = "SeasonCounterPlate", .Box = box::Fill(), .Gap = 10, .IsRow = true});
    AddIcon(chip, IconOf(season), {.Box = box::Sized(40), .Color = ColourOf(season)});
    // The bar takes what the row has left: of 300 wide, the icon's 40, the amount's 72 and two
    // gaps of 10 leave at most 168.
    panel._filler =
        AddBar(chip, {.Name = "SeasonCounterFill", .Box = box::Grow(), .Color = ColourOf(season), .Fill = 0});
    panel._amount = AddValue(chip, "",
                             {.Name = "SeasonCounterAmount",
                              .Box = box::Sized(72, Auto),
                              .Size = theme::BodySize,
                              .Face = Typeface::Heading});
    return panel;
}

SeasonPrizeWindow& SeasonPrizeWindow::Build(Object& object, SeasonTypes season) {
    using namespace kit;
    MakeScreen(object, Order::Popups, 30);
    SeasonPrizeWindow& window = object.Add<SeasonPrizeWindow>();
    window._season = season;
    const WindowParts parts =
        AddWindow(object, "SeasonPrizeWindow", {.Icon = std::string(IconOf(season)), .Size = {620, Auto}});
    window._panelGroup = parts.Group;
    window._headerText = parts.Title;
    window._descText =
        AddLabel(parts.Body, "", {.Name = "SeasonPrizeDesc", .Box = box::Sized(560, Auto), .Color = theme::Muted});
    // Three cards of 150 and two gaps of 16 take 482, within the window's 620.
    Object& prizes = AddRow(parts.Body, {.Name = "Prizes", .Gap = 16, .Stretches = false});
    window._rewardMoneyText = AddPrize(prizes, "PrizeMoney", "kit/money", theme::Money);
    window._rewardSprayText = AddPrize(prizes, "PrizeSpray", "economy/spray", theme::Info);
    window._rewardSyringeText = AddPrize(prizes, "PrizeSyringe", "economy/syringe", theme::Info);
    Button& claim = AddButton(parts.Body, "SeasonPrizeClaim",
                              {.Look = Look::Primary, .Box = box::Sized(320, theme::ButtonHeight), .Key = Key::Enter});
    window._claimButton = claim;
    window._claimButtonText = CaptionOf(claim);
    window._x2Reward = RewardedButtonPanel::Build(parts.Body, "SeasonPrizeX2",
                                                  season == SeasonTypes::Halloween ? RewardedPlacementTypes::Halloween
                                                                                   : RewardedPlacementTypes::Christmas);
    // Hidden from the start, in step with _isShown being false, until the hunt is complete.
    parts.Group.SetShown(false);
    return window;
}

} // namespace sequora
