#pragma once

#include "bake/job.h"

namespace bake {

/// content/props/NAME.prop becomes models/props/NAME.model; NAME includes any folders.
void PlanProps(Plan& plan);

} // namespace bake
