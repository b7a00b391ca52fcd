#pragma once

#include <string>

namespace sequora::publisher {

/// The ads' clock and switches. Times are seconds of real time since the program started.
struct AdsState {
    /// Every request succeeds, and nothing is shown.
    bool SkipModeActive = false;
    float LastInterstitialTime = 0;
    float LastPausedTime = 0;
    /// Bits of reasons that switch interstitials, app-open ads and the banner off.
    int NoAdsReasons = 0;
    bool InternetReachable = false;
    float Time = 0;
    float InterstitialCooldown = 0;
    /// The banner is wanted, whether or not it is on screen.
    bool ShowBanner = false;
    /// A rewarded request may be served by an interstitial or the game's own ad.
    bool AllRewardsFallback = false;
    /// A rewarded or app-open ad has started and has not yet completed.
    bool PausedByAppOpenOrReward = false;
    bool SkipNextAppOpen = false;

    bool NoAdsActive() const { return NoAdsReasons != 0; }
    /// For the log.
    std::string ToString() const;
};

} // namespace sequora::publisher
