#pragma once

#include "engine/core/fields.h"
#include "monetization/shop_product_names.h"
#include "monetization/skip_ads_save_data.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One pack of tickets on sale.
struct SkipAdsOfferSO {
    SkipAdsTypes Type = SkipAdsTypes::Small;
    ShopProductNames IAP = ShopProductNames::SkipAds1;
    std::string Icon;
    bool IsInfinite = false;
    int Amount = 0;
    /// Whole dollars.
    int Price = 0;
    ENGINE_FIELDS(Type, IAP, Icon, IsInfinite, Amount, Price)

    bool NotInfinite() const { return !IsInfinite; }
};

/// settings/monetization/skip_ads.json: the packs, one for each type in its order, and when they are offered.
struct SkipAdsSettingsSO {
    /// The packs are offered after payouts 1, 1 + X, 1 + 2X ... of a run. Below 1 it counts as 1.
    int ShowEveryXRewarded = 2;
    /// Seconds of game time.
    float MinCooldownBwOffer = 0;
    float DelayToShowSkipAds = 0.5f;
    std::vector<SkipAdsOfferSO> SkipAdsOffers;
    ENGINE_FIELDS(ShowEveryXRewarded, MinCooldownBwOffer, DelayToShowSkipAds, SkipAdsOffers)

    static const SkipAdsSettingsSO& Load();
    const SkipAdsOfferSO& Offer(SkipAdsTypes type) const;
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
