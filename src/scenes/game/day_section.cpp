#include "scenes/game/sections.h"

#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "npc/npc_manager.h"

namespace sequora {

void BuildDaySection(GameScene& scene) {
    DayManager::Build(scene.Add(Section::Day, "DayManager"));
    // The Sequora zone and the fights answer the bed's other questions once they stand in the scene.
    const engine::Handle<NPCManager> npcs = scene.Require<NPCManager>();
    BedStation::Build(scene.AddAt(Section::Day, "BedStation", "Bed"),
                      {.IsSomeoneMoving = [npcs] { return npcs->HasMovingNPC(); },
                       .IsSomeoneInRecheck = [npcs] { return npcs->HasRecheckNPC(); }});
}

} // namespace sequora
