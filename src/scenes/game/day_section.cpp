#include "scenes/game/sections.h"

#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "npc/npc_manager.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {

void BuildDaySection(GameScene& scene) {
    DayManager::Build(scene.Add(Section::Day, "DayManager"));
    // The fights answer the bed's other questions once they stand in the scene.
    const engine::Handle<NPCManager> npcs = scene.Require<NPCManager>();
    const engine::Handle<SequoraZone> sequora = scene.Require<SequoraZone>();
    BedStation::Build(scene.AddAt(Section::Day, "BedStation", "Bed"),
                      {.IsSomeoneMoving = [npcs] { return npcs->HasMovingNPC(); },
                       .IsSomeoneInRecheck = [npcs] { return npcs->HasRecheckNPC(); },
                       .IsSequoraBeingCleared = [sequora] { return sequora->IsClearProccess(); }});
}

} // namespace sequora
