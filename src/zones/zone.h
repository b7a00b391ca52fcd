#pragma once

#include "engine/scene/behaviour.h"
#include "zones/zone_points_data.h"

namespace sequora {

class NPC;
struct NPCLocationSaveData;
struct SaveData;
struct ZoneSettingsSO;
enum class NPCNavigationTarget;

/// Base of the camp, the Sequora zone and the elimination zone: a set of places to which a decision sends an NPC.
/// Who holds which place is not saved; each NPC's saved location names its zone and place, and the zones rebuild
/// themselves from those as the saved NPCs come back.
class Zone : public engine::Behaviour {
public:
    /// With the size and the load of the zone that changed. Every zone raises it.
    static inline engine::Event<int, int> OnUpdateCapacity;

    ZoneTypes Type() const { return _type; }
    virtual bool HasFreeSpace() const { return FreeSize() > 0; }
    virtual int Size() const;
    /// The places held.
    int Load() const { return _points.Load(); }
    int FreeSize() const { return Size() - Load(); }
    const ZonePointsData& Points() const { return _points; }

protected:
    explicit Zone(ZoneTypes type) : _type(type) {}

    /// For a template.
    void SetUp(const ZoneSettingsSO& settings, ZonePointsData points);

    /// An override must call this too.
    void OnEnable() override;

    virtual void OnLoadSave(SaveData& /*data*/) {}
    /// Sends an NPC decided for this zone to a free place. The place is held from the decision on.
    virtual void OnInspectionNPC(NPC& npc, ZoneTypes decision, bool fromRecheck);
    virtual void OnReachDestinationEvent(NPC& /*npc*/, NPCNavigationTarget /*target*/) {}
    virtual void OnNewDay(int /*day*/) {}
    virtual void OnLoadNPC(NPC& /*npc*/, const NPCLocationSaveData& /*location*/) {}
    /// Frees the dead NPC's place, if it held one here, and announces the load in any case.
    virtual void OnDeathNPC(NPC& npc);
    /// Where a newcomer goes: by default a free place among the first Size(); none when all are held.
    virtual std::optional<int> ChooseFreePoint() const { return _points.GetRandomFreePoint(Size()); }

    void AnnounceCapacity() const { OnUpdateCapacity.Raise(Size(), Load()); }

    const ZoneSettingsSO* _zoneSettings = nullptr;
    ZonePointsData _points;

private:
    ZoneTypes _type;
};

} // namespace sequora
