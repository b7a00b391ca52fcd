#include "zones/zone.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "foundation/day_manager.h"
#include "foundation/global_functions.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "zones/zone_settings.h"

using namespace engine;

namespace sequora {

void Zone::SetUp(const ZoneSettingsSO& settings, ZonePointsData points) {
    _zoneSettings = &settings;
    _points = std::move(points);
}

int Zone::Size() const { return _zoneSettings->StartSize; }

void Zone::OnEnable() {
    Listen(NPC::OnInspection,
           [this](NPC& npc, ZoneTypes decision, bool fromRecheck) { OnInspectionNPC(npc, decision, fromRecheck); });
    Listen(SaveSystem::OnLoadSave, [this](SaveData& data) { OnLoadSave(data); });
    Listen(NPC::OnReachDestinationEvent,
           [this](NPC& npc, NPCNavigationTarget target) { OnReachDestinationEvent(npc, target); });
    Listen(DayManager::OnNewDay, [this](int day) { OnNewDay(day); });
    Listen(NPCManager::OnLoadNPC, [this](NPC& npc, const NPCLocationSaveData& location) { OnLoadNPC(npc, location); });
    Listen(NPC::OnDeath, [this](NPC& npc) { OnDeathNPC(npc); });
}

void Zone::OnInspectionNPC(NPC& npc, ZoneTypes decision, bool) {
    if (decision != _type) return;
    const std::optional<int> number = ChooseFreePoint();
    if (!number) {
        // The decision buttons offer only a zone with room, so this is a fault elsewhere: better nobody placed
        // than two on one place.
        log::Warning("The {} zone has no free place for a newcomer among its {}", EnumName(_type), Size());
        return;
    }
    // The place and the location first: the NPC may arrive within MoveTo, and its zone must know it by then.
    _points.SetNPC(npc, *number);
    npc.SetLocation(_type, *number);
    npc.MoveTo(GlobalFunctions::ConvertZoneTarget(_type), *_points.Points[*number].Point);
    AnnounceCapacity();
}

void Zone::OnDeathNPC(NPC& npc) {
    _points.ClearNPC(npc);
    AnnounceCapacity();
}

} // namespace sequora
