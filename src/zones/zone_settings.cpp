/*
 * Loads a zone's settings by name from the zones folder and holds the rules that their sizes and
 * costs must meet.
 */
#include "zones/zone_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const ZoneSettingsSO& ZoneSettingsSO::Load(std::string_view name) {
    return engine::LoadSettings<ZoneSettingsSO>(std::string("zones/") + std::string(name));
}

void ZoneSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(StartSize >= 1, "StartSize", "must be at least 1");
    // Equal sizes pass: the defaults, 6 and 6, describe a zone that cannot grow.
    in.Require(MaximumSize >= StartSize, "MaximumSize", "must be at least StartSize");
    in.Require(PermanentCost.Amount >= 0, "PermanentCost", "must not pay the player");
    in.Require(CostPerNPC.Amount >= 0, "CostPerNPC", "must not pay the player");
}

} // namespace sequora
