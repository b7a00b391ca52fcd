/*
 * Loads the level settings, checks that their tables fit the enums and constants, and looks values
 * up in them. The lookups rely on those checks: skills and actions are found by position, and
 * levels past the end of a table use its last entry.
 */
#include "economy/levels/player_level_settings.h"

#include "engine/core/enum.h"
#include "engine/core/lists.h"
#include "engine/storage/settings.h"

namespace sequora {

bool PlayerLevelReward::IsGood() const {
    using enum PlayerLevelRewardTypes;
    return Type == Lamp || Type == Bomb || Type == Soda;
}

const PlayerLevelSettings& PlayerLevelSettings::Load() {
    return engine::LoadSettings<PlayerLevelSettings>("economy/levels");
}

void PlayerLevelSettings::Check(const engine::JsonIn& in) const {
    // The action's enum value is the index into this table. With an entry missing, GetExpPerAction
    // would throw from at() for the last action.
    in.Require(std::ssize(ExpPerAction) == engine::EnumCount<PlayerActionTypes>, "ExpPerAction",
               "needs one entry for each action");
    in.Require(!RequiredExp.empty(), "RequiredExp", "needs at least one level");
    // A level that cost 0 would be reached without any experience.
    for (const int required : RequiredExp) in.Require(required > 0, "RequiredExp", "must be above 0");
    in.Require(!Rewards.empty(), "Rewards", "needs at least one reward");
    in.Require(std::ssize(Skills) == GlobalConstants::SkillsAmount, "Skills", "needs each skill once");
    // The skill at index i must have the enum value i. Together with the count above, this means
    // that no skill is missing or listed twice.
    for (std::size_t index = 0; index < Skills.size(); ++index)
        in.Require(engine::ToInt(Skills[index].Type) == static_cast<int>(index), "Skills",
                   "must list the skills in their order");
}

float PlayerLevelSettings::GetExpPerAction(PlayerActionTypes action) const {
    return ExpPerAction.at(engine::ToInt(action));
}

// With three entries, level 1 reads the second and level 7 the third. This needs a table that is
// not empty, which Check requires.
int PlayerLevelSettings::GetRequiredExp(int level) const { return engine::ClampedAt(RequiredExp, level); }

PlayerLevelReward PlayerLevelSettings::GetReward(int level) const { return engine::ClampedAt(Rewards, level); }

} // namespace sequora
