#pragma once

namespace sequora {

/// The value is also the weapon's model number, in the weapon slot, the weapons list and the shop's record.
enum class WeaponTypes {
    Pistol_Default,
    Pistol_Deagle,
    Melee_Bat,
    Melee_Katana,
    Shotgun_SawOff,
    Shotgun_Shotgun,
    Rifle_AK47,
    Rifle_M4,
    Flamethrower,
    Flamethrower_Extra,
    Bow_Bow,
    Bow_Crossbow,
};

} // namespace sequora
