#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"

#include <vector>

namespace sequora {

/// The packs of tickets on sale.
enum class SkipAdsTypes { Small, Medium, Big, Extra, Infinite };

/// Tickets, each of which pays out a rewarded ad without showing it.
struct SkipAdsSaveData {
    /// With the new count.
    static inline engine::Event<int> OnUpdateSkipAdsAmount;

    bool IsInfiniteSkipAds = false;
    int SkipAdsAmount = 0;
    std::vector<SkipAdsTypes> BuyedSkipAds;
    ENGINE_FIELDS(IsInfiniteSkipAds, SkipAdsAmount, BuyedSkipAds)

    bool HasSkipAds() const { return IsInfiniteSkipAds || SkipAdsAmount > 0; }
    bool IsReadyToShowOffer() const { return !HasSkipAds(); }

    /// False if there is no ticket.
    bool TryToUseSkipAds();
    void AddSkipAds(int amount);
    /// Notes the purchase. A pack's counted tickets come through AddSkipAds.
    void OnBuySkipAdsOffer(SkipAdsTypes type, bool isInfinite);
};

} // namespace sequora
