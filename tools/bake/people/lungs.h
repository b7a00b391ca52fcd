#pragma once

#include "bake/job.h"
#include "engine/assets/model_data.h"

namespace bake::people {

/// A pair of lungs for the stethoscope to show, about as large as a grown person's, centred on its origin and facing
/// +Z, with the windpipe up. Its one renderer has two blend shapes: "Inhale" (shape 0) and "Exhale" (shape 1).
engine::ModelData BakeLungs();

/// The model people/lungs.
void PlanLungs(Plan& plan);

} // namespace bake::people
