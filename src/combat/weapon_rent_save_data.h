#pragma once

#include "combat/weapon_types.h"
#include "engine/core/fields.h"

#include <map>

namespace sequora {

/// Whether one weapon is bought or rented. Days are stored day numbers.
struct WeaponRentData {
    static constexpr int NoDay = -1;

    bool IsRented = false;
    bool IsBuyed = false;
    int RentStartDay = NoDay;
    /// The rent is over on the morning of this day.
    int RentFinishDay = NoDay;
    /// Ads watched toward the next rent.
    int RewardedWatched = 0;
    ENGINE_FIELDS(IsRented, IsBuyed, RentStartDay, RentFinishDay, RewardedWatched)

    void StartRewardedRent(int start, int finish);
    void StartBuyedRent();
    void StopBuyedRent();
    bool IsRentExpired(int dayNumber) const { return IsRented && dayNumber >= RentFinishDay; }
    void ExpireRent() { *this = {}; }
};

/// The rent of every weapon.
struct WeaponRentSaveData {
    /// Holds every type, in the enumeration's order, also after a save that lacks some has been read.
    std::map<WeaponTypes, WeaponRentData> Weapons;
    ENGINE_FIELDS(Weapons)

    WeaponRentSaveData();

    bool IsRented(WeaponTypes type) const {
        const auto entry = Weapons.find(type);
        return entry != Weapons.end() && entry->second.IsRented;
    }
    /// By the weapon's number, as goods name their models; a number that is no weapon is not rented.
    bool IsRented(int type) const { return IsRented(static_cast<WeaponTypes>(type)); }
    bool IsRentExpired(WeaponTypes type, int dayNumber) const { return Weapons.at(type).IsRentExpired(dayNumber); }
    int GetWatchedRewardeds(WeaponTypes type) const { return Weapons.at(type).RewardedWatched; }
    int GetRentStartDay(WeaponTypes type) const { return Weapons.at(type).RentStartDay; }
    int GetRentFinishDay(WeaponTypes type) const { return Weapons.at(type).RentFinishDay; }
    /// Meaningful only while it is rented.
    int GetRentLeftDays(WeaponTypes type, int todayNumber) const { return GetRentFinishDay(type) - todayNumber; }
    bool IsWeaponReadyToBeRented(WeaponTypes type, int target) const { return GetWatchedRewardeds(type) >= target; }

    void OnWatchRentRewarded(WeaponTypes type) { ++Weapons[type].RewardedWatched; }
    void StartRentRewardWeapon(WeaponTypes type, int startDay, int finishDay) {
        Weapons[type].StartRewardedRent(startDay, finishDay);
    }
    void ExpireRent(WeaponTypes type) { Weapons[type].ExpireRent(); }
    void Buy(WeaponTypes type) { Weapons[type].StartBuyedRent(); }
    void UnBuy(WeaponTypes type) { Weapons[type].StopBuyedRent(); }
};

} // namespace sequora
