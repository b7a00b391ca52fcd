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
};

} // namespace platform
