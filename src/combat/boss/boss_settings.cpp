/*
 * Turns a boss's level into the numbers of its fight: health, armour, speed, pauses and damage.
 * Lower limits keep high levels from shrinking the pauses to nothing. Check holds the giant's
 * settings to what the fight code relies on, such as attack numbers that fit the list and clips
 * that raise the events it waits for.
 */
#include "combat/boss/boss_settings.h"

#include "engine/animation/clip_data.h"
#include "engine/animation/controller.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {
namespace {

/// Within the limits, and never below the floor, even where the limit is lower.
float ClampFloorFirst(float value, float low, float high) { return std::max(low, std::min(value, high)); }

/// The moments that the giant's cycle waits for in each attack clip.
constexpr std::string_view AttackEvents[] = {"OnGrowl", "OnAttack", "OnFinishAttack"};

} // namespace

int BossSettingsSO::GetHealth(int level, float maxWeaponCoefficient, float lastBossHealth) const {
    // At the defaults, level 3 with a coefficient of 1.5 gives (500 + 300) * 1.5 = 1200. A stored
    // floor of 50000 would give 25000, above MaxHealth. The cast below drops any fraction.
    const float health = static_cast<float>(StartHealth + level * ExtraHealthPerLevel) * maxWeaponCoefficient;
    return static_cast<int>(ClampFloorFirst(health, lastBossHealth * 0.5f, static_cast<float>(MaxHealth)));
}

int BossSettingsSO::GetArmor(int level, float maxWeaponCoefficient, float lastBossArmor) const {
    const float armor = static_cast<float>(StartArmor + level * ExtraArmorPerLevel) * maxWeaponCoefficient;
    return static_cast<int>(ClampFloorFirst(armor, lastBossArmor * 0.5f, static_cast<float>(MaxArmor)));
}

float BossSettingsSO::GetAttackSpeed(int level) const {
    // Level 3 at the defaults gains 0.3 of the range, so 1 + 0.3 * 0.6 = 1.18; from level 10 on,
    // the speed stays at 1.6.
    const float share = std::clamp(ExtraSpeedPerLevel * static_cast<float>(level), 0.0f, 1.0f);
    return AttackSpeedRange.x + share * (AttackSpeedRange.y - AttackSpeedRange.x);
}

const GiantBossSettingsSO& GiantBossSettingsSO::Load() {
    return engine::LoadSettings<GiantBossSettingsSO>("combat/giant");
}

void GiantBossSettingsSO::Check(const engine::JsonIn& in) const {
    const int first = static_cast<int>(AttackAnimationsKeys.x);
    const int last = static_cast<int>(AttackAnimationsKeys.y);
    // Numbers start at 1 because attack k reads Attacks[k - 1]; a range of 1 to 4 therefore needs
    // at least four entries.
    in.Require(first >= 1 && first <= last, "AttackAnimationsKeys", "must run upwards from 1");
    in.Require(last <= static_cast<int>(Attacks.size()), "Attacks", "must give every attack number a zone");
    // Without these moments the cycle stops for good in the middle of an attack.
    for (const GiantAttackData& attack : Attacks) {
        const engine::ClipData& clip = engine::LoadClip(attack.Clip);
        for (const std::string_view event : AttackEvents)
            in.Require(std::ranges::any_of(clip.Events, [&](const auto& data) { return data.Name == event; }),
                       "Attacks", engine::Format("needs the clip {0} to raise {1}", attack.Clip, event));
        in.Require(attack.ZoneSize.x > 0 && attack.ZoneSize.y > 0 && attack.ZoneSize.z > 0, "Attacks",
                   "needs a zone of some size for every attack");
    }
    in.Require(Damage > 0 && GetDamage(20) <= 1, "Damage",
               "must be a share of the player's health, 0..1, at any level");
    in.Require(IdleDuration.x > 0 && IdleDuration.x <= IdleDuration.y, "IdleDuration", "must be above 0, upwards");
    in.Require(MinIdleDuration > 0 && MinPrepareDuration > 0, "MinIdleDuration",
               "and MinPrepareDuration must be above 0");
    in.Require(Boss.StartHealth > 0 && Boss.MaxHealth > 0, "Boss", "must have some health");
    in.Require(!BoneDamage.Bones.empty(), "BoneDamage", "must list at least one bone");
    in.Require(HitReactions.Duration > 0, "HitReactions", "must take some time");
    in.Require(Mass > 0 && DisableRagdollCooldown > 0, "Mass", "and DisableRagdollCooldown must be above 0");
}

float GiantBossSettingsSO::GetRandomIdleDuration(int level) const {
    const float idle =
        engine::Random().Range(IdleDuration) * (1 - IdleDurationPerLevelCoefficient * static_cast<float>(level));
    // Level 5 scales the default 2.5 to 4 seconds by 0.6, to 1.5 to 2.4. From level 13 the default
    // factor is negative, and this floor is what keeps the rest above zero.
    return std::max(idle, MinIdleDuration);
}

float GiantBossSettingsSO::GetPrepareDuration(int level) const {
    // The default 1.2 seconds shrinks by 0.06 a level and meets the 0.6 floor at level 10.
    return std::max(PrepareDuration * (1 - PrepareDurationPerLevelCoefficient * static_cast<float>(level)),
                    MinPrepareDuration);
}

float GiantBossSettingsSO::GetDamage(int level) const {
    // Grows in a straight line: the default 0.25 becomes 0.375 at level 5.
    return Damage * (DamagePerLevelCoefficient * static_cast<float>(level) + 1);
}

} // namespace sequora
