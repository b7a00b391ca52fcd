/*
 * Answers questions about the purchase and ad counters by summing a whole map or looking up one
 * key.
 */
#include "services/analytics_data.h"

#include "engine/core/lists.h"

namespace sequora {
namespace {

// An empty map gives 0.
template <class Key> int Total(const std::map<Key, int>& counts) {
    int total = 0;
    for (const auto& [key, count] : counts) total += count;
    return total;
}

} // namespace

int AnalyticsData::PurchasesCount() const { return Total(Purchases); }

int AnalyticsData::RewardedCount() const { return Total(Rewarded); }

// The map is const here, so a lookup cannot insert an entry, as operator[] does in AddIAP.
int AnalyticsData::GetIAP(ShopProductNames product) const { return engine::ValueOrDefault(Purchases, product); }

int AnalyticsData::GetRewarded(RewardedPlacementTypes placement) const {
    return engine::ValueOrDefault(Rewarded, placement);
}

int AnalyticsData::GetInterstitial(InterstitialPlacementTypes placement) const {
    return engine::ValueOrDefault(Interstitials, placement);
}

} // namespace sequora
