/*
 * Does the arithmetic on the saved experience, level and skills; of these changes only a skill
 * upgrade raises an event, so callers announce the others themselves.
 */
#include "economy/levels/player_level_save_data.h"

#include "engine/core/enum.h"

namespace sequora {

int PlayerLevelSaveData::GetSkillLevel(PlayerSkillTypes kind) const { return Skills[engine::ToInt(kind)]; }

float PlayerLevelSaveData::GetSkillNormalizedValue(PlayerSkillTypes kind, int added) const {
    // The cast comes before the division, which would otherwise drop the fraction. With a maximum
    // of 10, level 2 and 1 added give 0.3.
    return static_cast<float>(GetSkillLevel(kind) + added) / GlobalConstants::MaxSkillLevel;
}

void PlayerLevelSaveData::AddExp(float experience) {
    Exp += experience;
    TotalExp += experience;
}

void PlayerLevelSaveData::IncreaseLevel(int spentExp) {
    // Subtracts the cost instead of clearing, so the surplus counts toward the next level: 130
    // less 100 leaves 30. TotalExp is not touched.
    Exp -= static_cast<float>(spentExp);
    ++Level;
}

void PlayerLevelSaveData::UpgradeSkill(PlayerSkillTypes kind, int levels) {
    Skills[engine::ToInt(kind)] += levels;
    // Raised after the write, so listeners read the new level. PlayerLevelSystem ends the level-up
    // on this event.
    OnUpdateSkillLevel.Raise(kind, GetSkillLevel(kind));
}

} // namespace sequora
