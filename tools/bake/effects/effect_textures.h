#pragma once

#include "bake/job.h"

namespace bake {

/// The sky's clouds and the white, soft-edged sprites of textures/particles/.
void PlanEffectTextures(Plan& plan);

} // namespace bake
