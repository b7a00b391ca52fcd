#pragma once

#include "combat/weapon_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "monetization/shop_product_names.h"
#include "platform/taptic_types.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// How a weapon attacks. Every kind but Melee is a gun.
enum class AttackTypes { Melee, SingleShot, MultiShot, Flow, Projectile };

/// Press: one attack for each press of a shot button, then a cooldown. Hold: fires while a button is held.
enum class ShotButtonControlType { Press, Hold };

enum class WeaponRentTypes { Rewarded, IAP };

/// The terms on which a weapon that is not the player's from the start can be had.
struct WeaponRentSettingsSO {
    bool IsOpenFromStart = false;
    WeaponRentTypes RentType = WeaponRentTypes::Rewarded;
    /// The most ads that one rent may ask: the card under the weapon on the stand has a mark for each.
    static constexpr int MostRewarded = 5;

    /// Ads to watch for one rent.
    int Rewarded = 3;
    /// Days that one rent lasts.
    int RentLenght = 7;
    ShopProductNames Product = ShopProductNames::Weapon_Pistol_Deagle;
    ENGINE_FIELDS(IsOpenFromStart, RentType, Rewarded, RentLenght, Product)

    bool IsRewardedRent() const { return RentType == WeaponRentTypes::Rewarded && !IsOpenFromStart; }
    bool IsIAPRent() const { return RentType == WeaponRentTypes::IAP && !IsOpenFromStart; }
    bool IsNeedToOpen() const { return !IsOpenFromStart; }
};

/// The spread of gun shots, in units of the muzzle's right and up per unit forward. Each "ByHealth" pair is the
/// factor at health 0 (x) and at full health (y).
struct WeaponSpreadSettings {
    engine::Vec2 StartSpreadRange{0};
    engine::Vec2 StartSpreadRangeByHealth{1};
    engine::Vec2 ExtraSpreadPerShot{0};
    engine::Vec2 ExtraSpreadPerShotByHealth{1};
    engine::Vec2 MaxExtraSpread{0};
    engine::Vec2 MaxExtraSpreadByHealth{1};
    /// Seconds without a shot after which the growing spread starts again from nothing.
    float ClearExtraSpreadCooldown = 0.5f;
    engine::Vec2 ClearExtraSpreadByHealth{1};
    ENGINE_FIELDS(StartSpreadRange, StartSpreadRangeByHealth, ExtraSpreadPerShot, ExtraSpreadPerShotByHealth,
                  MaxExtraSpread, MaxExtraSpreadByHealth, ClearExtraSpreadCooldown, ClearExtraSpreadByHealth)

    engine::Vec2 GetStartSpreadRange(float health) const;
    engine::Vec2 GetExtraSpreadPerShot(float health) const;
    engine::Vec2 GetMaxExtraSpread(float health) const;
    float GetClearExtraSpreadCooldown(float health) const;
};

/// One weapon model: how it attacks, how hard by upgrade level, how it shakes, bleeds and sounds, and its rent.
/// Effects are names of settings/effects/ looks.
struct WeaponSettingsSO {
    WeaponTypes Type = WeaponTypes::Pistol_Default;
    AttackTypes AttackType = AttackTypes::SingleShot;
    ShotButtonControlType ControlType = ShotButtonControlType::Press;
    WeaponRentSettingsSO RentSettings;
    /// Key of the weapon's name in the strings.
    std::string LocalName;
    /// The model, as `props/weapons/NAME`.
    std::string Model;
    WeaponSpreadSettings Spread;
    float Damage = 10;
    /// What the weapon adds to the strength by which bosses are scaled.
    float DamageToBaseCoefficient = 1;
    /// The same for hordes.
    float HordeCoefficient = 1;
    /// Seconds between presses at a health factor of 1.
    float Cooldown = 1;
    /// The cooldown's factor at health 0 (x) and at full health (y); both above 0.
    engine::Vec2 CooldownByHealthRange{1};
    TapticTypes Taptic = TapticTypes::Light;
    float ShakeAmplitude = 0;
    float ShakeFrequency = 0;
    float ShakeDuration = 0;
    /// The reach of a shot, in metres.
    float MaxDistance = 100;
    int BulletPerShot = 1;
    /// By upgrade level; at least one entry each.
    std::vector<float> Impulse{1};
    std::vector<float> DamageCoefficient{1};
    std::string HitImpactFx;
    std::string HitBloodFx, HitHeadshotFx, Boss_HitBloodFx, Boss_HitHeadshotFx;
    std::string HitBloodFx_Bloody, HitHeadshotFx_Bloody, Boss_HitBloodFx_Bloody, Boss_HitHeadshotFx_Bloody;
    engine::AudioClip ShotSound, HitSound;
    std::string AnimatorHealthSpeedKey = "HealthSpeed";
    ENGINE_FIELDS(Type, AttackType, ControlType, RentSettings, LocalName, Model, Spread, Damage,
                  DamageToBaseCoefficient, HordeCoefficient, Cooldown, CooldownByHealthRange, Taptic, ShakeAmplitude,
                  ShakeFrequency, ShakeDuration, MaxDistance, BulletPerShot, Impulse, DamageCoefficient, HitImpactFx,
                  HitBloodFx, HitHeadshotFx, Boss_HitBloodFx, Boss_HitHeadshotFx, HitBloodFx_Bloody,
                  HitHeadshotFx_Bloody, Boss_HitBloodFx_Bloody, Boss_HitHeadshotFx_Bloody, ShotSound, HitSound,
                  AnimatorHealthSpeedKey)

    bool IsGun() const { return AttackType != AttackTypes::Melee; }
    /// Health is clamped to 0..1.
    float GetHealthCooldownCoefficient(float health) const;
    float GetCooldown(float health) const { return Cooldown * GetHealthCooldownCoefficient(health); }
    /// Levels beyond either end of a table take its nearest entry.
    float GetDamageCoefficient(int level) const;
    float GetImpulse(int level) const;
    const std::string& GetHitBlood(bool isBloody, bool isBoss) const;
    const std::string& GetHeadshotBlood(bool isBloody, bool isBoss) const;
};

/// settings/combat/weapons.json: one entry for each weapon, in the order of WeaponTypes.
struct WeaponsListSO {
    std::vector<WeaponSettingsSO> Weapons;
    ENGINE_FIELDS(Weapons)

    static const WeaponsListSO& Load();
    const WeaponSettingsSO& Get(WeaponTypes type) const;
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
