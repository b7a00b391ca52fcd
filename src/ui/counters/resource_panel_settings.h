#pragma once

#include "engine/core/fields.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/counters.json: the HUD's currency counters.
struct ResourcePanelSettings {
    /// Seconds of real time that the hard currency stays in view after a change.
    float HardCurrencyShowTime = 3;
    ENGINE_FIELDS(HardCurrencyShowTime)

    static const ResourcePanelSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
