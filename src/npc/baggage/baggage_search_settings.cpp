/*
 * Loads the settings for the bag's flight, opening and packing, and checks their ranges.
 */
#include "npc/baggage/baggage_search_settings.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const BaggageSearchSettings& BaggageSearchSettings::Load() {
    return engine::LoadSettings<BaggageSearchSettings>("npc/baggage_search");
}

// The 1.05 in the last check repeats LandingMargin of the inspection table, so the two must change
// together. A flight of 1.19 s lands at about 1.2495 s and passes; 1.2 s gives 1.26 s and fails.
// The pause between items may be 0, unlike the durations.
void BaggageSearchSettings::Check(const engine::JsonIn& in) const {
    in.Require(!BagModel.empty(), "BagModel", "must name the bag's model");
    in.Require(PackBackDuration > 0 && PackBackOnDeathDuration > 0, "PackBackDuration",
               "and PackBackOnDeathDuration must be above 0");
    in.Require(FlyingDuration > 0 && FlyingHeight >= 0, "FlyingDuration",
               "must be above 0, with a height of 0 or more");
    in.Require(CooldownBetweenItems >= 0, "CooldownBetweenItems", "must not be negative");
    in.Require(BlendDuration > 0, "BlendDuration", "must be above 0");
    // The table checks the bag a little after this, and the bag must have landed by then.
    in.Require(TableFlightDuration > 0 && TableFlightDuration * 1.05f < 1.25f, "TableFlightDuration",
               "must be above 0, and land within 1.25 s with its margin");
}

} // namespace sequora
