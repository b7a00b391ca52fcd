#pragma once

#include "bake/job.h"

namespace bake {

/// Paints every surface into two strips of square layers: textures/surfaces.png (colour and cover) and
/// textures/surfaces_relief.png (slope along u and v, roughness, metalness).
void PlanSurfaces(Plan& plan);

} // namespace bake
