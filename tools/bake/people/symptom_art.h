#pragma once

#include "bake/job.h"
#include "bake/kit/image.h"

namespace bake::people {

/// The symptom kinds that leave a mark on the skin (or, for the fingerprints, on baggage). Each becomes the texture
/// symptoms/KIND, a picture for a decal that the symptom's point projects into the body.
std::vector<std::string> SymptomMarkKinds();
Image PaintSymptomMark(std::string_view kind);

/// The marks, and the looks that a sick skin and sick eyes lay over a person's own: people/looks/skin_healthy,
/// skin_pale, skin_green, eyes_healthy, eyes_yellow and eyes_red.
void PlanSymptomArt(Plan& plan);

} // namespace bake::people
