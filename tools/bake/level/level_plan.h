#pragma once

#include "bake/job.h"

namespace bake {

/// content/level/post.prop becomes models/level/post.model, and its solid colliders the navigation mesh level/post.nav.
void PlanLevel(Plan& plan);

} // namespace bake
