/*
 * Runs one house of the camp: its beds, the poses of its occupants and the panel that sells the
 * next level. The saved level gives the bed count, and UpdateData shows that many beds.
 * SetNPCAnimations deals poses to all occupants afresh, while SettleNewcomer adds one to those
 * held; both go through TakePose and share the list of held poses, which keeps two occupants out
 * of one pose. Entering the panel subscribes to its upgrade click, and leaving drops the
 * subscription.
 */
#include "zones/camp/camp_living_house.h"

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "npc/identity/npc_info.h"
#include "npc/motion/npc_animator.h"
#include "npc/npc.h"
#include "zones/camp/camp_upgrade_ui.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {
namespace {

/// A new bed is put up in so long.
constexpr float BedRiseTime = 0.45f;
constexpr float SoundHolderLife = 1;

} // namespace

const CampLivingHouseSettingsSO& CampLivingHouseSettingsSO::Load(int house) {
    return LoadSettings<CampLivingHouseSettingsSO>(Format("zones/camp_house_{0}", house));
}

void CampLivingHouseSettingsSO::Check(const JsonIn& in) const {
    in.Require(StartSize > 0, "StartSize", "must give the house a bed");
    in.Require(MaxLevel >= 0, "MaxLevel", "must not be negative");
    // Index i prices the step from level i, so MaxLevel 3 needs entries 0 to 2; extra entries
    // pass.
    in.Require(std::ssize(UpgradePrices) >= MaxLevel, "UpgradePrices", "must price every level up to MaxLevel");
}

std::optional<int> CampLivingHouse::PlaceOf(const Object& point) const {
    for (int place = 0; place < std::ssize(_points); ++place)
        if (_points[place].Get() == &point) return place;
    return std::nullopt;
}

int CampLivingHouse::BedCount(const CampZoneSaveData& camp) const {
    return camp.GetLivingLevel(_settings->HouseNumber) + _settings->StartSize;
}

void CampLivingHouse::UpdateData(CampZone& zone, CampZoneSaveData& camp) {
    _zone = zone;
    const int beds = BedCount(camp);
    // With StartSize 2 at level 1, beds 0 to 2 show. A count above the number of beds shows them
    // all.
    for (int bed = 0; bed < std::ssize(_beds); ++bed) _beds[bed]->SetActive(bed < beds);
}

void CampLivingHouse::SetNPCAnimations(const std::vector<CampHouseOccupant>& occupants) {
    // Poses are drawn without putting back, so no two occupants get the same. With more occupants
    // than poses, the later ones in the list are left as they were.
    std::vector<int> remaining(_animationPoints.size());
    for (int pose = 0; pose < std::ssize(remaining); ++pose) remaining[pose] = pose;
    _poses.clear();
    for (const CampHouseOccupant& occupant : occupants) {
        if (remaining.empty()) break;
        const int drawn = Random().Range(0, static_cast<int>(remaining.size()));
        const int pose = remaining[drawn];
        remaining.erase(remaining.begin() + drawn);
        TakePose(*occupant.Npc, pose, occupant.Place, 0);
    }
}

void CampLivingHouse::SettleNewcomer(NPC& npc, int place) {
    // Frees the poses of those gone, dead or in another zone, and the newcomer's own, so that it
    // never holds two. The empty handle is tested first, as the later tests look through it.
    std::erase_if(_poses, [&npc](const auto& held) {
        return !held.first || held.first.Get() == &npc || held.first->IsDead() ||
               held.first->Data().Location.Zone != ZoneTypes::Camp;
    });
    std::vector<int> free;
    for (int pose = 0; pose < std::ssize(_animationPoints); ++pose)
        if (std::ranges::none_of(_poses, [pose](const auto& held) { return held.second == pose; }))
            free.push_back(pose);
    // With no pose free, the newcomer stays as it is and holds none.
    if (free.empty()) return;
    TakePose(npc, free[Random().Range(0, static_cast<int>(free.size()))], place, GlobalConstants::AnimationDuration05);
}

Object& CampLivingHouse::TargetOf(const CampLivingHouseAnimationData& pose, int place) const {
    if (pose.NotUseBed()) return *pose.Point;
    const auto& points = pose.IsSleep() ? pose.BedSleepPoints : pose.BedSittingPoints;
    // A place without a point of its own falls back to the first: with two points, place 3 uses
    // point 0. The list must therefore hold at least one point, or `at` throws.
    return *points.at(place < std::ssize(points) ? place : 0);
}

void CampLivingHouse::TakePose(NPC& npc, int pose, int place, float seconds) {
    const CampLivingHouseAnimationData& data = _animationPoints[pose];
    const Object& target = TargetOf(data, place);
    // An older tween would go on moving the NPC away from its new target.
    tween::Kill(npc.Owner());
    if (seconds > 0) {
        tween::Move(npc.Owner(), target.Position(), seconds);
        tween::Rotate(npc.Owner(), target.Euler(), seconds);
    } else {
        npc.Owner().SetPosition(target.Position());
        npc.Owner().SetEuler(target.Euler());
    }
    npc.Animator().SetCampAnimationState(data.Type);
    npc.Info().SetInfoContainerHeightForCamp(data.InfoContainerHeight);
    _poses.emplace_back(npc, pose);
}

bool CampLivingHouse::TryToEnterMiniGame() {
    EnterMiniGameSetup();
    return true;
}

std::string CampLivingHouse::GetCursorText() const { return Localize("Cursor_CampLivingHouse"); }

void CampLivingHouse::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    CampUpgradeUI& panel = UI<CampUpgradeUI>();
    panel.Initialize("Cursor_CampLivingHouse");
    RefreshPanel();
    _upgradeSubscription = panel.OnUpgradeClicked.Subscribe([this](CurrencyData price) { OnUpgradeClicked(price); });
}

void CampLivingHouse::RefreshPanel() {
    CampUpgradeUI& panel = UI<CampUpgradeUI>();
    const SaveData& data = SaveSystem::Data();
    const int level = data.Camp.GetLivingLevel(_settings->HouseNumber);
    panel.SetLine(0, Format("{0}: {1}", Localize("CampLivingHouseUI_Size"),
                            _settings->StartSize + level * _settings->ExtraSizePerLevel));
    panel.SetLine(
        1, Format("{0}: {1}/{2}", Localize("CampLivingHouseUI_CampSize"), _zone ? _zone->Load() : 0, data.Camp.Size));
    const bool isAtTop = panel.ShowUpgrade({.Level = level,
                                            .MaxLevel = _settings->MaxLevel,
                                            .Prices = &_settings->UpgradePrices,
                                            .HasEnergy = data.Camp.IsEnoughGeneratorEnergy(data)});
    if (isAtTop) OnUpgradeCampHouseToMax.Raise();
}

void CampLivingHouse::OnUpgradeClicked(CurrencyData price) {
    SaveData& data = SaveSystem::Data();
    // Payment comes first; if it fails, neither the level nor the beds change.
    if (!data.Resources.TryToRemoveCurrency(price)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    // Counted before the upgrade, the number of beds is the index of the new one: with beds 0 to 2
    // standing, the count 3 names the fourth.
    const int newBed = BedCount(data.Camp);
    data.Camp.UpgradeLivingZone(_settings->HouseNumber);
    if (_zone) UpdateData(*_zone, data.Camp);
    if (newBed < std::ssize(_beds)) {
        Object& bed = *_beds[newBed];
        // UpdateData has just switched the bed on; it is flattened here and then grown to full
        // height, with a small overshoot from the ease.
        bed.SetLocalScale({1, 0.05f, 1});
        tween::Scale(bed, 1, BedRiseTime).SetEase(Ease::OutBack);
    }
    OnUpgradeCampLiving.Raise();
    RefreshPanel();
    data.HowToExpandCampTutorial = true;
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    if (_audio) _audio->PlayOneShot(AudioClip("camp/build"));
}

void CampLivingHouse::OnExitButtonClicked() {
    // Dropped before the game finishes, so that no later click on the panel buys for this house;
    // the next entry subscribes anew.
    _upgradeSubscription = {};
    FinishMiniGame(true, SoundHolderLife);
}

} // namespace sequora
