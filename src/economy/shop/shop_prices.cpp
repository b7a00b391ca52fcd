/*
 * Turns listed prices into those shown and charged, and into text. ActualPrice leaves the sum to
 * the store when there is one; CardPrice bypasses it during the tutorial.
 */
#include "economy/shop/shop_prices.h"

#include "engine/core/format.h"
#include "foundation/global_functions.h"
#include "monetization/iap.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {

CurrencyData ActualPrice(CurrencyData listed) {
    // The store takes both currencies; the fallback below rounds soft prices only, so a hard one
    // returns unchanged.
    if (const auto store = IAP::Instance()) return store->GetActualPrice(listed);
    // With no store, its price coefficient is the standard 100 %.
    if (listed.CurrencyType == ResourceTypes::SoftCurrency)
        listed.Amount = GlobalFunctions::GetRoundedPrice5Minus1(static_cast<float>(listed.Amount));
    return listed;
}

CurrencyData CardPrice(CurrencyData listed) { return Tutorial::IsUnderWay() ? listed : ActualPrice(listed); }

std::string PriceText(const CurrencyData& price) {
    if (price.CurrencyType == ResourceTypes::HardCurrency) return engine::Format("{0}", price.Amount);
    return engine::Format("{0} $", price.Amount);
}

} // namespace sequora
