/*
 * Switches off contacts for one pair of layers, leaving the others alone.
 */
#include "foundation/layers.h"

#include "engine/physics/physics.h"

namespace sequora {

void SetLayerCollisions() {
    engine::physics::SetLayersCollide(Layers::Player, engine::LayerMask::Of(Layers::Body), false);
}

} // namespace sequora
