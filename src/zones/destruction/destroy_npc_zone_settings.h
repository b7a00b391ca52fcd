#pragma once

#include "engine/core/fields.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/zones/destroy_npc_zone.json: the destruction zone's opening.
struct DestroyNPCZoneSettingsSO {
    /// Up to and including this day number corpses vanish overnight; after it they wait for the zone.
    int DayToOpenDestroyNPC = 4;
    ENGINE_FIELDS(DayToOpenDestroyNPC)

    static const DestroyNPCZoneSettingsSO& Load();
    void Check(const engine::JsonIn&) const {}
};

} // namespace sequora
