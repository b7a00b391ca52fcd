/*
 * Answers which weapons are owned and how strong the usable ones are, from three lists kept in the
 * save. Ownership and coefficients change through separate calls, so opening a weapon does not by
 * itself raise a maximum.
 */
#include "combat/weapons_save_data.h"

#include "engine/core/lists.h"

namespace sequora {
namespace {

float Strongest(const std::vector<float>& coefficients) {
    // The maximum of an empty range is undefined, hence the 1: {1, 1.5, 1.2} gives 1.5, an empty
    // list gives 1.
    return coefficients.empty() ? 1 : std::ranges::max(coefficients);
}

} // namespace

bool WeaponsSaveData::IsOpen(WeaponTypes type) const { return engine::Contains(Weapons, type); }

void WeaponsSaveData::OpenWeapon(WeaponTypes type) { engine::AddUnique(Weapons, type); }

void WeaponsSaveData::CloseWeapon(WeaponTypes type) { std::erase(Weapons, type); }

void WeaponsSaveData::TryToAddWeaponCoefficient(float coefficient, float hordeCoefficient) {
    engine::AddUnique(UsedWeaponCoefficients, coefficient);
    engine::AddUnique(HordeWeaponCoefficients, hordeCoefficient);
}

void WeaponsSaveData::TryToRemoveWeaponCoefficient(float coefficient, float hordeCoefficient) {
    // Matches by exact float equality, so pass the very values that were added; an absent one
    // changes nothing.
    std::erase(UsedWeaponCoefficients, coefficient);
    std::erase(HordeWeaponCoefficients, hordeCoefficient);
}

float WeaponsSaveData::MaxCoefficient() const { return Strongest(UsedWeaponCoefficients); }

float WeaponsSaveData::HordeCoefficient() const { return Strongest(HordeWeaponCoefficients); }

} // namespace sequora
