#pragma once

#include "engine/core/event.h"

namespace sequora {

/// The currency shop's overlay opens and closes.
struct CurrencyShopEvents {
    static inline engine::Event<> OnOpenCurrencyShop;
    static inline engine::Event<> OnExitCurrencyShop;
};

} // namespace sequora
