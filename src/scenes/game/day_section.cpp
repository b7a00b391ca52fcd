#include "scenes/game/sections.h"

#include "foundation/bed_station.h"
#include "foundation/day_manager.h"

namespace sequora {

void BuildDaySection(GameScene& scene) {
    DayManager::Build(scene.Add(Section::Day, "DayManager"));
    // The NPCs, the Sequora zone and the fights answer the bed's questions once they stand in the scene.
    BedStation::Build(scene.AddAt(Section::Day, "BedStation", "Bed"), {});
}

} // namespace sequora
