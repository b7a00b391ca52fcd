#pragma once

#include "engine/scene/world.h"

#include <functional>
#include <string>

namespace platform {

enum class PurchaseResult { Purchased, Cancelled, Failed };

struct Product {
    /// The store's identifier.
    std::string Id;
    /// What the player is told that they buy, in their language.
    std::string Title;
    /// Whole US dollars.
    int Price = 0;
    /// A subscription runs for this many days from its purchase; 0 for a product that is bought once.
    int SubscriptionDays = 0;
};

/// What the store says of a completed purchase.
struct Receipt {
    /// In the player's currency.
    double LocalizedPrice = 0;
    /// ISO 4217.
    std::string CurrencyCode;
    std::string TransactionId;
    /// The store's whole receipt, and its signed data and signature.
    std::string Payload;
    std::string Data;
    std::string Signature;
};

/// The device's store. A purchase asks the player, and answers once, in a later frame.
class Store : public engine::Module {
public:
    static Store& Current() { return engine::World::Get<Store>(); }

    virtual bool IsAvailable() const = 0;
    virtual void Purchase(const Product& product, std::function<void(PurchaseResult)> onDone) = 0;
    /// The price as the player's store writes it.
    virtual std::string PriceText(const Product& product) const = 0;
    /// By the calendar: false once the days paid for have run out.
    virtual bool IsSubscriptionActive(const std::string& productId) const = 0;
    /// Of the product's last completed purchase. A store that charges in dollars and keeps no receipts gives the
    /// price alone.
    virtual Receipt LastReceipt(const Product& product) const {
        return {.LocalizedPrice = static_cast<double>(product.Price), .CurrencyCode = "USD"};
    }
};

} // namespace platform
