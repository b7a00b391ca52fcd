#pragma once

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "platform/ad_network.h"
#include "services/publisher/ad_type.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora::publisher {

/// The mediation network's side of the ads settings.
struct MediationSettings {
    /// The identifiers of one ad unit, for each store and for age-restricted audiences.
    struct UnitId {
        std::string Android;
        std::string AndroidAgeRestricted;
        std::string Ios;
        std::string IosAgeRestricted;
        ENGINE_FIELDS(Android, AndroidAgeRestricted, Ios, IosAgeRestricted)
    };

    /// Loaded in this order once the network has started; each waits for the one before.
    std::vector<AdType> AutoLoad{AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::AppOpen};
    std::string SdkKey;
    /// Placements carry the application's version, and revenue reports lose it again.
    bool AddVersionToPlacement = true;
    engine::Color BannerBackgroundColor{1, 1, 1, 0};
    bool DisableBannerAutoRefresh = false;
    bool AdaptiveBanner = false;
    int BannerWidth = 320;
    platform::BannerPosition BannerPosition = platform::BannerPosition::BottomCenter;
    UnitId InterstitialId;
    UnitId RewardedId;
    UnitId AppOpenId;
    UnitId BannerId;
    ENGINE_FIELDS(AutoLoad, SdkKey, AddVersionToPlacement, BannerBackgroundColor, DisableBannerAutoRefresh,
                  AdaptiveBanner, BannerWidth, BannerPosition, InterstitialId, RewardedId, AppOpenId, BannerId)
};

/// How ads are paced and stood in for. Times are whole seconds of real time.
struct AdsSettings {
    bool Log = false;
    int FirstInterFirstSessionCooldown = 90;
    int InterCooldown = 60;
    bool DropInterTimerAfterRewarded = true;
    int InterCooldownAfterReward = 60;
    /// Offline, with no interstitial loaded, the game's own ad stands in, so an interstitial counts as ready.
    bool FakeAdIfNotInterstitial = true;
    /// In rewards-fallback mode, with no ad loaded, the game's own ad stands in for a rewarded one.
    bool FakeAdIfNotReward = false;
    bool FakeAdIfNotAppopen = false;
    bool AppOpenAdsActive = true;
    /// The least time away before coming back shows an app-open ad.
    int AppOpenAdsCooldown = 30;
    std::string AppOpenPlacement = "inter_appopen";
    /// An ad left sooner than AdSkippedThreshold after it began is followed by an app-open ad.
    bool AdSkippedAppOpenActive = false;
    int AdSkippedThreshold = 7;
    bool ShowBannerOnStart = true;
    bool NeverSleep = false;
    int SleepTimeout = 300;
    /// The connectivity check's time-out and period.
    int PingNetworkCooldown = 5;
    MediationSettings Mediation;
    ENGINE_FIELDS(Log, FirstInterFirstSessionCooldown, InterCooldown, DropInterTimerAfterRewarded,
                  InterCooldownAfterReward, FakeAdIfNotInterstitial, FakeAdIfNotReward, FakeAdIfNotAppopen,
                  AppOpenAdsActive, AppOpenAdsCooldown, AppOpenPlacement, AdSkippedAppOpenActive, AdSkippedThreshold,
                  ShowBannerOnStart, NeverSleep, SleepTimeout, PingNetworkCooldown, Mediation)

    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora::publisher
