#pragma once

#include "bake/job.h"

namespace bake {

/// The canvas's fonts, cut down to the characters that the game's languages use.
void PlanFonts(Plan& plan);
/// One sheet of every icon in content/icons/ and every drawing in content/sprites/.
void PlanSprites(Plan& plan);

} // namespace bake
