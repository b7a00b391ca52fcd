#pragma once

#include "foundation/money/currency_data.h"
#include "player/stations/mini_game.h"
#include "zones/camp/camp_types.h"

#include <vector>

namespace engine {
class AudioSource;
class JsonIn;
} // namespace engine

namespace sequora {

class CampUpgradeUI;
class CampZone;
class NPC;
struct CampZoneSaveData;

/// One living house's beds and prices: settings/zones/camp_house_N.json.
struct CampLivingHouseSettingsSO {
    /// Its key in the camp's saved houses.
    int HouseNumber = 0;
    /// Beds at level 0.
    int StartSize = 2;
    /// Places per level, as the panel shows them; the camp itself grows by one a level.
    int ExtraSizePerLevel = 1;
    int MaxLevel = 3;
    /// The step from level i at index i.
    std::vector<CurrencyData> UpgradePrices;
    ENGINE_FIELDS(HouseNumber, StartSize, ExtraSizePerLevel, MaxLevel, UpgradePrices)

    static const CampLivingHouseSettingsSO& Load(int house);
    void Check(const engine::JsonIn& in) const;
};

/// One pose that a house offers its occupants, and where it is taken.
struct CampLivingHouseAnimationData {
    CampLivingHouseAnimationTypes Type = CampLivingHouseAnimationTypes::IdleWall;
    /// For a pose that needs no bed.
    engine::Handle<engine::Object> Point;
    /// By place in the house: on that place's bed.
    std::vector<engine::Handle<engine::Object>> BedSleepPoints;
    std::vector<engine::Handle<engine::Object>> BedSittingPoints;
    /// Where the occupant's floating label goes in this pose, from its feet.
    engine::Vec3 InfoContainerHeight{0, 2.05f, 0};

    bool IsSleep() const { return Type == CampLivingHouseAnimationTypes::Sleep; }
    bool IsSit() const { return Type == CampLivingHouseAnimationTypes::SittingOnBed; }
    bool NotUseBed() const { return !IsSleep() && !IsSit(); }
};

/// An occupant standing on one of a house's places, by its number in the house.
struct CampHouseOccupant {
    engine::Handle<NPC> Npc;
    int Place = 0;
};

/// A living house of the camp: a station that sells levels, each adding a bed and a place in the camp, while the
/// generator has energy to spare. It also gives the occupants on its places their poses: asleep or sitting on their
/// own beds, squatting, doing push-ups, leaning on the wall or shivering, no pose twice.
class CampLivingHouse final : public MiniGame {
public:
    /// A level was bought: the camp grows by a place, and the generator's load by a unit.
    static inline engine::Event<> OnUpgradeCampLiving;
    static inline engine::Event<ResourceTypes> OnNotEnoughCurrency;
    /// At every refresh of its panel at the top level, as the other buildings' panels do.
    static inline engine::Event<> OnUpgradeCampHouseToMax;

    /// On an object at the house's station anchor. `places` are the camp places of this house, `beds` the bed
    /// anchors, by place; `poseSpots` the free floor of its poses that need no bed.
    static CampLivingHouse& Build(engine::Object& object, const CampLivingHouseSettingsSO& settings,
                                  std::vector<engine::Handle<engine::Object>> places,
                                  const std::vector<engine::Handle<engine::Object>>& beds,
                                  const std::vector<engine::Handle<engine::Object>>& poseSpots);

    CampLivingHouse() : MiniGame(MiniGames::CampLiving) {}

    const CampLivingHouseSettingsSO& Settings() const { return *_settings; }
    const std::vector<engine::Handle<engine::Object>>& Points() const { return _points; }
    /// Its number among this house's places; none for a place elsewhere.
    std::optional<int> PlaceOf(const engine::Object& point) const;
    /// Beds at the saved level.
    int BedCount(const CampZoneSaveData& camp) const;

    /// After a load or a purchase: shows the beds of the saved level.
    void UpdateData(CampZone& zone, CampZoneSaveData& camp);
    /// Every occupant of the house, in place order, takes a pose of its own.
    void SetNPCAnimations(const std::vector<CampHouseOccupant>& occupants);
    /// A newcomer takes one of the poses that nobody holds, walking into it.
    void SettleNewcomer(NPC& npc, int place);

    bool TryToEnterMiniGame() override;
    std::string GetCursorText() const override;

private:
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    void OnUpgradeClicked(CurrencyData price);
    void RefreshPanel();
    /// Where the pose is taken by one standing on that place of the house.
    engine::Object& TargetOf(const CampLivingHouseAnimationData& pose, int place) const;
    void TakePose(NPC& npc, int pose, int place, float seconds);

    const CampLivingHouseSettingsSO* _settings = nullptr;
    std::vector<engine::Handle<engine::Object>> _beds;
    std::vector<engine::Handle<engine::Object>> _points;
    std::vector<CampLivingHouseAnimationData> _animationPoints;
    engine::Handle<engine::AudioSource> _audio;

    engine::Handle<CampZone> _zone;
    /// Which occupant holds which pose, by index into the poses.
    std::vector<std::pair<engine::Handle<NPC>, int>> _poses;
    engine::Subscription _upgradeSubscription;
};

} // namespace sequora
