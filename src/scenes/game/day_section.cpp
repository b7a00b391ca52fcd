/*
 * Builds the day manager and the bed. The bed knows the rest of the game through callbacks that
 * look at the state when they are called, not when the scene is built. The NPC manager and the
 * Sequora zone must already be there, while the fight is reached through the GameController on
 * each call.
 */
#include "scenes/game/sections.h"

#include "combat/fight/boss_fight_handler.h"
#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "foundation/game_controller.h"
#include "npc/npc_manager.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {
namespace {

/// The fight stands in a later section, so the bed finds it when it asks.
BossFightHandler* Fight() {
    // Null while there is no controller or it has no fight. The callbacks below turn that into "no
    // fight" or into starting nothing.
    const auto controller = GameController::Instance();
    return controller && controller->BossFight() ? &*controller->BossFight() : nullptr;
}

} // namespace

void BuildDaySection(GameScene& scene) {
    DayManager::Build(scene.Add(Section::Day, "DayManager"));
    // The callbacks outlive this function, so they capture handles by value and not references to
    // locals.
    const engine::Handle<NPCManager> npcs = scene.Require<NPCManager>();
    const engine::Handle<SequoraZone> sequora = scene.Require<SequoraZone>();
    BedStation::Build(scene.AddAt(Section::Day, "BedStation", "Bed"),
                      {.IsSomeoneMoving = [npcs] { return npcs->HasMovingNPC(); },
                       .IsSomeoneInRecheck = [npcs] { return npcs->HasRecheckNPC(); },
                       .IsSequoraBeingCleared = [sequora] { return sequora->IsClearProccess(); },
                       .IsFightDay = [] { return Fight() && Fight()->IsBossFightRightNow(); },
                       .IsHordeFight = [] { return Fight() && Fight()->IsHordeBossFight(); },
                       .StartFight =
                           [] {
                               if (BossFightHandler* fight = Fight()) fight->TryToStartBossFight();
                           }});
}

} // namespace sequora
