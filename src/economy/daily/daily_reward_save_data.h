#pragma once

#include "engine/core/calendar.h"
#include "engine/core/fields.h"

namespace sequora {

/// How far the player has come through the daily rewards.
struct DailyRewardSaveData {
    /// The local time of the last claim. It starts a day back, so that the first reward is there at once.
    engine::DateTime LastDay = engine::Calendar::Now().AddDays(-1);
    /// The next reward, from 0.
    int ActiveDayNumber = 0;
    ENGINE_FIELDS(LastDay, ActiveDayNumber)

    /// The last claim was on an earlier date, and not just before midnight.
    bool IsTodayNewDay() const;
    void OnGetReward();
    /// Makes the next reward available at once.
    void Revert() { LastDay = engine::Calendar::Now().AddDays(-1); }
};

} // namespace sequora
