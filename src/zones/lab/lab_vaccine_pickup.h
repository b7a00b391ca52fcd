#pragma once

#include "economy/collectables/collectable.h"

namespace sequora {

/// The finished batch of vaccines on the laboratory's shelf. Taking it adds them to the player's stock.
class LabVaccinePickup final : public Collectable {
public:
    /// A batch has been taken.
    static inline engine::Event<> OnCollectVaccine;

    static LabVaccinePickup& Build(engine::Object& object);

    /// Puts out a batch of `amount`.
    void Offer(int amount);
    int Amount() const { return _amount; }

    bool IsReadyToCollect() const override { return _amount > 0; }
    std::string GetCollectableName() const override;
    void Collect() override;

private:
    int _amount = 0;
};

} // namespace sequora
