#pragma once

#include "bake/job.h"

namespace bake {

/// One job for each content/sounds/FEATURE.sounds, whose sounds become the clips "FEATURE/NAME".
void PlanSounds(Plan& plan);

} // namespace bake
