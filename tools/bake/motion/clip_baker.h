#pragma once

#include "bake/job.h"
#include "bake/motion/mannequin.h"

namespace bake::motion {

/// Samples a recipe into tracks. Only a clip that keys the rig's controls needs `joints`.
engine::ClipData BakeClip(const ClipRecipe& recipe, const Joints& joints);

/// A job for each content/clips/FILE.clips, which makes clips/FILE/CLIP.clip.
void PlanClips(Plan& plan);

} // namespace bake::motion
