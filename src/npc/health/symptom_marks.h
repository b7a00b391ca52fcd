#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "npc/health/symptom_types.h"

#include <map>
#include <optional>

namespace sequora {

/// What a symptom looks like on the skin: a picture laid on by a decal, and the decal's box in metres (width,
/// height, and the depth into the body that it marks).
struct SymptomMark {
    engine::TextureRef Picture;
    engine::Vec3 Size;
};

/// Paints each kind's mark once and keeps it as long as the world: `engine::World::Get<SymptomMarks>()`.
/// Measured kinds, found by a tool, leave no mark.
class SymptomMarks final : public engine::Module {
public:
    std::optional<SymptomMark> MarkOf(SymptomTypes kind);

private:
    std::map<SymptomTypes, SymptomMark> _painted;
};

} // namespace sequora
