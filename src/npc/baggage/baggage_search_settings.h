#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/npc/baggage_search.json: how a bag rides on a back, flies to the table, opens, and lays out its items.
struct BaggageSearchSettings {
    /// Under content/props/.
    std::string BagModel = "props/baggage/backpack";
    /// The bag's place in the back bone's space, and its turn there.
    engine::Vec3 BackPosition{0, 0.05f, -0.17f};
    engine::Vec3 BackRotation{0, 180, 0};
    /// Seconds for the bag to go back onto the back after a decision, and after a death.
    float PackBackDuration = 0.8f;
    float PackBackOnDeathDuration = 0.4f;
    /// The flight of one item from the bag to its place: arc height in metres, and seconds.
    float FlyingHeight = 0.5f;
    float FlyingDuration = 0.5f;
    /// Seconds between two items leaving the bag.
    float CooldownBetweenItems = 0.2f;
    /// How far the flap swings open, in degrees, and in how many seconds.
    float OpenAngle = 115;
    float BlendDuration = 0.35f;
    /// The bag's flight from the back to the table.
    float TableFlightHeight = 1;
    float TableFlightDuration = 1;
    ENGINE_FIELDS(BagModel, BackPosition, BackRotation, PackBackDuration, PackBackOnDeathDuration, FlyingHeight,
                  FlyingDuration, CooldownBetweenItems, OpenAngle, BlendDuration, TableFlightHeight,
                  TableFlightDuration)

    static const BaggageSearchSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
