#pragma once

#include "engine/core/fields.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/thoughts.json: the pace of the player's thought line. Times are in seconds.
struct ThoughtSettings {
    float PanelScaleTime = 0.25f;
    /// How far the line drifts up as it goes, as a share of the screen's height.
    float PercentUpScreen = 0.05f;
    float HideTime = 0.5f;
    /// How long a remark stays, per character.
    float DelayPerSymbol = 0.07f;
    ENGINE_FIELDS(PanelScaleTime, PercentUpScreen, HideTime, DelayPerSymbol)

    static const ThoughtSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
