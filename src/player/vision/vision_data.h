#pragma once

#include "engine/core/layers.h"

namespace sequora {

/// What a ray looks for.
enum class VisionTypes {
    Scanner,     ///< The parts of an NPC's body.
    MiniGame,    ///< Stations.
    Default,     ///< Any surface: it gives the look point.
    Interaction, ///< Interactables.
    Collectable, ///< Pickups.
};

enum class VisionRayFrequencyTypes { Rarely, Medium, Often, VeryOften, VeryVeryOften };

/// One of the player's rays.
struct VisionData {
    VisionTypes Type = VisionTypes::Default;
    engine::LayerMask Layer;
    VisionRayFrequencyTypes UpdateType = VisionRayFrequencyTypes::Often;
    /// From where the ray starts, a little behind the camera.
    float Length = 0;
    bool Active = true;
};

} // namespace sequora
