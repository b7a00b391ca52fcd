#pragma once

#include "zones/zone.h"
#include "zones/zone_settings.h"

namespace engine {
class ParticleSystem;
}

namespace sequora {

/// What the chamber pays or charges for whom it puts down. Only StartSize of the base is read.
struct EliminationZoneSettingsSO : ZoneSettingsSO {
    CurrencyData RewardForSuspiciousInfected;
    CurrencyData RewardForInfected;
    CurrencyData PenaltyForSuspiciousHealthy;
    CurrencyData PenaltyForHealthy;
    ENGINE_FIELDS(HasSize, StartSize, MaximumSize, PermanentCost, CostPerNPC, RewardForSuspiciousInfected,
                  RewardForInfected, PenaltyForSuspiciousHealthy, PenaltyForHealthy)

    static const EliminationZoneSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The chamber: an NPC sent to elimination walks in, and a moment after it arrives it is put down, and the player
/// is paid or fined by what it truly was. It takes the next only while its first place is free.
class EliminationZone final : public Zone {
public:
    /// Its corpse is to be taken away.
    static inline engine::Event<NPC&> OnEliminateNPC;

    /// `points` are the places inside the chamber, the first of them the one where the end comes.
    static EliminationZone& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> points);

    EliminationZone() : Zone(ZoneTypes::Elimination) {}

    bool HasFreeSpace() const override { return !_points.IsPointBusy(0); }
    const EliminationZoneSettingsSO& Settings() const {
        return static_cast<const EliminationZoneSettingsSO&>(*_zoneSettings);
    }

private:
    void OnReachDestinationEvent(NPC& npc, NPCNavigationTarget target) override;
    void OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) override;

    void EliminateNPC(NPC& npc);
    engine::Routine EliminateAfterDelay(engine::Handle<NPC> npc);
    void CheckNPCWasInfected(const NPC& npc) const;

    engine::Handle<engine::ParticleSystem> _terminationFx;
    float _deleteNPCCooldown = 1;
};

} // namespace sequora
