#pragma once

#include "bake/job.h"

namespace bake {

/// Every job that makes up the game's content.
Plan PlanContent();

} // namespace bake
