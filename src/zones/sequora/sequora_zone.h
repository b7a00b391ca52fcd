#pragma once

#include "engine/core/math.h"
#include "zones/zone.h"
#include "zones/zone_settings.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace sequora {

class SequoraUpgradeZone;

/// The pen's bought size, its nightly upkeep, and what clearing it pays or costs.
struct SequoraZoneSettingsSO : ZoneSettingsSO {
    /// The price of each next size step, by level.
    std::vector<CurrencyData> UpgradePrices;
    /// For each cleared occupant who was sick when the pen turned.
    CurrencyData RewardForInfected;
    /// For each cleared occupant who was not.
    CurrencyData PenaltyForHealthy;
    /// Degrees added to a zombie occupant's heading.
    engine::Vec2 RandomRotationForZombie{-60, 60};
    /// Metres added to a zombie occupant's place along the world's forward axis.
    engine::Vec2 RandomOffsetForZombie{-0.5f, -1};
    ENGINE_FIELDS(HasSize, StartSize, MaximumSize, PermanentCost, CostPerNPC, UpgradePrices, RewardForInfected,
                  PenaltyForHealthy, RandomRotationForZombie, RandomOffsetForZombie)

    static const SequoraZoneSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The pen for those whose fate the player leaves open. Its size is bought. When one occupant turns overnight, all
/// of them do: the pen takes nobody and lets nobody be called back until the player clears it, which kills them
/// all and pays or fines for each by what it was before the turn.
class SequoraZone final : public Zone {
public:
    /// An occupant killed by clearing; its body is to be taken away.
    static inline engine::Event<NPC&> OnClearNPC;
    /// A placement filled the pen.
    static inline engine::Event<> OnFullPackSequora;

    /// `places` are the pen's places, in the order in which bought sizes open them; `upgrade` is the station that
    /// sells them, handed the pen's record at every load.
    static SequoraZone& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> places,
                              SequoraUpgradeZone& upgrade);

    SequoraZone() : Zone(ZoneTypes::Sequora) {}

    /// A called-back occupant leaves its place before it walks.
    void ReleasePlace(NPC& npc) { OnDeathNPC(npc); }
    NPC* GetRandomNPC() const { return _points.GetRandomNPC(); }

    bool HasFreeSpace() const override { return Zone::HasFreeSpace() && !_isContaminated; }
    int Size() const override;
    const SequoraZoneSettingsSO& Settings() const { return static_cast<const SequoraZoneSettingsSO&>(*_zoneSettings); }

    bool IsContaminated() const { return _isContaminated; }
    bool IsClearProccess() const { return _isClearSequoraActive; }
    /// Clearing: the gas fills the pen, and the kill comes `ClearNPCCooldown` seconds later.
    void Clear();

    /// Long enough for the gas to be watched, and for the bed to turn away a player who runs off to sleep meanwhile.
    static constexpr float ClearNPCCooldown = 10;

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data) override;
    void OnInspectionNPC(NPC& npc, ZoneTypes decision, bool fromRecheck) override;
    void OnReachDestinationEvent(NPC& npc, NPCNavigationTarget target) override;
    void OnNewDay(int day) override;
    void OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) override;

    void SetNPCToIdlePoint(NPC& npc);
    void SpendSequoraMaintenance() const;
    void OnContaminationSignal();
    engine::Routine ClearRoutine();
    void ProcessClearRewardAndPenalty() const;

    std::vector<engine::Handle<engine::Object>> _npcPlaces;
    engine::Handle<SequoraUpgradeZone> _upgradeZone;
    /// The gas that fills the pen while it is being cleared.
    std::vector<engine::Handle<engine::ParticleSystem>> _clearFx;
    bool _isContaminated = false;
    bool _isClearSequoraActive = false;
};

} // namespace sequora
