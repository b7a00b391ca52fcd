#pragma once

#include "engine/physics/collider.h"
#include "foundation/layers.h"

namespace sequora {

/// Adds the box by which the player's vision and the outlines find a station, an interactable or a pickup. It stops
/// nobody, and sits on a child of its own so that `owner` and its model keep their layer.
engine::BoxCollider& AddLookVolume(engine::Object& owner, Layers layer, engine::Vec3 size, engine::Vec3 center = {});

} // namespace sequora
