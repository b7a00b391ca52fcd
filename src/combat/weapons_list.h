#pragma once

#include "combat/weapon_types.h"
#include "engine/core/fields.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// What one weapon model adds to the strength by which bosses and hordes are scaled.
struct WeaponSettings {
    WeaponTypes Type = WeaponTypes::Pistol_Default;
    float DamageToBaseCoefficient = 1;
    float HordeCoefficient = 1;
    ENGINE_FIELDS(Type, DamageToBaseCoefficient, HordeCoefficient)
};

/// settings/combat/weapons.json: one entry for each weapon, in the order of WeaponTypes.
struct WeaponsList {
    std::vector<WeaponSettings> Weapons;
    ENGINE_FIELDS(Weapons)

    static const WeaponsList& Load();
    const WeaponSettings& Get(WeaponTypes type) const;
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
