#pragma once

#include "engine/core/fields.h"
#include "foundation/layers.h"
#include "player/vision/vision_data.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One ray as it is written in the settings.
struct VisionRaySettings {
    VisionTypes Type = VisionTypes::Default;
    std::vector<sequora::Layers> Layers;
    VisionRayFrequencyTypes UpdateType = VisionRayFrequencyTypes::Often;
    /// Metres from where the ray starts, a little behind the eye.
    float Length = 0;
    bool Active = true;
    ENGINE_FIELDS(Type, Layers, UpdateType, Length, Active)

    VisionData ToData() const;
};

/// settings/player/vision.json: the player's rays, cast in this order.
struct VisionSettings {
    std::vector<VisionRaySettings> Rays;
    /// Metres from the eye within which a body can be picked up.
    float MaxDistanceToGrab = 2.2f;
    ENGINE_FIELDS(Rays, MaxDistanceToGrab)

    static const VisionSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
