#pragma once

#include "engine/core/fields.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/loading.json: how the bar's run is shared between the two scenes. Times are in seconds.
struct InitUISettings {
    float InitFillTime = 3;
    float InitFillAmount = 0.8f;
    float GameFillTime = 0.6f;
    float GameFillAmount = 1;
    ENGINE_FIELDS(InitFillTime, InitFillAmount, GameFillTime, GameFillAmount)

    static const InitUISettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
