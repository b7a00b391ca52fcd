#include "zones/destruction/destroy_npc_zone_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const DestroyNPCZoneSettingsSO& DestroyNPCZoneSettingsSO::Load() {
    return engine::LoadSettings<DestroyNPCZoneSettingsSO>("zones/destroy_npc_zone");
}

} // namespace sequora
