#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "zones/zone_types.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// Whether, when and how hard an infected NPC turns on the player after a decision.
struct NPCAttackSettingsSO {
    float ChanceToAttackOnElimination = 0.75f;
    float ChanceToAttackOnSequora = 0.5f;
    float ChanceToAttackOnCamp = 0.33f;
    /// Seconds from the decision to the attack.
    engine::Vec2 CooldownToAttack{1.3f, 2};
    /// The same, until the player has been shown how to fight back.
    float TutorialCooldown = 0.8f;
    /// Shares of the player's health.
    float Damage = 0.1f;
    float HordeDamage = 0.1f;
    float HitDistance = 1.5f;
    float ArmorChancePerDay = 0;
    engine::Vec2 ArmorValuesRange{0};
    float ArmorPerDayNumber = 0;
    ENGINE_FIELDS(ChanceToAttackOnElimination, ChanceToAttackOnSequora, ChanceToAttackOnCamp, CooldownToAttack,
                  TutorialCooldown, Damage, HordeDamage, HitDistance, ArmorChancePerDay, ArmorValuesRange,
                  ArmorPerDayNumber)

    static const NPCAttackSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    float GetRandomCooldown() const;
    bool IsRandomAttack(ZoneTypes decision) const;
    /// Often none; both the odds and the amount grow with the day.
    int GetArmor(int dayNumber) const;
};

} // namespace sequora
