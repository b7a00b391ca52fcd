#pragma once

// The whole widget kit, for a panel's template. docs/content.md shows how a panel is put together.

#include "ui/kit/containers.h"
#include "ui/kit/controls.h"
#include "ui/kit/indicators.h"
#include "ui/kit/labels.h"
#include "ui/kit/screens.h"
#include "ui/kit/theme.h"
