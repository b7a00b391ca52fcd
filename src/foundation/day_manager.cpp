#include "foundation/day_manager.h"

#include "foundation/bed_station.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"

namespace sequora {

void DayManager::OnEnable() { Listen(BedStation::OnStartSleep, &DayManager::OnStartSleep); }

void DayManager::OnStartSleep() {
    DaySaveData& day = SaveSystem::Data().Day;
    ++day.Number;
    day.QueueIsSpawnedToday = false;
    GlobalEventsManager::NewDayEvent(NewDayEventTypes::NewDayComes, day.Number + 1);

    // A listener may replace nothing of the record, but it may save: read the number anew each time.
    OnNewDay.Raise(SaveSystem::Data().Day.Number);
    OnCompleteComposingNewDayEvents.Raise(SaveSystem::Data().Day.Number);
    if (const auto saves = SaveSystem::Instance()) saves->Save();
}

} // namespace sequora
