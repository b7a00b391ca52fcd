#pragma once

#include "engine/core/fields.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/hud.json: the hit flash and the low-health shade. Times are in seconds.
struct GameUISettings {
    float DamageImageDuration = 0.45f;
    /// The flash's alpha at evenly spaced moments of its run, from the hit to its end.
    std::vector<float> DamageImageAlphaCurve{0, 0.55f, 0.3f, 0};
    /// The shade's alpha at no health left.
    float HealthImageMaxAlpha = 0.6f;
    ENGINE_FIELDS(DamageImageDuration, DamageImageAlphaCurve, HealthImageMaxAlpha)

    static const GameUISettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
