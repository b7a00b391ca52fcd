#pragma once

#include "combat/weapon_types.h"
#include "engine/core/fields.h"

#include <vector>

namespace sequora {

/// The weapons that the player owns, and how strong the usable ones are; bosses and hordes are scaled to match.
struct WeaponsSaveData {
    std::vector<WeaponTypes> Weapons;
    /// Distinct values: two weapons of equal strength share one entry.
    std::vector<float> UsedWeaponCoefficients{1};
    std::vector<float> HordeWeaponCoefficients{1};
    ENGINE_FIELDS(Weapons, UsedWeaponCoefficients, HordeWeaponCoefficients)

    bool IsOpen(WeaponTypes type) const;
    void OpenWeapon(WeaponTypes type);
    void CloseWeapon(WeaponTypes type);

    void TryToAddWeaponCoefficient(float coefficient, float hordeCoefficient);
    void TryToRemoveWeaponCoefficient(float coefficient, float hordeCoefficient);
    /// The largest of each list; 1 if it is empty.
    float MaxCoefficient() const;
    float HordeCoefficient() const;
};

} // namespace sequora
