/*
 * Builds the widgets of the daily rewards' window and stores handles to them in the members that
 * the window's logic drives. Texts and icons that depend on a reward start without content, which
 * Initialize, Open and ShowInfo supply. The panel and the info box both start hidden, until Open
 * and ShowInfo fade them in.
 */
#include "economy/daily/daily_reward_window.h"

#include "engine/core/format.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// The most days that one window shows.
constexpr int CellCount = 7;
// Seven cells with gaps of 12 take 7 * 132 + 6 * 12 = 996, which fits the window's width of 1080.
// A change to the count, the width or the gap has to keep to that.
constexpr Vec2 CellSize{132, 168};

} // namespace

DailyRewardCell& DailyRewardCell::Build(Object& parent, int number) {
    using namespace kit;
    Object& box = AddBox(parent, Format("Day{0}", number), box::Sized(CellSize.x, CellSize.y));
    DailyRewardCell& cell = box.Add<DailyRewardCell>();
    cell._presentColor = Color::Hex(0x4A3F1E);
    // The visible parts hang below this background and not directly on the box, so Initialize can
    // enlarge them together while the box keeps its size in the row.
    Image& background = AddImage(box, "Background", "kit/plate", theme::Card, box::Fill());
    cell._background = background;
    cell._button = MakeButton(background.Owner());
    cell._outline = AddImage(background.Owner(), "Outline", "kit/outline", theme::Accent, box::Fill());
    cell._day = AddValue(background.Owner(), "",
                         {.Name = "DayNumber",
                          .Box = box::Around(anchor::Top, {0, -20}, {120, 30}),
                          .Size = 22,
                          .Color = theme::Muted,
                          .Face = Typeface::Heading});
    cell._icon =
        AddIcon(background.Owner(), "",
                {.Name = "RewardIcon", .Box = box::Around(anchor::Center, {0, 2}, Vec2(64)), .Color = theme::Ink});
    cell._amount = AddValue(
        background.Owner(), "",
        {.Name = "Amount", .Box = box::Around(anchor::Bottom, {0, 24}, {120, 30}), .Size = 24, .Color = theme::Money});
    // The dark plate is the parent of the check mark, so Initialize shows or hides both with one
    // switch.
    Object& claimed =
        AddImage(background.Owner(), "Claimed", "kit/plate", Color::Hex(0x07090A, 0.7f), box::Fill()).Owner();
    AddIcon(claimed, "kit/check", {.Box = box::Around(anchor::Center, {}, Vec2(56)), .Color = theme::Good});
    cell._claimed = claimed;
    return cell;
}

DailyRewardWindow& DailyRewardWindow::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Popups, 30);
    DailyRewardWindow& window = object.Add<DailyRewardWindow>();
    const WindowParts parts = AddWindow(object, "DailyRewardWindow",
                                        {.Title = "DailyReward_Header", .Icon = "kit/gift", .Size = {1080, Auto}});
    window._panelGroup = parts.Group;
    // The row is 168 * 1.12 = 188.16 high, which leaves room for today's cell at 1.1 times its
    // size, 184.8.
    Object& days = AddRow(parts.Body,
                          {.Name = "Days", .Box = box::Sized(Auto, CellSize.y * 1.12f), .Gap = 12, .Stretches = false});
    // Cells are added in day order, since the window uses a cell's index as its day.
    for (int number = 0; number < CellCount; ++number) window._cells.push_back(DailyRewardCell::Build(days, number));

    AddDivider(parts.Body);
    Object& today = AddRow(parts.Body, {.Name = "Today", .Box = box::Sized(Auto, 80), .Gap = 16, .Stretches = false});
    AddHeading(today, "DailyReward_YouGet", {.Name = "YouGet", .Color = theme::Muted});
    window._currentIcon = AddIcon(today, "", {.Name = "CurrentIcon", .Box = box::Sized(60), .Color = theme::Accent});
    window._currentName = AddValue(today, "", {.Name = "CurrentName", .Size = 36, .Face = Typeface::Heading});
    window._claimButton = AddButton(parts.Body, "DailyRewardClaim",
                                    {.Label = "DailyReward_Get",
                                     .Look = Look::Primary,
                                     .Box = box::Sized(320, theme::ButtonHeight),
                                     .Key = Key::Enter});

    // Anchored to the centre of the frame, so ShowInfo can move it freely and measure its lower
    // limit from the middle.
    Group& info = AddGroup(parts.Frame, "DailyRewardInfo", box::Around(anchor::Center, {}, {300, 110}));
    Object& plate = AddPanel(info.Owner(), {.Box = box::Fill()});
    window._infoText = AddLabel(plate, "", {.Name = "InfoText", .Box = box::Fill(), .Size = 19});
    info.SetAlpha(0);
    // ShowInfo changes only the alpha, so the box takes no input even while it is visible and does
    // not block the cells under it.
    info.SetTakesInput(false);
    window._infoGroup = info;
    parts.Group.SetShown(false);
    return window;
}

} // namespace sequora
