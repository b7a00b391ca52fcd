/*
 * Runs the camp: who lives on which place, when convoys take occupants away, what the night
 * consumes and when the camp opens. The save holds the size, supplies and opening flags, while the
 * zone's points hold the occupants; houses and stores are told to redraw themselves after a
 * change. OnNewDay drives the daily course, in which a convoy leaves before supplies are used and
 * upkeep is paid. OnLoadSave is the common refresh, used after a load and again after supplies
 * change.
 */
#include "zones/camp/camp_zone.h"

#include "economy/notices/new_day_event_panel.h"
#include "economy/seasons/christmas_tree_collectable.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/identity/npc_info.h"
#include "npc/npc.h"
#include "player/world/door.h"
#include "ui/sleep/sleep_ui.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_auto_resource_handler.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/decontamination_room.h"

namespace sequora {
namespace {

/// The opening day's gift of food never comes to more than this.
constexpr int MaximumOpeningFood = 10;
/// The room assumed for a supply that has no store.
constexpr int DefaultStockSize = 6;

// When a convoy takes only some of the occupants, this order decides who leaves. A condition left
// out of the list would never be evacuated.
constexpr NPCCampConditionTypes EvacuationOrder[] = {NPCCampConditionTypes::Sick, NPCCampConditionTypes::Healthy,
                                                     NPCCampConditionTypes::Happy};

ProfitTypes ConvoyProfit(NPCCampConditionTypes condition) {
    switch (condition) {
    case NPCCampConditionTypes::Sick: return ProfitTypes::CampConvoy_Sick;
    case NPCCampConditionTypes::Happy: return ProfitTypes::CampConvoy_Happy;
    default: return ProfitTypes::CampConvoy_Healthy;
    }
}

} // namespace

const CampZoneSettingsSO& CampZoneSettingsSO::Load() { return engine::LoadSettings<CampZoneSettingsSO>("zones/camp"); }

void CampZoneSettingsSO::Check(const engine::JsonIn& in) const {
    ZoneSettingsSO::Check(in);
    // The frequency is a divisor in the convoy calendar, so zero would divide by zero.
    in.Require(EvacuationFrequency > 0, "EvacuationFrequency", "must be above 0");
    // While the manual days last, the lookups fall back on the first or last entry of this list,
    // so it must not be empty.
    in.Require(ManualEvacuationDays <= 0 || !ManualEvacuationData.empty(), "ManualEvacuationData",
               "must list the convoys before ManualEvacuationDays");
    // Starts at 1 to compare each entry with the one before. Strict order lets the lookups stop at
    // the first entry that is not in the past, and it rules out two convoys on one day.
    for (std::size_t entry = 1; entry < ManualEvacuationData.size(); ++entry)
        in.Require(ManualEvacuationData[entry - 1].DayNumber < ManualEvacuationData[entry].DayNumber,
                   "ManualEvacuationData", "must ascend by day");
    // This list and the two below supply their first entry as the fallback for an unlisted key, so
    // each needs at least one.
    in.Require(!Reward.empty(), "Reward", "must pay for at least one condition");
    in.Require(!Emoji.empty(), "Emoji", "must give at least one condition a face");
    in.Require(!Resources.empty(), "Resources", "must give at least one supply an icon");
}

bool CampZoneSettingsSO::IsEvacuationToday(int day) const {
    // With ManualEvacuationDays 10 and a frequency of 3, day 12 gives (12 - 10 + 1) % 3 = 0, so
    // convoys come on days 12, 15, 18 and so on.
    if (day >= ManualEvacuationDays) return (day - ManualEvacuationDays + 1) % EvacuationFrequency == 0;
    return std::ranges::any_of(ManualEvacuationData, [day](const auto& entry) { return entry.DayNumber == day; });
}

bool CampZoneSettingsSO::IsEnoughCampLoad(int day, int load) const {
    if (day >= ManualEvacuationDays) return load >= EvacuationSize;
    // During the manual days the size comes from the entry of that very day; a day without an
    // entry is never enough, whatever the load.
    for (const EvacuationSettingData& entry : ManualEvacuationData)
        if (entry.DayNumber == day) return load >= entry.EvacuationSize;
    return false;
}

int CampZoneSettingsSO::GetClosestEvacuationDayNumber(int day) const {
    if (day >= ManualEvacuationDays) {
        int next = day;
        while (next % EvacuationFrequency != 0) ++next;
        return next;
    }
    for (const EvacuationSettingData& entry : ManualEvacuationData)
        if (entry.DayNumber >= day) return entry.DayNumber;
    return ManualEvacuationData.back().DayNumber;
}

int CampZoneSettingsSO::GetClosestEvacuationSize(int day) const {
    if (day >= ManualEvacuationDays) return EvacuationSize;
    // The entries ascend, so the first one not yet past is the nearest. Today's own entry counts,
    // which is why OnNewDay can use this for the convoy leaving now.
    for (const EvacuationSettingData& entry : ManualEvacuationData)
        if (entry.DayNumber >= day) return entry.EvacuationSize;
    return ManualEvacuationData.front().EvacuationSize;
}

CurrencyData CampZoneSettingsSO::GetReward(NPCCampConditionTypes condition) const {
    for (const CampReleaseBonusData& entry : Reward)
        if (entry.State == condition) return entry.Reward;
    // A condition without an entry of its own is paid like the first one listed.
    return Reward.front().Reward;
}

const std::string& CampZoneSettingsSO::GetEmoji(NPCCampConditionTypes condition) const {
    for (const CampNPCConditionIconsData& entry : Emoji)
        if (entry.Type == condition) return entry.Icon;
    return Emoji.front().Icon;
}

const std::string& CampZoneSettingsSO::GetResourceIcon(CampResourceTypes type) const {
    for (const CampResourceIconsData& entry : Resources)
        if (entry.Type == type) return entry.Icon;
    return Resources.front().Icon;
}

int CampZone::Size() const { return SaveSystem::Data().Camp.Size; }

void CampZone::OnEnable() {
    Zone::OnEnable();
    Listen(SleepUI::OnWakeButtonClicked, &CampZone::OnWakeButtonClicked);
    Listen(DecontaminationRoom::OnPlayerEnterCamp, &CampZone::OnPlayerEnterCamp);
    Listen(Tutorial::OnFinishTutorial, &CampZone::OnFinishTutorial);
    Listen(CampLivingHouse::OnUpgradeCampLiving, &CampZone::RecalculateCampSize);
    Listen(CampAutoResourceHandler::OnBuyCampResource, &CampZone::OnCollectCampResource);
    Listen(ChristmasTreeCollectable::OnBuyCampResource, &CampZone::OnCollectCampResource);
    Listen(NewDayEventPanel::OnEvacuationNow, &CampZone::OnManualEvacuation);
}

void CampZone::RecalculateCampSize() {
    CampZoneSaveData& camp = SaveSystem::Data().Camp;
    // A start of 10 with 3 bought places and a maximum of 12 gives 12. std::clamp needs StartSize
    // to be no greater than MaximumSize.
    camp.Size =
        std::clamp(Settings().StartSize + camp.GetExtraLivingSize(), Settings().StartSize, Settings().MaximumSize);
    AnnounceCapacity();
}

// Also runs after a supply is collected and after the night's consumption, so whatever is added
// here happens then too.
void CampZone::OnLoadSave(SaveData& data) {
    RecalculateCampSize();
    UpdateCampOpenState(data);
    for (const engine::Handle<CampLivingHouse>& house : _livingHouses) house->UpdateData(*this, data.Camp);
    RefreshStores(data.Camp);
    OnUpdateCampInfo.Raise();
    // The poses wait until the delay is over and read the occupants only then, so those put on
    // their places in the meantime are included.
    Invoke("UpdateNPCAnimationStates", GlobalConstants::AnimationDuration10, [this] { UpdateNPCAnimationStates(); });
}

void CampZone::RefreshStores(CampZoneSaveData& camp) {
    for (const engine::Handle<CampResourceHouse>& store : _resourceHouses) store->UpdateData(*this, camp);
}

void CampZone::UpdateNPCAnimationStates() {
    for (const engine::Handle<CampLivingHouse>& house : _livingHouses) {
        std::vector<CampHouseOccupant> occupants;
        // Points are scanned in camp order, while Place is the number within the house. A house
        // with nobody in it still gets an empty list, which lets it drop its old poses.
        for (const ZoneTargetPoint& point : _points.Points) {
            if (point.IsFree()) continue;
            if (const std::optional<int> place = house->PlaceOf(*point.Point))
                occupants.push_back({.Npc = point.Occupant, .Place = *place});
        }
        house->SetNPCAnimations(occupants);
    }
}

// All candidates are gathered before one is drawn at random, so the choice is not tied to the
// order of the points. No value means that no free place has a bed or that the camp is full.
std::optional<int> CampZone::ChooseFreePoint() const {
    std::vector<int> free;
    for (int number = 0; number < _points.Count(); ++number)
        if (_points.Points[number].IsFree() && HasBed(number)) free.push_back(number);
    // Never beyond the camp's size, whatever the houses say.
    if (free.empty() || Load() >= Size()) return std::nullopt;
    return free[engine::Random().Range(0, static_cast<int>(free.size()))];
}

bool CampZone::HasBed(int number) const {
    // Without houses the first Size() points count as having beds: a size of 8 allows numbers 0 to
    // 7.
    if (_livingHouses.empty()) return number < Size();
    const engine::Object& point = *_points.Points[number].Point;
    for (const engine::Handle<CampLivingHouse>& house : _livingHouses)
        if (const std::optional<int> place = house->PlaceOf(point))
            return *place < house->BedCount(SaveSystem::Data().Camp);
    // A point that belongs to no house has no bed.
    return false;
}

void CampZone::OnCollectCampResource() { OnLoadSave(SaveSystem::Data()); }

int CampZone::GetStockSize(CampResourceTypes type) const {
    for (const engine::Handle<CampResourceHouse>& store : _resourceHouses)
        if (store->ResourceType() == type) return store->StockSize();
    return DefaultStockSize;
}

void CampZone::OnWakeButtonClicked() {
    const SaveData& data = SaveSystem::Data();
    if (data.Day.Number < Settings().DayToOpenAccessToCamp) return;
    engine::log::Info("Лагерь уже открыт, проверим, нужно ли показать туториал на лагерь");
    // The event is captured by reference and must outlive the delay; the spot is copied, since the
    // local parameter is gone by then.
    const auto later = [this](engine::Event<engine::Vec3>& hint, engine::Vec3 spot) {
        Invoke("CampHint", GlobalConstants::AnimationDuration10, [&hint, spot] { hint.Raise(spot); });
    };
    // The branches exclude one another, so a morning brings one hint at most, and the first unset
    // flag decides which.
    if (!data.FirstEnterCampTutorial) {
        later(OnFirstCampTutorial, _hintSpots.Enter);
    } else if (!data.HowToBuyAidTutorial) {
        // While the aid flag is unset, this branch also holds back the hints for water and energy,
        // even on a morning when nobody is sick.
        if (GetConsumeSpeed(CampResourceTypes::Aid) > 0) later(OnCampAidTutorial, _hintSpots.Aid);
    } else if (!data.HowToBuyWaterTutorial) {
        later(OnCampWaterTutorial, _hintSpots.Water);
    } else if (!data.HowToBuyCampEnergyTutorial && !data.Camp.IsEnoughGeneratorEnergy(data)) {
        later(OnCampEnergyTutorial, _hintSpots.Energy);
    }
}

void CampZone::OnPlayerEnterCamp() {
    // The food hint stands outside the morning chain: it comes on entering the camp, until its
    // flag is set.
    if (SaveSystem::Data().HowToBuyFoodTutorial) return;
    Invoke("CampHint", GlobalConstants::AnimationDuration10, [this] { OnCampFoodTutorial.Raise(_hintSpots.Food); });
}

// Calls ShowOpenState rather than UpdateCampOpenState, so that finishing the tutorial opens the
// door without announcing the day or giving food again.
void CampZone::OnFinishTutorial() { ShowOpenState(SaveSystem::Data()); }

void CampZone::ShowOpenState(const SaveData& data) {
    const int day = data.Day.Number;
    const int opening = Settings().DayToOpenAccessToCamp;
    // The sign follows the day alone, while the closed camp's visuals and the door also wait for
    // the tutorial to be completed.
    _closeCampSign->SetActive(day < opening);
    _closeCampVisualContainer->SetActive(day < opening && data.Tutorial.IsCompleted);
    if (_campEnterDoor) _campEnterDoor->ChangePlayerAccess(day >= opening && data.Tutorial.IsCompleted);
    // Opening on day 5, the sign on day 3 says 2. Once the camp is open the text is left alone, as
    // the sign is hidden.
    if (day < opening)
        _closeCampSignText->SetText(engine::Format("{0} {1} {2}", engine::Localize("Camp_OpenAccess"), opening - day,
                                                   engine::Localize("SleepUI_NewDayEvent_Days")));
}

void CampZone::UpdateCampOpenState(SaveData& data) {
    const int day = data.Day.Number;
    const int opening = Settings().DayToOpenAccessToCamp;
    ShowOpenState(data);
    if (day < opening) {
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::DayToCamp, opening - day);
    } else if (day == opening) {
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::TodayCamp, 0);
        // One unit fewer than there are occupants, kept between 0 and the maximum: an empty camp
        // gets 0, five occupants get 4 and fifteen get 10.
        data.Camp.AddResource(CampResourceTypes::Food, std::min(std::max(Load() - 1, 0), MaximumOpeningFood));
        // OnNewDay comes here without a full refresh, so the stores must be told of the gift at
        // this point.
        RefreshStores(data.Camp);
    }
}

void CampZone::OnInspectionNPC(NPC& npc, ZoneTypes decision, bool fromRecheck) {
    // Decisions for other zones stop here and never reach the base class.
    if (decision != ZoneTypes::Camp) return;
    Zone::OnInspectionNPC(npc, decision, fromRecheck);
    OnUpdateCampInfo.Raise();
    // Tested after the base class has handled the decision, and for equality, so the event comes
    // only when the load is exactly the size.
    if (Load() == Size()) OnFullPackCamp.Raise();
}

void CampZone::OnReachDestinationEvent(NPC& npc, NPCNavigationTarget target) {
    if (target != NPCNavigationTarget::Camp) return;
    OnUpdateCampInfo.Raise();
    // The occupant must already hold a point, as both the idle point and the house's place are
    // looked up from it. The house's pose then follows on top of the plain idle one.
    SetNPCToIdlePoint(npc);
    // A newcomer settles at once; the restored wait for the poses that follow every load.
    engine::Object& point = _points.GetPointOfNPC(npc);
    for (const engine::Handle<CampLivingHouse>& house : _livingHouses)
        if (const std::optional<int> place = house->PlaceOf(point)) house->SettleNewcomer(npc, *place);
}

void CampZone::SetNPCToIdlePoint(NPC& npc) {
    npc.ReachIdlePoint(_points.GetPointOfNPC(npc), _points.GetAnimationTypeForNPC(npc));
}

void CampZone::OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) {
    if (location.Zone != ZoneTypes::Camp) return;
    // Whoever fell ill in the camp overnight is stopped at its entrance, as on the way in.
    if (_decontaminationRoom && !_decontaminationRoom->CheckNPCAccess(npc)) return;
    // A save can name a place outside the present camp. Such an occupant is logged and gets no
    // place, rather than reading past the end of the points.
    if (location.PointNumber < 0 || location.PointNumber >= _points.Count()) {
        engine::log::Warning("{} was saved on camp place {}, which the camp lacks", npc.Owner().Name(),
                             location.PointNumber);
        return;
    }
    // Must come before the lines below, which find the point through its occupant.
    _points.SetNPC(npc, location.PointNumber);
    npc.SetStartPoint(_points.GetPointOfNPC(npc));
    SetNPCToIdlePoint(npc);
    AnnounceCapacity();
}

void CampZone::OnNewDay(int day) {
    const CampZoneSettingsSO& settings = Settings();
    engine::log::Info("Лагерь проверяет, не нужно ли освободить лагерь");
    // Comes before supplies are used, so that food given on the opening day is already in store.
    UpdateCampOpenState(SaveSystem::Data());
    if (settings.IsEvacuationToday(day) && settings.IsEnoughCampLoad(day, Load())) {
        const int count = settings.GetClosestEvacuationSize(day);
        engine::log::Info("Освобождаем {} чел", count);
        // Those who leave are gone before supplies and upkeep are reckoned, so they neither eat
        // nor cost anything on this day.
        Evacuate(count);
        // Places have just been emptied, so the remaining occupants are given their poses afresh.
        UpdateNPCAnimationStates();
        SpendCampMaintenance();
        CheckCampResoruce(day);
        AnnounceCapacity();
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::ConvoySuccess, 0);
        OnUpdateCampInfo.Raise();
    } else if (settings.IsEvacuationToday(day)) {
        engine::log::Info("Пропускаем этот день, не набрано достаточное количество НПС");
        CheckCampResoruce(day);
        UpdateNPCAnimationStates();
        SpendCampMaintenance();
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::ConvoyFail, settings.GetClosestEvacuationSize(day));
    } else {
        engine::log::Info("Пропускаем этот день, не тот номер");
        CheckCampResoruce(day);
        UpdateNPCAnimationStates();
        SpendCampMaintenance();
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::DaysToConvoy,
                                         settings.GetClosestEvacuationDayNumber(day) - day);
    }
}

void CampZone::OnManualEvacuation() {
    engine::log::Info("Обработка принудительной ручной эвакуации");
    // Takes everyone, whatever the calendar or the convoy's usual size, and uses no supplies or
    // upkeep.
    Evacuate(Load());
    AnnounceCapacity();
    OnUpdateCampInfo.Raise();
}

// Goes through all points once for each condition. A count of 3 with two sick and four healthy
// occupants takes both sick and the first healthy one in point order. With fewer occupants than
// the count, it simply takes them all.
void CampZone::Evacuate(int count) {
    for (const NPCCampConditionTypes condition : EvacuationOrder) {
        for (ZoneTargetPoint& point : _points.Points) {
            // Tested before each point, so a count of zero or less evacuates nobody.
            if (count <= 0) return;
            if (point.IsFree() || point.Occupant->Data().CampState.Condition != condition) continue;
            // The kill saves, and its death frees this place: hold the occupant here.
            const engine::Handle<NPC> occupant = point.Occupant;
            GlobalEventsManager::Earn(ConvoyProfit(condition), Settings().GetReward(condition));
            // Emptied before the kill, so that the save made during it no longer finds anyone on
            // this place.
            point.Occupant = {};
            occupant->Kill(false);
            // Listeners receive the occupant after the kill, so the held handle must still lead to
            // it at this point.
            OnReleaseNPC.Raise(*occupant);
            --count;
        }
    }
}

void CampZone::CheckCampResoruce(int day) {
    // The first use comes on the day after DayToStartUseResources: a setting of 5 spares day 5 and
    // starts on day 6.
    if (day <= Settings().DayToStartUseResources) return;
    CampZoneSaveData& camp = SaveSystem::Data().Camp;
    UseCampResources(camp);
    // Consumption changed only the save and the occupants; this brings stores, houses and panels
    // up to date.
    OnLoadSave(SaveSystem::Data());
    // The three tests are independent, so one morning can report several empty stores. The notice
    // depends on the stock being zero now, and so it returns each day that it stays empty.
    if (camp.GetResource(CampResourceTypes::Water) == 0)
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::WaterSupply, 0);
    if (camp.GetResource(CampResourceTypes::Food) == 0)
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::FoodSupply, 0);
    if (camp.GetResource(CampResourceTypes::Aid) == 0)
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::MedicineSupply, 0);
}

void CampZone::UseCampResources(CampZoneSaveData& camp) {
    // Takes one unit if there is one and tells whether it did, so the stock never falls below zero
    // here.
    const auto take = [&camp](CampResourceTypes type) {
        if (camp.GetResource(type) <= 0) return false;
        camp.UseResource(type, 1);
        return true;
    };
    // Supplies go out in point order: with two units of food for five occupants, the first two are
    // fed and the other three go without.
    for (const ZoneTargetPoint& point : _points.Points) {
        if (point.IsFree()) continue;
        NPC& npc = *point.Occupant;
        // The order of the operands matters: an occupant who is not sick counts as treated without
        // reaching take(), so aid is spent on the sick alone.
        const bool aid = npc.Data().CampState.Condition != NPCCampConditionTypes::Sick || take(CampResourceTypes::Aid);
        // Food and water are taken separately, so a lack of one does not stop the other from being
        // used.
        const bool food = take(CampResourceTypes::Food);
        const bool water = take(CampResourceTypes::Water);
        npc.Data().CampState.UpdateCondition(aid, food, water);
        // Follows the update, so that the occupant's display shows the new condition and not last
        // night's.
        npc.Info().UpdateCampCondition(npc.Data().CampState.Condition);
    }
}

void CampZone::SpendCampMaintenance() const {
    // Each occupant is booked as a separate expense, and the permanent cost comes once even for an
    // empty camp: four occupants make five entries.
    for (int occupant = 0; occupant < Load(); ++occupant)
        GlobalEventsManager::Spend(LossesTypes::CampZoneCostPerNPC, Settings().CostPerNPC);
    GlobalEventsManager::Spend(LossesTypes::CampZoneCostPermanent, Settings().PermanentCost);
}

int CampZone::GetConsumeSpeed(CampResourceTypes type) const {
    // Has to mirror UseCampResources, where each occupant takes one food and one water and each
    // sick one takes one aid. If the two drift apart, the stores' warnings and the panel's figure
    // no longer match what the night takes.
    if (type != CampResourceTypes::Aid) return Load();
    int sick = 0;
    for (const ZoneTargetPoint& point : _points.Points)
        if (point.IsBusy() && point.Occupant->Data().CampState.Condition == NPCCampConditionTypes::Sick) ++sick;
    return sick;
}

} // namespace sequora
