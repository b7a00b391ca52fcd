/*
 * Builds the leaderboard window on its own screen canvas: a title, a tip, a scrolling list of rows
 * and the player's line. Every row is made here, empty, and its handles are stored in order, so
 * that Initialize only has to write texts and switch objects. The window is returned hidden and
 * stays so until scores arrive.
 */
#include "ui/leaderboard/leaderboard_button.h"
#include "ui/leaderboard/leaderboard_window.h"

#include "engine/core/format.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

// Cards and their cells share this height.
constexpr float RowHeight = 40;
constexpr float RankWidth = 64;
constexpr float ScoreWidth = 130;

} // namespace

LeaderboardWindow& LeaderboardWindow::Build(Object& object) {
    // Above the pause menu, from which it is opened.
    kit::MakeScreen(object, kit::Order::Pause, 10);
    LeaderboardWindow& window = object.Add<LeaderboardWindow>();
    const kit::WindowParts parts = kit::AddWindow(object, "LeaderboardWindow",
                                                  {.Title = "LeaderBoard_UI_Header",
                                                   .Icon = "leaderboard/trophy",
                                                   .CloseButton = "CloseLeaderboard",
                                                   .Size = {720, Auto}});
    window._panelGroup = parts.Group;
    window._header = parts.Title;
    // The pointer is null for a window without a close button, so this relies on CloseButton being
    // named above.
    window._closeButton = *parts.Close;
    window._headerDesc = kit::AddLabel(
        parts.Body, "LeaderBoard_UI_Header_Tip",
        {.Name = "HeaderTip", .Box = box::Sized(Auto, 34), .Size = kit::theme::SmallSize, .Color = kit::theme::Muted});

    // Twenty rows need 20 x 40 + 19 x 4 = 876 units, so the list scrolls; 390 shows just under
    // nine of them.
    Object& list = kit::AddScrollList(parts.Body, "LeaderboardRows", {.Box = box::Sized(Auto, 390), .Gap = 4});
    // The count is the button's own, so a page that passes its check fits the table exactly.
    for (int index = 0; index < LeaderboardButton::Rows; ++index) {
        Object& card = kit::AddCard(list, {.Name = Format("Row{0}", index + 1),
                                           .Box = box::Sized(Auto, RowHeight),
                                           .Gap = kit::theme::Gap,
                                           .Padding = Insets(16, 0),
                                           .IsRow = true});
        Row row;
        row.Panel = card;
        row.PlayerGlow = kit::AddImage(card, "PlayerGlow", "kit/outline", kit::theme::Accent, box::Fill());
        // Initialize lights it on the player's row alone.
        row.PlayerGlow->Owner().SetActive(false);
        row.Rank = kit::AddValue(card, "",
                                 {.Name = "Rank",
                                  .Box = box::Sized(RankWidth, RowHeight),
                                  .Color = kit::theme::Accent,
                                  .Align = anchor::Left});
        // The name grows into the width that the fixed rank and score cells leave, which keeps
        // those columns aligned from row to row.
        row.Nickname = kit::AddValue(
            card, "", {.Name = "Nickname", .Box = {.Size = {Auto, RowHeight}, .Grow = 1}, .Align = anchor::Left});
        row.Score = kit::AddValue(card, "",
                                  {.Name = "Score", .Box = box::Sized(ScoreWidth, RowHeight), .Align = anchor::Right});
        // The index here is the place less one, which Initialize relies on when it looks for the
        // player's row.
        window._rows.push_back(row);
    }
    window._playerInfo =
        kit::AddLabel(parts.Body, "", {.Name = "PlayerInfo", .Box = box::Sized(Auto, 70), .Color = kit::theme::Accent});

    // AddWindow returns its group shown, so both alpha and input are cleared; alpha alone would
    // leave an unseen window taking touches.
    parts.Group.SetAlpha(0);
    parts.Group.SetTakesInput(false);
    return window;
}

} // namespace sequora
