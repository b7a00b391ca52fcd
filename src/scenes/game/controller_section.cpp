/*
 * Ties the finished scene together: it collects the zones, the queue, the NPC manager and the
 * fight by type and hands them to the GameController in one struct. It therefore has to run after
 * the sections that build them.
 */
#include "scenes/game/sections.h"

#include "combat/fight/boss_fight_handler.h"
#include "foundation/game_controller.h"
#include "foundation/settings/quality_system.h"
#include "npc/npc_manager.h"
#include "npc/queue/queue_system.h"
#include "ui/loading/init_ui.h"
#include "zones/camp/camp_zone.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/sequora_recheck_zone.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {

void BuildControllerSection(GameScene& scene) {
    scene.Add(Section::Controller, "QualitySystem").Add<QualitySystem>();

    GameSceneParts parts;
    parts.LoadingScreen = InitUI::Build(scene.Add(Section::Controller, "InitUI"));
    parts.TeleportPoint = scene.Anchor("TeleportPoint");
    parts.ArenaTeleportPoint = scene.Anchor("ArenaTeleportPoint");
    // Find can come back empty where Require hands out a reference, so a part whose section has
    // not been built yet would reach the controller as an empty handle.
    parts.NPCs = scene.Find<NPCManager>();
    parts.Queue = scene.Find<QueueSystem>();
    parts.Check = scene.Find<CheckZone>();
    parts.Recheck = scene.Find<SequoraRecheckZone>();
    parts.Camp = scene.Find<CampZone>();
    parts.Sequora = scene.Find<SequoraZone>();
    parts.Elimination = scene.Find<EliminationZone>();
    parts.BossFight = scene.Find<BossFightHandler>();
    GameController::Build(scene.Add(Section::Controller, "GameController"), parts);
}

} // namespace sequora
