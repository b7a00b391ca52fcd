#pragma once

#include "bake/job.h"

namespace bake {

/// Pictures of baked models in the game's light, each the texture textures/FILE/NAME of content/pictures/FILE.json,
/// for panels that show a thing of the world: the offers' windows show what they sell.
void PlanPictures(Plan& plan);

} // namespace bake
