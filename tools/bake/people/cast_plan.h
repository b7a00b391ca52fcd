#pragma once

#include "bake/job.h"

namespace bake::people {

/// Every content/cast/people/FILE.json holds people by key; each becomes the model people/KEY, and the package textures
/// that they wear become textures/people/NAME.
void PlanCast(Plan& plan);

} // namespace bake::people
