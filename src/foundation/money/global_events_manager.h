#pragma once

#include "engine/core/event.h"
#include "foundation/money/currency_data.h"
#include "foundation/money/day_result_types.h"

namespace sequora {

/// The hub for all money that belongs in the day's results, and for the notices of the night summary.
class GlobalEventsManager {
public:
    static inline engine::Event<ProfitTypes, CurrencyData> OnEarn;
    static inline engine::Event<LossesTypes, CurrencyData> OnSpend;
    static inline engine::Event<NewDayEventTypes, int> OnNewDayEvent;

    GlobalEventsManager() = delete;

    /// Lists the row, fills the wallet, then raises OnEarn.
    static void Earn(ProfitTypes type, CurrencyData value);
    /// Lists the row, takes the money even if that leaves a debt, then raises OnSpend.
    static void Spend(LossesTypes type, CurrencyData value);
    /// Nothing is stored: a notice that the sleep screen does not hear is lost.
    static void NewDayEvent(NewDayEventTypes type, int value = 0) { OnNewDayEvent.Raise(type, value); }
};

} // namespace sequora
