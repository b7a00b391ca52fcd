#pragma once

#include "engine/core/fields.h"

#include <string>

namespace sequora {

enum class ResourceTypes { SoftCurrency, HardCurrency };

/// How a price is paid.
enum class PriceType {
    GameCurrency, ///< From the wallet.
    IAP,          ///< As a store product.
    Rewarded,     ///< By watching ads.
};

/// A price, a reward or a penalty.
struct CurrencyData {
    sequora::PriceType PriceType = sequora::PriceType::GameCurrency;
    ResourceTypes CurrencyType = ResourceTypes::SoftCurrency;
    int Amount = 0;
    ENGINE_FIELDS(PriceType, CurrencyType, Amount)

    /// So much of the game's money.
    static constexpr CurrencyData Soft(int amount) { return {.Amount = amount}; }
    static constexpr CurrencyData Hard(int amount) {
        return {.CurrencyType = ResourceTypes::HardCurrency, .Amount = amount};
    }

    bool IsGameCurrency() const { return PriceType == sequora::PriceType::GameCurrency; }
    /// "GameCurrency:SoftCurrency:40"
    std::string ToString() const;

    bool operator==(const CurrencyData&) const = default;
};

} // namespace sequora
