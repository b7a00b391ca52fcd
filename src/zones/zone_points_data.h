#pragma once

#include "engine/scene/object.h"
#include "zones/zone_types.h"

#include <optional>
#include <vector>

namespace sequora {

class NPC;

/// A place in a zone: where an NPC is put, in which pose, and who holds it.
struct ZoneTargetPoint {
    ZoneTargetPointAnimationType AnimationType = ZoneTargetPointAnimationType::Stay;
    engine::Handle<engine::Object> Point;
    engine::Handle<NPC> Occupant;

    bool IsFree() const { return !Occupant; }
    bool IsBusy() const { return !IsFree(); }
};

/// A zone's places in order. A place's index is the point number that an NPC's saved location names.
struct ZonePointsData {
    std::vector<ZoneTargetPoint> Points;

    int Count() const { return static_cast<int>(Points.size()); }
    /// The places held.
    int Load() const;
    /// A number drawn evenly among the free places of the first `availablePoints`; none when all of those are
    /// held. Places beyond the list do not count.
    std::optional<int> GetRandomFreePoint(int availablePoints) const;
    /// 0 for a point that is not in the list.
    int GetPointNumber(const engine::Object& point) const;
    /// Takes the place, whoever held it.
    void SetNPC(NPC& npc, int number);
    /// Frees every place that the NPC holds.
    void ClearNPC(const NPC& npc);
    void Clear();
    /// The occupant of the first place held, in list order; null when the zone is empty.
    NPC* GetRandomNPC() const;
    bool IsPointBusy(int number) const;
    NPC* GetNPCOfPoint(int number) const;
    /// The place of the first entry that the NPC holds; the first place when it holds none.
    engine::Object& GetPointOfNPC(const NPC& npc) const;
    /// Stay when the NPC holds no place.
    ZoneTargetPointAnimationType GetAnimationTypeForNPC(const NPC& npc) const;

private:
    const ZoneTargetPoint* Find(const NPC& npc) const;
};

} // namespace sequora
