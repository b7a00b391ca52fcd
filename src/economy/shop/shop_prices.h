#pragma once

#include "foundation/money/currency_data.h"

namespace sequora {

/// What a listed soft price becomes wherever the game shows and charges it: rounded up to a multiple of 5, less 1,
/// and at least 4 (100 becomes 99, 101 becomes 104). A hard price stays as it is.
CurrencyData ActualPrice(CurrencyData listed);
/// The price of a good's card: the listed one while the tutorial runs, the actual one otherwise.
CurrencyData CardPrice(CurrencyData listed);
/// "249 $" for soft currency, "25" for hard currency, whose icon stands beside it.
std::string PriceText(const CurrencyData& price);

} // namespace sequora
