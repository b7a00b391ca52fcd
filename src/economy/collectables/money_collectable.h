#pragma once

#include "economy/collectables/pickup.h"

namespace sequora {

/// Banknotes worth a set amount, paid straight into the wallet: no row of the day's results is booked for them.
class MoneyCollectable : public Pickup {
public:
    static MoneyCollectable& Build(engine::Object& object, int amount);
    /// A bundle with a body of `mass` kilograms, which its owner throws out and then gives its amount.
    static MoneyCollectable& BuildThrown(engine::Object& object, float mass);

    virtual void SetAmount(int amount) { _amount = amount; }
    int Amount() const { return _amount; }
    /// Its name and what it is worth: "Banknotes 250$".
    std::string GetCollectableName() const override;

protected:
    void Start() override;
    void AddToResources() override { AddCurrency(); }
    void AddCurrency() const;

private:
    int _amount = 0;
};

} // namespace sequora
