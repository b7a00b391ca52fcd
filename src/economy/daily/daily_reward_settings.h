#pragma once

#include "engine/core/fields.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct GoodData;

enum class DailyRewardTypes { SoftCurrency, Spray, Syringe, Katana, Flamethrower };

/// How a day's cell looks: taken, today's, or still to come.
enum class DailyRewardStatus { Claimed, Active, Future };

/// The reward of one day.
struct DailyReward {
    DailyRewardTypes Type = DailyRewardTypes::SoftCurrency;
    /// The shop good whose name stands for it; none for money.
    std::string Good;
    /// Money, sprays or syringes; a weapon is one.
    int Count = 0;
    ENGINE_FIELDS(Type, Good, Count)

    bool IsGood() const { return Type != DailyRewardTypes::SoftCurrency; }
    bool HasCount() const { return Type <= DailyRewardTypes::Syringe; }
    /// The good's name, or empty.
    std::string GoodName() const;
};

/// settings/economy/daily_rewards.json: one reward for each day, and a picture for each kind.
struct DailyRewardSettings {
    std::vector<DailyReward> Rewards;
    /// By DailyRewardTypes.
    std::vector<std::string> Icons;
    ENGINE_FIELDS(Rewards, Icons)

    static const DailyRewardSettings& Load();
    void Check(const engine::JsonIn& in) const;

    const DailyReward& GetReward(int dayNumber) const { return Rewards.at(dayNumber); }
    bool HasRewardForDay(int dayNumber) const { return dayNumber >= 0 && dayNumber < std::ssize(Rewards); }
    const std::string& GetIcon(DailyRewardTypes type) const { return Icons.at(static_cast<std::size_t>(type)); }
};

} // namespace sequora
