/*
 * Decides when an ad is shown and how a request is answered, working on the settings, state and
 * provider passed in. The clock is state.Time, moved on by OnUpdate and OnPause, and the
 * interstitial cooldown is measured against it. A show call chooses between answering at once, the
 * provider's ad and a local ad, and the completion helpers adjust the cooldown before they run the
 * answer. Pending answers hold references, so the settings and the state must outlive them.
 */
#include "services/publisher/ads_logic.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/publisher/ads_provider.h"
#include "services/publisher/ads_settings.h"
#include "services/publisher/save.h"

#include <bitset>

namespace sequora::publisher {
namespace {

std::string Key(std::string_view key) { return std::string(key); }

// Leading zeros are dropped: 5 gives "101", while 0 has no set bit and gives "0".
std::string Binary(int bits) {
    const std::string all = std::bitset<32>(static_cast<unsigned>(bits)).to_string();
    const auto first = all.find('1');
    return first == std::string::npos ? "0" : all.substr(first);
}

std::string_view NameOf(AdType type) { return engine::EnumName(type); }

/// The banner is shown only while it is wanted and no reason forbids it.
bool MayShowBanner(const AdsState& state) { return state.ShowBanner && !state.NoAdsActive(); }

// Only a success restarts the cooldown: with InterCooldown at 30 and a success at time 100, the
// next interstitial is allowed from 130. The state is written before the callback runs, so a
// request made inside it already meets the new cooldown.
void CompleteInterstitial(const AdsSettings& settings, AdsState& state, const AdsLogic::Answer& callback,
                          bool success) {
    AdsLogic::Log(settings, engine::Format("Interstitial completed with {0} | {1}", success, state.ToString()));
    if (success) {
        state.LastInterstitialTime = state.Time;
        state.InterstitialCooldown = static_cast<float>(settings.InterCooldown);
    }
    if (callback) callback(success);
}

// With DropInterTimerAfterRewarded on, the interstitial cooldown restarts whatever the result, and
// takes its length from InterCooldownAfterReward.
void CompleteRewarded(const AdsSettings& settings, AdsState& state, const AdsLogic::Answer& callback, bool result) {
    AdsLogic::Log(settings, engine::Format("Reward completed with {0} | {1}", result, state.ToString()));
    if (settings.DropInterTimerAfterRewarded) {
        state.LastInterstitialTime = state.Time;
        state.InterstitialCooldown = static_cast<float>(settings.InterCooldownAfterReward);
    }
    if (callback) callback(result);
}

// Loads one kind at a time: the next is requested from the loaded callback of the one before, so a
// kind that does not report back holds up the rest. An empty AutoLoad loads nothing.
void PreloadFrom(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, std::size_t index) {
    if (index >= settings.Mediation.AutoLoad.size()) return;
    const AdType kind = settings.Mediation.AutoLoad[index];
    provider.LoadAd(kind, [&settings, &state, &provider, kind, index] {
        AdsLogic::Log(settings, engine::Format("[Ads] {0} loaded!", NameOf(kind)));
        if (kind == AdType::Banner && MayShowBanner(state)) provider.ShowBanner("");
        PreloadFrom(settings, state, provider, index + 1);
    });
    AdsLogic::Log(settings, engine::Format("[Ads] {0} loading...", NameOf(kind)));
}

} // namespace

std::string AdsState::ToString() const {
    return engine::Format("time = {0} | pause time = {1} | inter time = {2} | inter cd = {3} | no ads = {4}", Time,
                          LastPausedTime, LastInterstitialTime, InterstitialCooldown, Binary(NoAdsReasons));
}

AdsState AdsLogic::InitializeState(const AdsSettings& settings, IAdsProvider& provider, ISave& save, float time,
                                   bool isInternetReachable) {
    // Read before the key is written below, or a first start would look like a later one. The
    // presence of the key counts, not its value.
    const bool wasOpened = save.HasKey(Key(FirstOpenKey));
    // The first interstitial has to wait as well: started at 2 with a first-session cooldown of
    // 60, it is allowed from 62.
    AdsState state{.LastInterstitialTime = time,
                   .LastPausedTime = time,
                   .InternetReachable = isInternetReachable,
                   .Time = time,
                   .ShowBanner = settings.ShowBannerOnStart};
    state.InterstitialCooldown =
        static_cast<float>(wasOpened ? settings.InterCooldown : settings.FirstInterFirstSessionCooldown);
    if (!wasOpened) save.SetInt(Key(FirstOpenKey), 1);
    provider.Initialize(settings);
    // The provider keeps this until its units exist.
    provider.SetAgeRestriction(save.HasKey(Key(AgeRestrictionKey)) && save.GetInt(Key(AgeRestrictionKey), 0) == 1);
    return state;
}

void AdsLogic::PreloadAds(const AdsSettings& settings, AdsState& state, IAdsProvider& provider) {
    PreloadFrom(settings, state, provider, 0);
}

void AdsLogic::OnUpdate(AdsState& state, IAdsProvider& provider, float time, bool internetReachable) {
    // Set before provider.Update, so that a completion run by the provider in this frame is
    // stamped with this frame's time.
    state.Time = time;
    state.InternetReachable = internetReachable;
    provider.Update();
}

void AdsLogic::OnPause(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, bool pause, float time) {
    const bool byAppOpen = state.PausedByAppOpenOrReward;
    // The last update may date from before the pause; without this the elapsed time on return
    // would come out too short.
    state.Time = time;
    Log(settings,
        engine::Format("On pause:{0} {1} | elapsed:{2} | appopen cd:{3} | {4}", pause, byAppOpen ? "by app open" : "",
                       state.Time - state.LastPausedTime, settings.AppOpenAdsCooldown, state.ToString()));
    if (pause) {
        state.LastPausedTime = state.Time;
        return;
    }
    // Used up by one return, even if the pause was too short for an ad anyway.
    if (state.SkipNextAppOpen) {
        state.SkipNextAppOpen = false;
        return;
    }
    // The pause must be longer than the cooldown, not equal to it: with 30, a pause from 100 to
    // 130 asks for no ad and one to 131 does. A pause during a rewarded or app open ad does not
    // count.
    if (!state.PausedByAppOpenOrReward &&
        state.Time - state.LastPausedTime > static_cast<float>(settings.AppOpenAdsCooldown))
        ShowAppOpen(settings, state, provider);
}

void AdsLogic::OnAdCompleted(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, AdType adType) {
    const float elapsed = state.Time - state.LastPausedTime;
    Log(settings, engine::Format("Ad {0} shown {1} with {2} elapsed when skipped appopen = {3} and threshold = {4}",
                                 NameOf(adType), NameOf(adType), elapsed, settings.AdSkippedAppOpenActive,
                                 settings.AdSkippedThreshold));
    // Cleared before ShowAppOpen, which may set it again for the new ad; in the other order that
    // ad's flag would be lost.
    state.PausedByAppOpenOrReward = false;
    // An ad that ends within the threshold after the last pause leads to an app open ad: with a
    // threshold of 5 and a pause at 200, an end at 203 does, at 205 it does not. App open ads are
    // left out, or a short one would call up the next.
    if (adType != AdType::AppOpen && settings.AdSkippedAppOpenActive &&
        elapsed < static_cast<float>(settings.AdSkippedThreshold))
        ShowAppOpen(settings, state, provider);
}

bool AdsLogic::IsAdReady(const AdsState& state, const AdsSettings& settings, const IAdsProvider& provider,
                         AdType adType) {
    switch (adType) {
    case AdType::Interstitial:
        // Tested ahead of skip mode, which therefore does not shorten the cooldown here. Equality
        // counts as ready, as in ShowInterstitial.
        if (state.InterstitialCooldown > state.Time - state.LastInterstitialTime) return false;
        if (!state.InternetReachable && settings.FakeAdIfNotInterstitial) return true;
        return state.SkipModeActive || provider.IsAdReady(AdType::Interstitial);
    case AdType::Rewarded:
        if (!state.AllRewardsFallback) return provider.IsAdReady(AdType::Rewarded);
        // With the fallback on, the answer is true if ShowRewardedWithFallback has some way to
        // succeed: a local ad, skip mode, a rewarded ad or an interstitial.
        if (settings.FakeAdIfNotReward || state.SkipModeActive || provider.IsAdReady(AdType::Rewarded)) return true;
        return provider.IsAdReady(AdType::Interstitial);
    case AdType::Banner:
    case AdType::AppOpen: return state.SkipModeActive || provider.IsAdReady(adType);
    }
    return false;
}

void AdsLogic::ShowInterstitial(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, Answer callback,
                                const std::string& placement) {
    Log(settings, "Show inter | " + state.ToString());
    if (state.InterstitialCooldown <= state.Time - state.LastInterstitialTime)
        ShowInterstitialWithoutCooldown(settings, state, provider, std::move(callback), placement);
    else if (callback)
        callback(false);
}

void AdsLogic::ShowInterstitialWithoutCooldown(const AdsSettings& settings, AdsState& state, IAdsProvider& provider,
                                               Answer callback, const std::string& placement) {
    Log(settings, "Show inter w/o cooldown | " + state.ToString());
    auto complete = [&settings, &state, callback = std::move(callback)](bool success) {
        CompleteInterstitial(settings, state, callback, success);
    };
    // Skip mode and no-ads reasons answer true without showing anything, which also restarts the
    // cooldown. The local ad comes last and needs both FakeAdIfNotInterstitial and an unreachable
    // network.
    if (state.SkipModeActive || state.NoAdsActive())
        complete(true);
    else if (provider.IsAdReady(AdType::Interstitial))
        provider.ShowInterstitial(std::move(complete), placement);
    else if (state.InternetReachable || !settings.FakeAdIfNotInterstitial)
        complete(false);
    else
        provider.ShowLocalAd([complete = std::move(complete)] { complete(true); }, placement);
}

void AdsLogic::ShowRewarded(const AdsSettings& settings, AdsState& state, IAdsProvider& provider, Answer callback,
                            const std::string& placement) {
    Log(settings, "Show reward | " + state.ToString());
    if (state.AllRewardsFallback) {
        ShowRewardedWithFallback(settings, state, provider, std::move(callback), placement);
    } else if (state.SkipModeActive) {
        // Answered directly and not through CompleteRewarded, so the interstitial cooldown is not
        // touched.
        if (callback) callback(true);
    } else if (provider.IsAdReady(AdType::Rewarded)) {
        // Set before the ad is shown, so that OnPause does not open another ad on the return from
        // it; OnAdCompleted clears it.
        state.PausedByAppOpenOrReward = true;
        provider.ShowRewarded([&settings, &state, callback = std::move(callback)](
                                  bool result) { CompleteRewarded(settings, state, callback, result); },
                              placement);
    } else if (callback) {
        callback(false);
    }
}

void AdsLogic::ShowRewardedWithFallback(const AdsSettings& settings, AdsState& state, IAdsProvider& provider,
                                        Answer callback, const std::string& placement) {
    Log(settings, "Show reward with fallback | " + state.ToString());
    // Each branch below ends in CompleteRewarded, even an interstitial shown in place of the
    // reward, so the rewarded rule decides about the cooldown.
    auto complete = [&settings, &state, callback = std::move(callback)](bool result) {
        CompleteRewarded(settings, state, callback, result);
    };
    if (state.SkipModeActive) {
        complete(true);
    } else if (provider.IsAdReady(AdType::Rewarded)) {
        state.PausedByAppOpenOrReward = true;
        provider.ShowRewarded(std::move(complete), placement);
    } else if (provider.IsAdReady(AdType::Interstitial)) {
        provider.ShowInterstitial(std::move(complete), placement);
    } else if (!settings.FakeAdIfNotReward) {
        complete(false);
    } else {
        provider.ShowLocalAd([complete = std::move(complete)] { complete(true); }, placement);
    }
}

void AdsLogic::ShowAppOpen(const AdsSettings& settings, AdsState& state, IAdsProvider& provider) {
    auto done = [&settings, &state] { Log(settings, "App open completed | " + state.ToString()); };
    if (!settings.AppOpenAdsActive || state.SkipModeActive || state.NoAdsActive()) {
        Log(settings, "AppOpen not shown. Condition is false");
    } else if (!state.InternetReachable && settings.FakeAdIfNotAppopen) {
        state.PausedByAppOpenOrReward = true;
        provider.ShowLocalAd(done, settings.AppOpenPlacement);
        Log(settings, "Our AppOpen shown. Internet is not reachable");
    } else if (provider.IsAdReady(AdType::AppOpen)) {
        state.PausedByAppOpenOrReward = true;
        provider.ShowAppOpen(done, settings.AppOpenPlacement);
        Log(settings, "AppOpen shown.");
    } else {
        Log(settings, "AppOpen not shown. Is not ready");
    }
}

void AdsLogic::ShowBanner(AdsState& state, IAdsProvider& provider, const std::string& placement) {
    if (state.SkipModeActive || state.NoAdsActive()) return;
    state.ShowBanner = true;
    if (provider.IsAdReady(AdType::Banner)) {
        provider.ShowBanner(placement);
        return;
    }
    // The wish is checked again after loading, since HideBanner or a new reason may have come in
    // between. The placement is captured by value because the caller's string may be gone by then.
    provider.LoadAd(AdType::Banner, [&state, &provider, placement] {
        if (MayShowBanner(state)) provider.ShowBanner(placement);
    });
}

void AdsLogic::HideBanner(AdsState& state, IAdsProvider& provider) {
    state.ShowBanner = false;
    provider.HideBanner();
}

void AdsLogic::AddNoAdsReasons(AdsState& state, int reasons, IAdsProvider& provider) {
    // Reasons are bits and are not counted: 1 and then 4 give 5, adding 1 again changes nothing,
    // and one removal of 1 leaves 4.
    state.NoAdsReasons |= reasons;
    provider.HideBanner();
}

void AdsLogic::RemoveNoAdsReasons(AdsState& state, int reasons, const AdsSettings& settings, IAdsProvider& provider) {
    state.NoAdsReasons &= ~reasons;
    if (!state.NoAdsActive() && settings.ShowBannerOnStart) provider.ShowBanner("");
}

void AdsLogic::SetAgeRestriction(IAdsProvider& provider, ISave& save, bool isAgeRestricted) {
    save.SetInt(Key(AgeRestrictionKey), isAgeRestricted ? 1 : 0);
    provider.SetAgeRestriction(isAgeRestricted);
}

float AdsLogic::GetInterstitialCooldownRemainder(const AdsState& state) {
    // With a cooldown of 30 from time 100, time 112 leaves 18; past 130 the difference is negative
    // and becomes 0.
    const float left = state.InterstitialCooldown - (state.Time - state.LastInterstitialTime);
    return left > 0 ? left : 0;
}

void AdsLogic::Log(const AdsSettings& settings, std::string_view message) {
    // Callers build their text before this test, so formatting costs time even with the log off.
    if (settings.Log) engine::log::Info("[Ads] {}", message);
}

} // namespace sequora::publisher
