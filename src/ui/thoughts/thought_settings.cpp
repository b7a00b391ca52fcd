/*
 * Loads the thought line's settings and states the range that each value must keep.
 */
#include "ui/thoughts/thought_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const ThoughtSettings& ThoughtSettings::Load() { return engine::LoadSettings<ThoughtSettings>("ui/thoughts"); }

void ThoughtSettings::Check(const engine::JsonIn& in) const {
    in.Require(PanelScaleTime >= 0, "PanelScaleTime", "must not be negative");
    // The upper bound is exclusive: 0.49 passes and 0.5 does not, which keeps the drift under half
    // a screen.
    in.Require(PercentUpScreen >= 0 && PercentUpScreen < 0.5f, "PercentUpScreen", "must be within 0..0.5");
    in.Require(HideTime > 0, "HideTime", "must be above 0");
    in.Require(DelayPerSymbol > 0, "DelayPerSymbol", "must be above 0");
}

} // namespace sequora
