#pragma once

#include "economy/levels/player_level_save_data.h"
#include "economy/levels/player_level_types.h"
#include "engine/core/fields.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// What one level gives when it is claimed.
struct PlayerLevelReward {
    PlayerLevelRewardTypes Type = PlayerLevelRewardTypes::SoftCurrency;
    int Amount = 0;
    /// The picture of a good or a key, for the kinds that are not money.
    std::string Icon;
    ENGINE_FIELDS(Type, Amount, Icon)

    bool IsGood() const;
    bool IsKey() const { return Type == PlayerLevelRewardTypes::ChestKey; }
    bool HasAmount() const { return Type != PlayerLevelRewardTypes::RestoreEnergy; }
    bool operator==(const PlayerLevelReward&) const = default;
};

struct PlayerSkillSettings {
    PlayerSkillTypes Type = PlayerSkillTypes::Strength;
    /// By skill level.
    std::vector<float> Values;
    ENGINE_FIELDS(Type, Values)
};

/// settings/economy/levels.json: experience per action, what each level needs and gives, and the skills.
struct PlayerLevelSettings {
    /// By PlayerActionTypes value: every action has its entry.
    std::vector<float> ExpPerAction;
    /// Experience needed to go from level L to L + 1; later levels need the last entry.
    std::vector<int> RequiredExp;
    /// By level; later levels give the last entry.
    std::vector<PlayerLevelReward> Rewards;
    /// In PlayerSkillTypes order, as the skills window lists them.
    std::vector<PlayerSkillSettings> Skills;
    ENGINE_FIELDS(ExpPerAction, RequiredExp, Rewards, Skills)

    static const PlayerLevelSettings& Load();
    void Check(const engine::JsonIn& in) const;

    float GetExpPerAction(PlayerActionTypes action) const;
    int GetRequiredExp(int level) const;
    PlayerLevelReward GetReward(int level) const;
    PlayerSkillTypes GetSkillType(int number) const { return Skills.at(number).Type; }
};

} // namespace sequora
