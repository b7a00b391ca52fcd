#pragma once

#include "npc/npc_camp_status_save_data.h"
#include "zones/camp/camp_types.h"
#include "zones/zone.h"
#include "zones/zone_settings.h"

namespace engine {
class Text;
}

namespace sequora {

class CampLivingHouse;
class CampResourceHouse;
class DecontaminationRoom;
class Door;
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

struct CampNPCConditionIconsData {
    NPCCampConditionTypes Type = NPCCampConditionTypes::Healthy;
    /// A sprite.
    std::string Icon;
    ENGINE_FIELDS(Type, Icon)
};

struct CampResourceIconsData {
    CampResourceTypes Type = CampResourceTypes::Aid;
    /// A sprite.
    std::string Icon;
    ENGINE_FIELDS(Type, Icon)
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
    /// The face that stands for each condition on the boards and panels.
    std::vector<CampNPCConditionIconsData> Emoji;
    std::vector<CampResourceIconsData> Resources;
    /// The sprite of the generator's counter.
    std::string EnergyIcon;
    ENGINE_FIELDS(HasSize, StartSize, MaximumSize, PermanentCost, CostPerNPC, ManualEvacuationDays,
                  ManualEvacuationData, EvacuationFrequency, EvacuationSize, Reward, DayToOpenAccessToCamp,
                  DayToStartUseResources, Emoji, Resources, EnergyIcon)

    static const CampZoneSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    bool IsEvacuationToday(int day) const;
    bool IsEnoughCampLoad(int day, int load) const;
    int GetClosestEvacuationDayNumber(int day) const;
    int GetClosestEvacuationSize(int day) const;
    CurrencyData GetReward(NPCCampConditionTypes condition) const;
    /// The first entry's when the condition has none.
    const std::string& GetEmoji(NPCCampConditionTypes condition) const;
    const std::string& GetResourceIcon(CampResourceTypes type) const;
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
    // The hints about the camp, each with the spot to point at.
    static inline engine::Event<engine::Vec3> OnFirstCampTutorial;
    static inline engine::Event<engine::Vec3> OnCampFoodTutorial;
    static inline engine::Event<engine::Vec3> OnCampAidTutorial;
    static inline engine::Event<engine::Vec3> OnCampWaterTutorial;
    static inline engine::Event<engine::Vec3> OnCampEnergyTutorial;

    /// Where the camp's hints point.
    struct HintSpots {
        engine::Vec3 Enter, Food, Aid, Water, Energy;
    };

    /// What stands in the camp besides its places.
    struct Buildings {
        std::vector<engine::Handle<CampLivingHouse>> Houses;
        std::vector<engine::Handle<CampResourceHouse>> Stores;
        /// It lets the player in once the camp is open.
        engine::Handle<Door> Gate;
        HintSpots Hints{};
    };

    /// `points` are the places in the houses, house by house.
    static CampZone& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> points,
                           engine::Object& closedSign, DecontaminationRoom& entrance, Buildings buildings);

    CampZone() : Zone(ZoneTypes::Camp) {}

    int Size() const override;
    const CampZoneSettingsSO& Settings() const { return static_cast<const CampZoneSettingsSO&>(*_zoneSettings); }
    /// What a night needs of a supply.
    int GetConsumeSpeed(CampResourceTypes type) const;
    /// The room of the first store of that kind; 6 when there is none.
    int GetStockSize(CampResourceTypes type) const;
    /// Every house gives the occupants on its places their poses anew.
    void UpdateNPCAnimationStates();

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
    /// A newcomer goes to a free place that has its bed: one among the first beds of each house, by its level.
    std::optional<int> ChooseFreePoint() const override;
    bool HasBed(int number) const;
    void OnWakeButtonClicked();
    void OnPlayerEnterCamp();
    void OnFinishTutorial();
    /// Supplies came from elsewhere: the whole camp redraws.
    void OnCollectCampResource();
    void RefreshStores(CampZoneSaveData& camp);

    void UpdateCampOpenState(SaveData& data);
    /// The closed sign and its countdown, the scenery before the gate, and the gate, as the day and the training
    /// have them.
    void ShowOpenState(const SaveData& data);
    void SetNPCToIdlePoint(NPC& npc);
    /// Up to `count` occupants, the sick first, then the healthy, then the happy.
    void Evacuate(int count);
    void CheckCampResoruce(int day);
    void UseCampResources(CampZoneSaveData& camp);
    void SpendCampMaintenance() const;

    engine::Handle<DecontaminationRoom> _decontaminationRoom;
    std::vector<engine::Handle<CampLivingHouse>> _livingHouses;
    std::vector<engine::Handle<CampResourceHouse>> _resourceHouses;
    engine::Handle<Door> _campEnterDoor;
    HintSpots _hintSpots{};
    engine::Handle<engine::Object> _closeCampSign;
    /// Road blocks and strapped supplies before the gate, once the training is over and until the camp opens.
    engine::Handle<engine::Object> _closeCampVisualContainer;
    engine::Handle<engine::Text> _closeCampSignText;
};

} // namespace sequora
