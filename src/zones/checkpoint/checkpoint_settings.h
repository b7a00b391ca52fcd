#pragma once

#include "engine/core/fields.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/zones/checkpoint.json: when the player may call the next NPC.
struct CheckpointSettings {
    /// Seconds between two looks at where the player stands.
    float UpdateDistanceTimer = 0.5f;
    /// Metres from the check zone within which the next button shows.
    float CloseDistance = 7;
    /// The stored day on which the next button pulses, for a player who has not found it yet.
    int PopScaleDayNumber = 2;
    ENGINE_FIELDS(UpdateDistanceTimer, CloseDistance, PopScaleDayNumber)

    static const CheckpointSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
