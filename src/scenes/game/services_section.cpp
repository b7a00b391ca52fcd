/*
 * Fills the Services section with an in-app update component, a notificator, the leaderboard
 * window and a rank table; the table stands at a level anchor, so the level must already be built.
 */
#include "scenes/game/sections.h"
#include "services/in_app_update.h"
#include "services/notificator.h"
#include "ui/leaderboard/leaderboard_rank_table.h"
#include "ui/leaderboard/leaderboard_window.h"

namespace sequora {

void BuildServicesSection(GameScene& scene) {
    scene.Add(Section::Services, "InAppUpdate").Add<InAppUpdate>();
    Notificator::Build(scene.Add(Section::Services, "Notificator"));
    LeaderboardWindow::Build(scene.Add(Section::Services, "LeaderboardScreen"));
    LeaderboardRankTable::Build(scene.AddAt(Section::Services, "LeaderboardRankTable", "LeaderboardBoard"));
}

} // namespace sequora
