#pragma once

#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// A zone's sizes and nightly upkeep: settings/zones/NAME.json.
struct ZoneSettingsSO {
    /// Kept for the settings files; the game does not read it.
    bool HasSize = true;
    /// The size of a zone that cannot grow, and the least size of one that can.
    int StartSize = 6;
    /// The most that a zone can grow to.
    int MaximumSize = 6;
    /// Charged once a night.
    CurrencyData PermanentCost;
    /// Charged once a night for each occupant.
    CurrencyData CostPerNPC;
    ENGINE_FIELDS(HasSize, StartSize, MaximumSize, PermanentCost, CostPerNPC)

    static const ZoneSettingsSO& Load(std::string_view name);
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
