/*
 * Decides from the last claim's date and a minimum gap in hours whether another daily reward is
 * due, and advances the record after a claim.
 */
#include "economy/daily/daily_reward_save_data.h"

#include "foundation/global_constants.h"

namespace sequora {
namespace {

constexpr int SecondsPerHour = 3600;

} // namespace

bool DailyRewardSaveData::IsTodayNewDay() const {
    const engine::DateTime now = engine::Calendar::Now();
    return LastDay.Date() < now.Date() && now - LastDay > GlobalConstants::MinHoursDistanceToSetNewDay * SecondsPerHour;
}

void DailyRewardSaveData::OnGetReward() {
    ++ActiveDayNumber;
    LastDay = engine::Calendar::Now();
}

} // namespace sequora
