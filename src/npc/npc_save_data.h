#pragma once

#include "npc/baggage/npc_baggage_save_data.h"
#include "npc/health/health_status_data.h"
#include "npc/npc_camp_status_save_data.h"
#include "npc/npc_info_save_data.h"
#include "npc/npc_view_save_data.h"
#include "zones/zone_types.h"

#include <memory>

namespace sequora {

struct NPCLocationSaveData {
    ZoneTypes Zone = ZoneTypes::Queue;
    /// The point within the zone: the place in the queue, or 0 at a check point.
    int PointNumber = 0;
    ENGINE_FIELDS(Zone, PointNumber)
};

/// Stored as an empty object.
struct NPCStatusSaveData {
    using HasFields = void;
    template <class Visitor> void VisitFields(Visitor&&) const {}
};

/// All that the save keeps of one NPC. The shared records are never null: the NPC's own components work on
/// those very objects, so the save is always up to date.
struct NPCSaveData {
    std::shared_ptr<NPCInfoSaveData> Info = std::make_shared<NPCInfoSaveData>();
    std::shared_ptr<NPCViewSaveData> View = std::make_shared<NPCViewSaveData>();
    std::shared_ptr<HealthStatusData> Health = std::make_shared<HealthStatusData>();
    NPCStatusSaveData Status;
    NPCLocationSaveData Location;
    std::shared_ptr<NPCBaggageSaveData> Baggage = std::make_shared<NPCBaggageSaveData>();
    NPCCampStatusSaveData CampState;
    ENGINE_FIELDS(Info, View, Health, Status, Location, Baggage, CampState)
};

} // namespace sequora
