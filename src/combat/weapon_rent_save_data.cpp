/*
 * Moves a weapon's record between rented, bought and neither, and gives each weapon type a record.
 */
#include "combat/weapon_rent_save_data.h"

#include "engine/core/enum.h"

namespace sequora {

// Replaces the whole record, so the watched-ad count and IsBuyed start over.
void WeaponRentData::StartRewardedRent(int start, int finish) {
    *this = {.IsRented = true, .RentStartDay = start, .RentFinishDay = finish};
}

void WeaponRentData::StartBuyedRent() {
    IsRented = false;
    IsBuyed = true;
}

void WeaponRentData::StopBuyedRent() {
    IsRented = false;
    IsBuyed = false;
}

WeaponRentSaveData::WeaponRentSaveData() {
    for (const WeaponTypes type : engine::EnumValues<WeaponTypes>) Weapons.try_emplace(type);
}

} // namespace sequora
