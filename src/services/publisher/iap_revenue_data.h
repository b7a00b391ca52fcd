#pragma once

#include <string>

namespace sequora::publisher {

enum class ProductType { Consumable, NonConsumable, Subscription, Unknown };

/// One completed purchase, as the analytics services are told of it.
struct IapRevenueData {
    std::string ProductID;
    publisher::ProductType ProductType = ProductType::Consumable;
    /// 0 when there is no rate for the currency.
    float UsdPrice = 0;
    /// In the store's currency.
    double LocalizedPrice = 0;
    /// ISO 4217.
    std::string CurrencyCode;
    int Quantity = 1;
    /// The store's receipt, and its two parts, passed on as they are.
    std::string Payload;
    std::string Data;
    std::string Signature;
    std::string TransactionID;
};

} // namespace sequora::publisher
