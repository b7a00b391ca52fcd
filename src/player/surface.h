#pragma once

#include "engine/scene/behaviour.h"
#include "player/surface_type.h"

namespace sequora {

/// Marks the collider on its object as a kind of ground, for footsteps.
class Surface final : public engine::Behaviour {
public:
    explicit Surface(SurfaceType type) : Type(type) {}

    const SurfaceType Type;
};

} // namespace sequora
