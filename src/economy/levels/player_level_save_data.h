#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "foundation/global_constants.h"

#include <array>

namespace sequora {

enum class PlayerSkillTypes { Strength, Endurance, Luck, Dexterity };

/// The player's experience, level and skills.
struct PlayerLevelSaveData {
    /// With the skill's new level.
    static inline engine::Event<PlayerSkillTypes, int> OnUpdateSkillLevel;

    /// Gathered toward the next level.
    float Exp = 0;
    /// From 0; the player sees one more.
    int Level = 0;
    /// Not yet spent.
    int SkillPoints = 0;
    /// The level of each PlayerSkillTypes.
    std::array<int, GlobalConstants::SkillsAmount> Skills{};
    float TotalExp = 0;
    ENGINE_FIELDS(Exp, Level, SkillPoints, Skills, TotalExp)

    bool IsMaxLevel() const { return Level >= GlobalConstants::MaxPlayerLevel; }
    int GetSkillLevel(PlayerSkillTypes kind) const;
    /// How full the skill's bar would be with `added` more levels. Nothing caps a skill, so this may pass 1.
    float GetSkillNormalizedValue(PlayerSkillTypes kind, int added) const;

    void AddExp(float experience);
    void IncreaseLevel(int spentExp);
    void AddSkillPoint(int count) { SkillPoints += count; }
    void SpendSkillPoint(int count) { SkillPoints -= count; }
    void UpgradeSkill(PlayerSkillTypes kind, int levels);
};

} // namespace sequora
