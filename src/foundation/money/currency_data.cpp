/*
 * Builds a price's text from its three fields, joined by colons.
 */
#include "foundation/money/currency_data.h"

#include "engine/core/format.h"

namespace sequora {

std::string CurrencyData::ToString() const { return engine::Format("{0}:{1}:{2}", PriceType, CurrencyType, Amount); }

} // namespace sequora
