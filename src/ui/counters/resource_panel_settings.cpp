/*
 * Reads the HUD counters' settings from ui/counters and requires the hard currency's show time to
 * be above 0 seconds.
 */
#include "ui/counters/resource_panel_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const ResourcePanelSettings& ResourcePanelSettings::Load() {
    return engine::LoadSettings<ResourcePanelSettings>("ui/counters");
}

void ResourcePanelSettings::Check(const engine::JsonIn& in) const {
    in.Require(HardCurrencyShowTime > 0, "HardCurrencyShowTime", "must be above 0");
}

} // namespace sequora
