/*
 * Loads the ticket packs and checks that the list lines up with the enum, which lets a pack be
 * found by its position.
 */
#include "monetization/skip_ads_settings.h"

#include "engine/core/enum.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const SkipAdsSettingsSO& SkipAdsSettingsSO::Load() {
    return engine::LoadSettings<SkipAdsSettingsSO>("monetization/skip_ads");
}

const SkipAdsOfferSO& SkipAdsSettingsSO::Offer(SkipAdsTypes type) const {
    // The type's number serves as the index only because Check demands that order.
    return SkipAdsOffers.at(static_cast<std::size_t>(engine::ToInt(type)));
}

void SkipAdsSettingsSO::Check(const engine::JsonIn& in) const {
    bool isInOrder = SkipAdsOffers.size() == static_cast<std::size_t>(engine::EnumCount<SkipAdsTypes>);
    // A list of the wrong length is not walked at all, and the walk ends at the first mismatch.
    for (std::size_t index = 0; isInOrder && index < SkipAdsOffers.size(); ++index)
        isInOrder = engine::ToInt(SkipAdsOffers[index].Type) == static_cast<int>(index);
    in.Require(isInOrder, "SkipAdsOffers", "needs one pack for each type, in the type's order");
    in.Require(MinCooldownBwOffer >= 0 && DelayToShowSkipAds >= 0, "MinCooldownBwOffer", "must not be negative");
}

} // namespace sequora
