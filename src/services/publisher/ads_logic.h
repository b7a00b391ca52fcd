/*
 * Declares static functions that decide about ads on an AdsState owned by the caller.
 * InitializeState returns the first state, and the calls that follow are given that object,
 * because the clock, the cooldown and the switches live in it. A function that takes the state as
 * const only reads it; one that takes a plain reference may change it. The inline functions read
 * or set single fields and take no provider, so calling one shows or hides nothing by itself.
 */
#pragma once

#include "services/publisher/ad_type.h"
#include "services/publisher/ads_state.h"

#include <functional>
#include <string>

namespace sequora::publisher {

// Only references to these are used here, so declarations are enough and the header does not pull
// theirs in.
class IAdsProvider;
class ISave;
struct AdsSettings;

/// Every rule of the ads: cooldowns, stand-ins, app-open ads on return, the banner, the reasons for no ads, and the
/// preload. It keeps no state: the facade hands it settings, state and provider.
struct AdsLogic {
    using Answer = std::function<void(bool)>;

    static constexpr std::string_view FirstOpenKey = "FIRST_OPEN";
    static constexpr std::string_view AgeRestrictionKey = "AGE_RESTRICTION";

    /// Also starts the provider.
    static AdsState InitializeState(const AdsSettings& settings, IAdsProvider& provider, ISave& save, float time,
                                    bool isInternetReachable);
    static void PreloadAds(const AdsSettings& settings, AdsState& state, IAdsProvider& provider);
    static void OnUpdate(AdsState& state, IAdsProvider& provider, float time, bool internetReachable);
    static void OnPause(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, bool pause, float time);
    static void OnAdCompleted(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, AdType adType);

    static bool IsAdReady(const AdsState& state, const AdsSettings& settings, const IAdsProvider& provider,
                          AdType adType);
    static void ShowInterstitial(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, Answer callback,
                                 const std::string& placement);
    static void ShowInterstitialWithoutCooldown(const AdsSettings& settings, AdsState& state, IAdsProvider& provider,
                                                Answer callback, const std::string& placement);
    static void ShowRewarded(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, Answer callback,
                             const std::string& placement);
    static void ShowRewardedWithFallback(const AdsSettings& settings, AdsState& state, IAdsProvider& provider,
                                         Answer callback, const std::string& placement);
    static void ShowAppOpen(const AdsSettings& settings, AdsState& state, IAdsProvider& provider);
    static void ShowBanner(AdsState& state, IAdsProvider& provider, const std::string& placement);
    static void HideBanner(AdsState& state, IAdsProvider& provider);

    static void AddNoAdsReasons(AdsState& state, int reasons, IAdsProvider& provider);
    static void RemoveNoAdsReasons(AdsState& state, int reasons, const AdsSettings& settings, IAdsProvider& provider);
    // True as soon as one of the asked bits is set, not only when all are. With NoAdsReasons at 5,
    // asking for 4 or for 6 gives true and asking for 2 gives false; asking for 0 is always false.
    static bool HasNoAdsReasons(const AdsState& state, int reasons) { return (state.NoAdsReasons & reasons) != 0; }
    static bool HasAnyNoAdsReasons(const AdsState& state) { return state.NoAdsActive(); }
    static void SetAgeRestriction(IAdsProvider& provider, ISave& save, bool isAgeRestricted);

    // Starts the wait afresh from the state's own clock, so the moment is as exact as the last
    // value written to Time.
    static void ResetInterstitialCooldown(AdsState& state) { state.LastInterstitialTime = state.Time; }
    static float GetInterstitialCooldownRemainder(const AdsState& state);
    static void SkipNextAppOpen(AdsState& state) { state.SkipNextAppOpen = true; }
    static void SetSkipMode(AdsState& state, bool value) { state.SkipModeActive = value; }
    static void SetRewardsFallbackMode(AdsState& state, bool value) { state.AllRewardsFallback = value; }
    // Tells the wish, not the screen: a banner that is wanted but has not loaded still counts.
    static bool IsBannerShown(const AdsState& state) { return state.ShowBanner; }

    /// "[Ads] " and the message, if the settings ask for a log.
    static void Log(const AdsSettings& settings, std::string_view message);
};

} // namespace sequora::publisher
