/*
 * Builds the board's sign on a turned child of the given object and gives its texts to the
 * component. The texts are filled later: header and info in Start, the rank in UpdateRank.
 */
#include "ui/leaderboard/leaderboard_rank_table.h"

#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

LeaderboardRankTable& LeaderboardRankTable::Build(Object& object) {
    LeaderboardRankTable& table = object.Add<LeaderboardRankTable>();
    // The canvas is read from its -Z side, so it turns to look out of the board.
    Object& container = object.AddChild("RankBoard", {0, 0, 0.01f}, {0, 180, 0});
    // The canvas is 1.5 x 300 = 450 units wide and 270 high, so the texts, 420 wide, leave 30
    // across.
    Object& column =
        kit::AddWorldSign(container, "Board", {.Metres = {1.5f, 0.9f}, .UnitsPerMetre = 300, .HasPlate = true});
    kit::AddIcon(column, "leaderboard/trophy", {.Box = box::Sized(70), .Color = kit::theme::Accent});
    table._header = kit::AddHeading(column, "", {.Name = "Header", .Box = box::Sized(420, 54), .Size = 40});
    table._rank = kit::AddValue(column, "",
                                {.Name = "Rank", .Box = box::Sized(420, 84), .Size = 76, .Color = kit::theme::Accent});
    table._info = kit::AddLabel(
        column, "",
        {.Name = "Info", .Box = box::Sized(420, 50), .Size = kit::theme::SmallSize, .Color = kit::theme::Muted});
    // The component sits on the parent object, so hiding this child does not switch off the
    // component.
    table._container = container;
    container.SetActive(false);
    return table;
}

} // namespace sequora
