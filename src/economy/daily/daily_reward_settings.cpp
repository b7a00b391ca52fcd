/*
 * Loads the list of daily rewards and checks it against the shop's goods, whose names the rewards
 * borrow.
 */
#include "economy/daily/daily_reward_settings.h"

#include "economy/shop/good_data.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {

std::string DailyReward::GoodName() const { return Good.empty() ? "" : GoodsSettings::Load().Get(Good).GetName(); }

const DailyRewardSettings& DailyRewardSettings::Load() {
    return engine::LoadSettings<DailyRewardSettings>("economy/daily_rewards");
}

void DailyRewardSettings::Check(const engine::JsonIn& in) const {
    in.Require(!Rewards.empty(), "Rewards", "needs at least one day");
    // GetIcon uses the kind's value as an index, so with five kinds a shorter list would make its
    // at() throw.
    in.Require(std::ssize(Icons) == engine::EnumCount<DailyRewardTypes>, "Icons", "needs one for each kind");
    const GoodsSettings& goods = GoodsSettings::Load();
    for (const DailyReward& reward : Rewards) {
        const bool isListed =
            std::ranges::any_of(goods.Goods, [&](const GoodData& good) { return good.Id == reward.Good; });
        // This fails both ways: for a weapon whose good is not in the shop, and for money that
        // names one.
        in.Require(reward.IsGood() == isListed, "Rewards",
                   engine::Format("{0} names a good exactly when it is one", reward.Type));
        in.Require(!reward.HasCount() || reward.Count > 0, "Rewards", "a count must be above 0");
    }
}

} // namespace sequora
