#include "scenes/game/sections.h"

#include "economy/notices/new_day_events_handler.h"

namespace sequora {

void BuildEconomySection(GameScene& scene) {
    NewDayEventsHandler::Build(scene.Add(Section::Economy, "NewDayEventsHandler"), UnlockDaysSettings::Load().Unlocks);
}

} // namespace sequora
