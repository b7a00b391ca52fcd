/*
 * Answers questions about weapon settings: values scaled by health, values by upgrade level, and
 * the blood effect for a hit. Two small helpers do the arithmetic, one blending between a pair of
 * factors and one reading a table with its level clamped. Check holds the loaded list to the rules
 * that the lookups depend on, above all that an entry's position equals its type's number.
 */
#include "combat/weapons_list.h"

#include "engine/core/enum.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {
namespace {

/// The factor of a "ByHealth" pair: x at health 0, y at full health.
float ByHealth(engine::Vec2 range, float health) {
    // The pair need not rise: with x = 2 and y = 1, health 0.25 gives 2 + 0.25 * (1 - 2) = 1.75.
    // Clamping keeps the factor between the two ends.
    const float h = std::clamp(health, 0.0f, 1.0f);
    return range.x + h * (range.y - range.x);
}

// One factor scales both axes, so health changes the size of the spread but not its proportions.
engine::Vec2 ByHealth(engine::Vec2 value, engine::Vec2 range, float health) { return value * ByHealth(range, health); }

float AtLevel(const std::vector<float>& table, int level) {
    // This must come before the clamp, whose upper bound would be -1 for an empty table. With
    // three entries, level 5 reads the last and level -1 the first.
    if (table.empty()) return 0;
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

} // namespace

engine::Vec2 WeaponSpreadSettings::GetStartSpreadRange(float health) const {
    return ByHealth(StartSpreadRange, StartSpreadRangeByHealth, health);
}

engine::Vec2 WeaponSpreadSettings::GetExtraSpreadPerShot(float health) const {
    return ByHealth(ExtraSpreadPerShot, ExtraSpreadPerShotByHealth, health);
}

engine::Vec2 WeaponSpreadSettings::GetMaxExtraSpread(float health) const {
    return ByHealth(MaxExtraSpread, MaxExtraSpreadByHealth, health);
}

// The result is in seconds, so a factor above 1 makes the spread linger longer after the last
// shot.
float WeaponSpreadSettings::GetClearExtraSpreadCooldown(float health) const {
    return ClearExtraSpreadCooldown * ByHealth(ClearExtraSpreadByHealth, health);
}

// Gives the bare factor; GetCooldown multiplies it by the seconds.
float WeaponSettingsSO::GetHealthCooldownCoefficient(float health) const {
    return ByHealth(CooldownByHealthRange, health);
}

float WeaponSettingsSO::GetDamageCoefficient(int level) const { return AtLevel(DamageCoefficient, level); }

float WeaponSettingsSO::GetImpulse(int level) const { return AtLevel(Impulse, level); }

// The name is returned by reference and belongs to these settings, so it must not be kept beyond
// them.
const std::string& WeaponSettingsSO::GetHitBlood(bool isBloody, bool isBoss) const {
    if (isBloody) return isBoss ? Boss_HitBloodFx_Bloody : HitBloodFx_Bloody;
    return isBoss ? Boss_HitBloodFx : HitBloodFx;
}

const std::string& WeaponSettingsSO::GetHeadshotBlood(bool isBloody, bool isBoss) const {
    if (isBloody) return isBoss ? Boss_HitHeadshotFx_Bloody : HitHeadshotFx_Bloody;
    return isBoss ? Boss_HitHeadshotFx : HitHeadshotFx;
}

const WeaponsListSO& WeaponsListSO::Load() { return engine::LoadSettings<WeaponsListSO>("combat/weapons"); }

// The type's number is used directly as the index, which is right only for a list in WeaponTypes
// order. A number past the end throws.
const WeaponSettingsSO& WeaponsListSO::Get(WeaponTypes type) const {
    return Weapons.at(static_cast<std::size_t>(engine::ToInt(type)));
}

void WeaponsListSO::Check(const engine::JsonIn& in) const {
    // The size is compared first, then the loop stops at the first entry out of place. Swapping
    // entries 2 and 3 fails at index 2, and a duplicate fails too, as it cannot match two
    // positions.
    bool isInOrder = Weapons.size() == static_cast<std::size_t>(engine::EnumCount<WeaponTypes>);
    for (std::size_t index = 0; isInOrder && index < Weapons.size(); ++index)
        isInOrder = engine::ToInt(Weapons[index].Type) == static_cast<int>(index);
    in.Require(isInOrder, "Weapons", "needs one entry for each weapon, in the order of WeaponTypes");
    for (const WeaponSettingsSO& weapon : Weapons) {
        const std::string name(engine::EnumName(weapon.Type));
        in.Require(!weapon.Impulse.empty() && !weapon.DamageCoefficient.empty(), name,
                   "needs an Impulse and a DamageCoefficient for at least one level");
        // A factor of 0 would let a weapon fire every frame.
        in.Require(weapon.CooldownByHealthRange.x > 0 && weapon.CooldownByHealthRange.y > 0,
                   name + ".CooldownByHealthRange", "must be above 0 at both ends");
        // Together with the factors above 0, this keeps GetCooldown above 0 at any health.
        in.Require(weapon.Cooldown > 0, name + ".Cooldown", "must be above 0");
        in.Require(weapon.BulletPerShot >= 1, name + ".BulletPerShot", "must be at least 1");
        // Asked of every weapon, even one open from the start or sold by purchase.
        in.Require(weapon.RentSettings.Rewarded >= 1 && weapon.RentSettings.RentLenght >= 1, name + ".RentSettings",
                   "needs at least one ad and one day");
        in.Require(weapon.RentSettings.Rewarded <= WeaponRentSettingsSO::MostRewarded, name + ".RentSettings.Rewarded",
                   "must be at most " + std::to_string(WeaponRentSettingsSO::MostRewarded) +
                       ", the marks on the stand's card");
        const bool isHold = weapon.ControlType == ShotButtonControlType::Hold;
        // The comparison below works both ways: a rifle set to Press fails, and so does a pistol
        // set to Hold. A new weapon that fires while held must be added to this list.
        const bool needsHold = weapon.Type == WeaponTypes::Rifle_AK47 || weapon.Type == WeaponTypes::Rifle_M4 ||
                               weapon.Type == WeaponTypes::Flamethrower ||
                               weapon.Type == WeaponTypes::Flamethrower_Extra;
        in.Require(isHold == needsHold, name + ".ControlType", "is Hold for rifles and flamethrowers only");
    }
}

} // namespace sequora
