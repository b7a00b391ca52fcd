#pragma once

#include "engine/core/event.h"
#include "foundation/money/currency_data.h"

#include <map>
#include <string>

namespace sequora {

/// The wallet: an amount of each currency, and a count of each collected item by its `CollectableKey`.
/// Costs are taken without a floor, so an amount may be negative. A price's `PriceType` is never looked at.
/// What belongs in the day's results goes through GlobalEventsManager instead.
struct PlayerResourceData {
    using CollectableCounts = std::map<std::string, int>;

    /// The currency and its new amount.
    static inline engine::Event<ResourceTypes, float> OnChangeResource;
    static inline engine::Event<const CollectableCounts&> OnChangeCollectables;

    std::map<ResourceTypes, int> Resources{{ResourceTypes::SoftCurrency, 0}, {ResourceTypes::HardCurrency, 0}};
    CollectableCounts Collectables;
    ENGINE_FIELDS(Resources, Collectables)

    int AmountOf(ResourceTypes kind) const;
    int Money() const { return AmountOf(ResourceTypes::SoftCurrency); }
    int HardCurrency() const { return AmountOf(ResourceTypes::HardCurrency); }
    bool IsEnoughCurrency(int value, ResourceTypes kind) const { return AmountOf(kind) >= value; }
    bool IsEnoughCurrency(CurrencyData price) const { return IsEnoughCurrency(price.Amount, price.CurrencyType); }

    // These raise OnChangeResource.
    void AddCurrency(int value, ResourceTypes kind);
    void AddCurrency(CurrencyData value) { AddCurrency(value.Amount, value.CurrencyType); }
    void RemoveCurrency(ResourceTypes kind, int value);
    void SpendCurrency(CurrencyData value) { RemoveCurrency(value.CurrencyType, value.Amount); }
    /// Changes nothing and returns false if there is not enough.
    bool TryToRemoveCurrency(int value, ResourceTypes kind);
    bool TryToRemoveCurrency(CurrencyData price) { return TryToRemoveCurrency(price.Amount, price.CurrencyType); }

    // These raise nothing.
    void Add(ResourceTypes kind, int amount);
    void Spend(ResourceTypes kind, int amount);
    /// A key that was never counted is stored with 0.
    int GetCollectableAmount(const std::string& key) { return Collectables[key]; }
    /// Stops at 0.
    void RemoveCollectableAmount(const std::string& key, int amount);

    // These raise OnChangeCollectables.
    void AddCollectable(const std::string& key);
    void RemoveCollectable(const std::string& key);
    void ClearCollectables();
};

} // namespace sequora
