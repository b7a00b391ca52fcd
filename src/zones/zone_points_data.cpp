/*
 * Keeps the list of a zone's places and who occupies each. Place numbers are indexes into that
 * list, so its order must stay fixed while saved locations refer to it. Lookups by NPC go through
 * Find, and its callers choose what an NPC without a place gets.
 */
#include "zones/zone_points_data.h"

#include "engine/core/random.h"
#include "npc/npc.h"

#include <algorithm>

using namespace engine;

namespace sequora {

int ZonePointsData::Load() const { return static_cast<int>(std::ranges::count_if(Points, &ZoneTargetPoint::IsBusy)); }

std::optional<int> ZonePointsData::GetRandomFreePoint(int availablePoints) const {
    std::vector<int> free;
    // Limited by both the bought size and the real count: with 12 places and 6 available, only 0
    // to 5 are considered. Zero available gives no place.
    for (int number = 0; number < std::min(availablePoints, Count()); ++number)
        if (Points[number].IsFree()) free.push_back(number);
    if (free.empty()) return std::nullopt;
    return free[Random().Range(0, static_cast<int>(free.size()))];
}

int ZonePointsData::GetPointNumber(const Object& point) const {
    const auto found =
        std::ranges::find_if(Points, [&](const ZoneTargetPoint& entry) { return entry.Point == &point; });
    // An object that is not in the list also yields 0, the number of the first place.
    return found == Points.end() ? 0 : static_cast<int>(found - Points.begin());
}

// Replaces any earlier occupant; a number outside the list throws.
void ZonePointsData::SetNPC(NPC& npc, int number) { Points.at(number).Occupant = npc; }

void ZonePointsData::ClearNPC(const NPC& npc) {
    // Nothing changes if the NPC holds no place, so a zone can call this for any death.
    for (ZoneTargetPoint& entry : Points)
        if (entry.Occupant == &npc) entry.Occupant = nullptr;
}

void ZonePointsData::Clear() {
    for (ZoneTargetPoint& entry : Points) entry.Occupant = nullptr;
}

NPC* ZonePointsData::GetRandomNPC() const {
    // Picks the occupant of the lowest-numbered busy place, or null when all are free.
    const auto found = std::ranges::find_if(Points, &ZoneTargetPoint::IsBusy);
    return found == Points.end() ? nullptr : found->Occupant.Get();
}

bool ZonePointsData::IsPointBusy(int number) const { return Points.at(number).IsBusy(); }

NPC* ZonePointsData::GetNPCOfPoint(int number) const { return Points.at(number).Occupant.Get(); }

const ZoneTargetPoint* ZonePointsData::Find(const NPC& npc) const {
    const auto found =
        std::ranges::find_if(Points, [&](const ZoneTargetPoint& entry) { return entry.Occupant == &npc; });
    // Points into the list itself, so the result must not be kept across a change to the list's
    // size.
    return found == Points.end() ? nullptr : &*found;
}

Object& ZonePointsData::GetPointOfNPC(const NPC& npc) const {
    const ZoneTargetPoint* entry = Find(npc);
    // An NPC without a place gets the first one, so the list must not be empty.
    return *(entry ? *entry : Points.front()).Point;
}

ZoneTargetPointAnimationType ZonePointsData::GetAnimationTypeForNPC(const NPC& npc) const {
    const ZoneTargetPoint* entry = Find(npc);
    return entry ? entry->AnimationType : ZoneTargetPointAnimationType::Stay;
}

} // namespace sequora
