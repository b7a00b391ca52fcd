#pragma once

#include "bake/job.h"
#include "bake/props/draft.h"

#include <span>

namespace bake {

/// Paints flat pieces, in their order, into the two top-down maps that the "ground" shader reads, shades them by
/// what stands on the ground, and returns the material that shows them. Edges are as ragged as each surface's would
/// be. `liquid` only wets what lies under it, and `plain` only stains it.
engine::MaterialData BakeGroundMap(std::span<const Draft::Piece> patches, const Occluder& scenery,
                                   const Output& output);

} // namespace bake
