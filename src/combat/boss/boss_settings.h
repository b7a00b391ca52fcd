#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "npc/appearance/bone_reactions.h"
#include "npc/npc_damage_settings.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// What every boss grows by with its level, n. Health and armour are scaled by the strongest weapon the player owns.
struct BossSettingsSO {
    int StartHealth = 500;
    int StartArmor = 200;
    int ExtraHealthPerLevel = 100;
    int ExtraArmorPerLevel = 50;
    int MaxHealth = 20000;
    int MaxArmor = 8000;
    /// The share of AttackSpeedRange gained with each level.
    float ExtraSpeedPerLevel = 0.1f;
    engine::Vec2 AttackSpeedRange{1, 1.6f};
    ENGINE_FIELDS(StartHealth, StartArmor, ExtraHealthPerLevel, ExtraArmorPerLevel, MaxHealth, MaxArmor,
                  ExtraSpeedPerLevel, AttackSpeedRange)

    /// Never below half the stored floor, which wins over MaxHealth.
    int GetHealth(int level, float maxWeaponCoefficient, float lastBossHealth) const;
    int GetArmor(int level, float maxWeaponCoefficient, float lastBossArmor) const;
    float GetAttackSpeed(int level) const;
};

/// The ground that one of the giant's attacks strikes, in the giant's own space (+Z ahead), and its clip.
struct GiantAttackData {
    std::string Clip;
    engine::Vec3 ZoneCenter{0};
    engine::Vec3 ZoneSize{1};
    /// Whether the blow shakes the player's view.
    bool Shakes = true;
    ENGINE_FIELDS(Clip, ZoneCenter, ZoneSize, Shakes)
};

/// settings/combat/giant.json: the giant's strength, its cycle of attacks, its body and its flinches.
struct GiantBossSettingsSO {
    BossSettingsSO Boss;
    /// Seconds of rest between attacks at level 0, shrinking by a share per level to a floor.
    engine::Vec2 IdleDuration{2.5f, 4};
    float IdleDurationPerLevelCoefficient = 0.08f;
    float MinIdleDuration = 1;
    /// Seconds that an attack's ground is marked before the blow comes.
    float PrepareDuration = 1.2f;
    float PrepareDurationPerLevelCoefficient = 0.05f;
    float MinPrepareDuration = 0.6f;
    /// The first and last attack number; attack k uses Attacks[k - 1].
    engine::Vec2 AttackAnimationsKeys{1, 4};
    /// A share of the player's health, 0..1.
    float Damage = 0.25f;
    float DamagePerLevelCoefficient = 0.1f;
    std::vector<GiantAttackData> Attacks;
    /// Degrees a second at which it turns to the player.
    float LookForPlayerSpeed = 45;

    /// Its bones: the damage that a weapon of strength 1 does by bone, and how the bones flinch.
    NPCDamageSettingsSO BoneDamage;
    BoneReactionSettings HitReactions;
    float ImpulseCoefficient = 1;
    float DefaultDrag = 1;
    float DefaultAngularDrag = 0.5f;
    /// Seconds that the body stays loose after it has been thrown.
    float DisableRagdollCooldown = 3;
    float Mass = 260;

    ENGINE_FIELDS(Boss, IdleDuration, IdleDurationPerLevelCoefficient, MinIdleDuration, PrepareDuration,
                  PrepareDurationPerLevelCoefficient, MinPrepareDuration, AttackAnimationsKeys, Damage,
                  DamagePerLevelCoefficient, Attacks, LookForPlayerSpeed, BoneDamage, HitReactions, ImpulseCoefficient,
                  DefaultDrag, DefaultAngularDrag, DisableRagdollCooldown, Mass)

    static const GiantBossSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    float GetRandomIdleDuration(int level) const;
    float GetPrepareDuration(int level) const;
    float GetDamage(int level) const;
};

} // namespace sequora
