#include "economy/shop/shop_prices.h"

#include "engine/core/format.h"
#include "ui/tutorial/tutorial.h"

#include <algorithm>

namespace sequora {
namespace {

constexpr int LeastPrice = 4;
constexpr int PriceStep = 5;

} // namespace

CurrencyData ActualPrice(CurrencyData listed) {
    if (listed.CurrencyType != ResourceTypes::SoftCurrency) return listed;
    const int steps = (listed.Amount + PriceStep - 1) / PriceStep;
    listed.Amount = std::max(LeastPrice, steps * PriceStep - 1);
    return listed;
}

CurrencyData CardPrice(CurrencyData listed) { return Tutorial::IsUnderWay() ? listed : ActualPrice(listed); }

std::string PriceText(const CurrencyData& price) {
    if (price.CurrencyType == ResourceTypes::HardCurrency) return engine::Format("{0}", price.Amount);
    return engine::Format("{0} $", price.Amount);
}

} // namespace sequora
