#pragma once

#include "foundation/singleton_behaviour.h"
#include "monetization/placement_types.h"

namespace sequora {

/// The game's only way to ask for an ad: it decides whether a request may go out, and tells everyone when one does.
class AdsSystem final : public SingletonBehaviourDontDestroy<AdsSystem> {
public:
    // A request was accepted, and the ad is about to be shown.
    static inline engine::Event<InterstitialPlacementTypes> OnShowInterstitial;
    static inline engine::Event<RewardedPlacementTypes> OnShowRewarded;

    static inline engine::Event<> OnInterstitialClosed;
    /// After every payout, for an ad or for a ticket.
    static inline engine::Event<RewardedPlacementTypes> OnRewardFinished;
    static inline engine::Event<BannerPlacementTypes> OnShowBanner;
    static inline engine::Event<> OnHideBanner;
    /// The player has gone long enough without an ad for a break.
    static inline engine::Event<> OnNeedToShowAdPause;
};

} // namespace sequora
