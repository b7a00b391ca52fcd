#pragma once

#include "engine/core/fields.h"
#include "foundation/singleton_behaviour.h"
#include "monetization/placement_types.h"

#include <functional>
#include <limits>

namespace engine {
class JsonIn;
}

namespace sequora {

struct AdsData;

/// settings/monetization/ads.json
struct AdsSettings {
    int InterstitialStartCooldown = 0;
    int RewardedCooldown = 0;
    /// What the shop's free-money ad pays.
    int RewardedSoftCurrency = 400;
    ENGINE_FIELDS(InterstitialStartCooldown, RewardedCooldown, RewardedSoftCurrency)

    void Check(const engine::JsonIn& in) const;
};

/// The game's only way to ask for an ad: it decides whether a request may go out, and tells everyone when one does.
/// It spends tickets in place of rewarded ads, keeps the banner off around purchases and offers, and notices when
/// the player has gone long without an ad.
class AdsSystem final : public SingletonBehaviourDontDestroy<AdsSystem> {
public:
    /// The idle check asks for a break after this long without an ad.
    static constexpr float AdPauseCooldown = 180;
    static constexpr float RewardedDelay = 0.2f;
    static constexpr float NoticeSeconds = 2;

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

    static AdsSystem& Build(engine::Object& object);

    /// True if the ad will be asked for after `delay` seconds of game time.
    bool TryToShowInterstitial(InterstitialPlacementTypes type, float delay);
    bool IsReadyToShowInterstitial() const;
    /// Plays an ad or spends a ticket, then pays out, if `owner` still exists by then; or says that no ad is ready.
    void TryToShowRewarded(RewardedPlacementTypes type, const engine::Behaviour& owner,
                           std::function<void()> actionOnRewarded);
    bool IsReadyToShowRewarded() const;
    void TryToShowBanner(BannerPlacementTypes type);
    void HideBanner();
    bool IsReadyToShowBanner() const;
    /// Restarts the idle clock.
    void ClearAdsTimer();

    int RewardedSoftCurrency() const { return _settings.RewardedSoftCurrency; }
    static AdsData& Data();

    bool IsBannerActive() const { return _isBannerActive; }
    bool IsInterstitialPending() const { return _isPending; }

private:
    /// What one rewarded request pays out.
    struct RewardedRequest {
        RewardedPlacementTypes Placement;
        engine::Handle<const engine::Behaviour> Owner;
        std::function<void()> Action;
    };

    void AfterInit() override;
    void OnEnable() override;
    void Update() override;

    void ShowRewardedAfterDelay(RewardedRequest request);
    void OnRewardedWatched(const RewardedRequest& request);
    void ShowNotReadyNotice();
    static void BuildNotReadyNotice(engine::Object& object);
    engine::Routine IdleChecks();
    void UpdateAFKInterstitial();

    AdsSettings _settings;
    engine::Handle<engine::Object> _notice;
    RewardedPlacementTypes _lastRewardedPlacement = RewardedPlacementTypes::FreeMoney;
    InterstitialPlacementTypes _lastInterstitialPlacement = InterstitialPlacementTypes::OnExitSleep;
    float _lastInterstitialTime = std::numeric_limits<float>::lowest();
    float _tutorialFinishTime = 0;
    bool _isPending = false;
    bool _isAnswered = false;
    bool _isStationOpen = false;
    bool _isSpecialOfferOpen = false;
    bool _isBannerActive = false;
    bool _wasBannerActiveBeforeCurrencyShop = false;
};

} // namespace sequora
