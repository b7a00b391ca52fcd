#pragma once

#include "npc/npc_camp_status_save_data.h"
#include "zones/camp/camp_types.h"
#include "zones/zone.h"
#include "zones/zone_settings.h"

namespace engine {
class Text;
}

namespace sequora {

class DecontaminationRoom;
struct CampZoneSaveData;

struct EvacuationSettingData {
    int DayNumber = 0;
    int EvacuationSize = 0;
    ENGINE_FIELDS(DayNumber, EvacuationSize)
};

struct CampReleaseBonusData {
    NPCCampConditionTypes State = NPCCampConditionTypes::Healthy;
    CurrencyData Reward;
    ENGINE_FIELDS(State, Reward)
};

/// The camp's convoys, what they pay, and when the camp opens and begins to eat. Days are stored day numbers.
struct CampZoneSettingsSO : ZoneSettingsSO {
    /// The first day of the regular schedule; the convoys before it are listed.
    int ManualEvacuationDays = 19;
    /// In ascending day order.
    std::vector<EvacuationSettingData> ManualEvacuationData;
    int EvacuationFrequency = 3;
    /// The evacuees of a regular convoy, and the load that it needs.
    int EvacuationSize = 4;
    std::vector<CampReleaseBonusData> Reward;
    int DayToOpenAccessToCamp = 2;
    /// Nights eat only once the new day's number is above this.
    int DayToStartUseResources = 3;
    ENGINE_FIELDS(HasSize, StartSize, MaximumSize, PermanentCost, CostPerNPC, ManualEvacuationDays,
                  ManualEvacuationData, EvacuationFrequency, EvacuationSize, Reward, DayToOpenAccessToCamp,
                  DayToStartUseResources)

    static const CampZoneSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    bool IsEvacuationToday(int day) const;
    bool IsEnoughCampLoad(int day, int load) const;
    int GetClosestEvacuationDayNumber(int day) const;
    int GetClosestEvacuationSize(int day) const;
    CurrencyData GetReward(NPCCampConditionTypes condition) const;
};

/// Where those who were let in live until a convoy takes them. Its size grows with the living houses; each night it
/// feeds its occupants from the stores, charges its upkeep and, on convoy nights, sends the sick away first.
class CampZone final : public Zone {
public:
    /// It has been evacuated, and is to be taken away.
    static inline engine::Event<NPC&> OnReleaseNPC;
    /// Its occupants or supplies changed.
    static inline engine::Event<> OnUpdateCampInfo;
    /// A placement filled the camp.
    static inline engine::Event<> OnFullPackCamp;

    /// `points` are the places in the houses, in the order in which house levels open them.
    static CampZone& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> points,
                           engine::Object& closedSign, DecontaminationRoom& entrance);

    CampZone() : Zone(ZoneTypes::Camp) {}

    int Size() const override;
    const CampZoneSettingsSO& Settings() const { return static_cast<const CampZoneSettingsSO&>(*_zoneSettings); }
    /// What a night needs of a supply.
    int GetConsumeSpeed(CampResourceTypes type) const;

    void RecalculateCampSize();
    /// Every occupant leaves at once, each paid by its condition.
    void OnManualEvacuation();

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data) override;
    void OnInspectionNPC(NPC& npc, ZoneTypes decision, bool fromRecheck) override;
    void OnReachDestinationEvent(NPC& npc, NPCNavigationTarget target) override;
    void OnNewDay(int day) override;
    void OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) override;

    void UpdateCampOpenState(SaveData& data);
    void SetNPCToIdlePoint(NPC& npc);
    /// Up to `count` occupants, the sick first, then the healthy, then the happy.
    void Evacuate(int count);
    void CheckCampResoruce(int day);
    void UseCampResources(CampZoneSaveData& camp);
    void SpendCampMaintenance() const;

    engine::Handle<DecontaminationRoom> _decontaminationRoom;
    engine::Handle<engine::Object> _closeCampSign;
    engine::Handle<engine::Text> _closeCampSignText;
};

} // namespace sequora
