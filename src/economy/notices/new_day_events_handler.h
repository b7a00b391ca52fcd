#pragma once

#include "economy/notices/new_day_events_settings.h"
#include "engine/scene/behaviour.h"

namespace sequora {

/// Counts down, night by night, to the days on which the pistol, the bags and the tools arrive, and says so on the
/// day itself.
class NewDayEventsHandler final : public engine::Behaviour {
public:
    static NewDayEventsHandler& Build(engine::Object& object, std::vector<DayEventData> unlocks);

    /// The countdown notice and the arrival notice of each feature.
    static NewDayEventTypes DaysToNotice(DayEventToOpenTypes feature);
    static NewDayEventTypes TodayNotice(DayEventToOpenTypes feature);

private:
    void OnEnable() override;
    void OnNewDay(int dayNumber);

    std::vector<DayEventData> _unlocks;
};

} // namespace sequora
