/*
 * Draws the chances of an NPC turning on the player: how long it waits after the decision, whether
 * it attacks, and how much armour it wears.
 */
#include "npc/npc_attack_settings.h"

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"

#include <algorithm>

namespace sequora {

const NPCAttackSettingsSO& NPCAttackSettingsSO::Load() {
    return engine::LoadSettings<NPCAttackSettingsSO>("npc/attack");
}

void NPCAttackSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(CooldownToAttack.x >= 0 && CooldownToAttack.x <= CooldownToAttack.y, "CooldownToAttack",
               "must not be negative or run backwards");
    in.Require(ArmorValuesRange.x <= ArmorValuesRange.y, "ArmorValuesRange", "must not run backwards");
}

float NPCAttackSettingsSO::GetRandomCooldown() const {
    return SaveSystem::Data().UnderAttackTutorialCompleted ? engine::Random().Range(CooldownToAttack)
                                                           : TutorialCooldown;
}

// Any decision other than Sequora or Elimination uses the camp chance.
bool NPCAttackSettingsSO::IsRandomAttack(ZoneTypes decision) const {
    const float chance = decision == ZoneTypes::Sequora       ? ChanceToAttackOnSequora
                         : decision == ZoneTypes::Elimination ? ChanceToAttackOnElimination
                                                              : ChanceToAttackOnCamp;
    return engine::Random().Value() <= chance;
}

int NPCAttackSettingsSO::GetArmor(int dayNumber) const {
    // The chance grows with the day: at 0.1 a day, day 3 gives 0.3. A failed draw means no armour,
    // even if the range starts above zero.
    if (!(engine::Random().Value() < ArmorChancePerDay * static_cast<float>(dayNumber))) return 0;
    const float armor = ArmorPerDayNumber * static_cast<float>(dayNumber);
    // With 10 a day and a range of 20 to 50, day 1 gives 20, day 3 gives 30 and day 9 gives 50.
    const float clamped = armor < ArmorValuesRange.x ? ArmorValuesRange.x : std::min(armor, ArmorValuesRange.y);
    return static_cast<int>(clamped);
}

} // namespace sequora
