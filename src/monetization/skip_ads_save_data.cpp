/*
 * Keeps the player's count of ad-skip tickets and raises the new count after each change, so
 * listeners need not poll it.
 */
#include "monetization/skip_ads_save_data.h"

#include "engine/core/log.h"

namespace sequora {

bool SkipAdsSaveData::TryToUseSkipAds() {
    // The infinite pass comes first, so it neither lowers the count nor raises the event.
    if (IsInfiniteSkipAds) return true;
    if (SkipAdsAmount <= 0) return false;
    --SkipAdsAmount;
    engine::log::Info("Используем скипитс, осталось {}", SkipAdsAmount);
    OnUpdateSkipAdsAmount.Raise(SkipAdsAmount);
    return true;
}

void SkipAdsSaveData::AddSkipAds(int amount) {
    SkipAdsAmount += amount;
    OnUpdateSkipAdsAmount.Raise(SkipAdsAmount);
}

void SkipAdsSaveData::OnBuySkipAdsOffer(SkipAdsTypes type, bool isInfinite) {
    BuyedSkipAds.push_back(type);
    if (isInfinite) IsInfiniteSkipAds = true;
}

} // namespace sequora
