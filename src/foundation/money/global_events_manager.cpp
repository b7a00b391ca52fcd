/*
 * Books each gain or cost twice, as a row of the day's results and as a change of the wallet,
 * before the matching event is raised.
 */
#include "foundation/money/global_events_manager.h"

#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"

namespace sequora {

void GlobalEventsManager::Earn(ProfitTypes type, CurrencyData value) {
    SaveSystem::Data().DayResult.AddProfit(type, value.Amount);
    SaveSystem::Resources().AddCurrency(value);
    OnEarn.Raise(type, value);
}

void GlobalEventsManager::Spend(LossesTypes type, CurrencyData value) {
    // The row keeps the amount as given and only the wallet subtracts it, so a cost of 30 is
    // listed as 30.
    SaveSystem::Data().DayResult.AddLoss(type, value.Amount);
    SaveSystem::Resources().SpendCurrency(value);
    OnSpend.Raise(type, value);
}

} // namespace sequora
