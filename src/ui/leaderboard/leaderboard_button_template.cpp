/*
 * Builds the trophy button with a tip beneath it, all under one group, and hands the parts to the
 * component on that group's object. The view is returned hidden and waits for
 * UpdateLeaderboardScore.
 */
#include "ui/leaderboard/leaderboard_button.h"

#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

LeaderboardButton& LeaderboardButton::Build(Object& parent, const Box& box) {
    Group& group = kit::AddGroup(parent, "LeaderboardPanel", box);
    Object& column =
        kit::AddColumn(group.Owner(), {.Name = "Column", .Box = box::Fill(), .Gap = 4, .Align = anchor::Top});
    // Button, gap and tip take 64 + 4 + 30 = 98 units of height.
    Button& button =
        kit::AddButton(column, "LeaderboardButton",
                       {.Label = "LeaderBoard_UI_Button", .Icon = "leaderboard/trophy", .Box = box::Sized(Auto, 64)});
    Text& tip = kit::AddLabel(column, "LeaderBoard_UI_Button_Tip",
                              {.Name = "LeaderboardTip",
                               .Box = box::Sized(Auto, 30),
                               .Size = kit::theme::SmallSize,
                               .Color = kit::theme::Muted});
    LeaderboardButton& view = group.Owner().Add<LeaderboardButton>();
    view._panelGroup = group;
    view._button = button;
    view._buttonText = kit::CaptionOf(button);
    view._buttonTipText = tip;
    // Show looks both texts up again by these keys, so they must match the ones given to the
    // labels above.
    view._buttonTextCode = "LeaderBoard_UI_Button";
    view._buttonTipTextCode = "LeaderBoard_UI_Button_Tip";
    view.Hide();
    return view;
}

} // namespace sequora
