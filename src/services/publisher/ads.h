#pragma once

#include "engine/core/event.h"
#include "engine/scene/world.h"
#include "services/publisher/ad_revenue_data.h"
#include "services/publisher/ads_provider.h"
#include "services/publisher/ads_settings.h"
#include "services/publisher/ads_state.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace sequora::publisher {

/// The way in for every ad request. It holds the settings, the state and the provider; the rules decide.
/// Every answer runs inside a frame update, and each show request is answered at most once.
class Ads final : public engine::Module {
public:
    using Answer = std::function<void(bool)>;

    /// True once the banner is on screen, false once it is gone.
    static inline engine::Event<bool> OnBannerState;

    /// Installs the facade with the mediation provider, or the one given, and starts it.
    static void Initialize(const AdsSettings& settings, std::unique_ptr<IAdsProvider> provider = {});
    static bool IsInitialized() { return engine::World::Find<Ads>() != nullptr; }

    static AdsSettings& Settings();
    static AdsState& State();
    static IAdsProvider& Provider();
    /// Moves the facade's listeners to the new provider.
    static void SetProvider(std::unique_ptr<IAdsProvider> provider);

    static bool IsAdReady(AdType adType);
    static void ShowInterstitial(Answer callback, const std::string& placement);
    static void ShowInterstitialWithoutCooldown(Answer callback, const std::string& placement);
    static void ShowRewarded(Answer callback, const std::string& placement);
    static void ShowRewardedWithFallback(Answer callback, const std::string& placement);
    static void ShowAppOpen();
    static void ShowBanner(const std::string& placement);
    static void HideBanner();
    /// The banner is wanted, whether or not it is on screen.
    static bool IsBannerShown();
    static void ResetInterstitialCooldown();
    static float GetInterstitialCooldownRemainder();
    static void SkipNextAppOpen();
    static void SetAppOpenEnabled(bool value);
    static void SetFakeAdIfNotInterstitial(bool value);
    static void SetFakeAdIfNotReward(bool value);
    static void SetFakeAdIfNotAppopen(bool value);
    static void SetInterCooldownAfterReward(int value);
    static void SetSkipMode(bool value);
    static void SetRewardsFallbackMode(bool value);
    static void SetAgeRestriction(bool isAgeRestricted);

    /// Reasons are bits of any flag enumeration; while one is set, only rewarded ads are shown.
    template <class E> static void AddNoAdsReasons(E reasons) { AddNoAdsReasonBits(static_cast<int>(reasons)); }
    template <class E> static void RemoveNoAdsReasons(E reasons) { RemoveNoAdsReasonBits(static_cast<int>(reasons)); }
    template <class E> static bool HasNoAdsReasons(E reasons) { return HasNoAdsReasonBits(static_cast<int>(reasons)); }
    static bool HasAnyNoAdsReason();

    // Tables of listeners by kind: one added for several kinds hears each of them, in the order of adding. What an
    // add returns takes that registration away again.
    using CallbackId = int;
    static CallbackId AddStartedCallback(AdType types, std::function<void(const std::string&)> callback);
    static CallbackId AddCompletedCallback(AdType types, std::function<void(const std::string&)> callback);
    static CallbackId AddErrorCallback(AdType types,
                                       std::function<void(const std::string&, const std::string&)> callback);
    static CallbackId AddRevenueCallback(AdType types, std::function<void(const AdRevenueData&)> callback);
    static void RemoveStartedCallback(AdType types, CallbackId id);
    static void RemoveCompletedCallback(AdType types, CallbackId id);
    static void RemoveErrorCallback(AdType types, CallbackId id);
    static void RemoveRevenueCallback(AdType types, CallbackId id);

    /// "[Ads] " and the message, if the settings ask for a log.
    static void Log(std::string_view message);

    explicit Ads(const AdsSettings& settings);
    ~Ads() override;

private:
    template <class... Args>
    using Table = std::map<AdType, std::vector<std::pair<CallbackId, std::function<void(Args...)>>>>;

    static Ads& Current() { return engine::World::Get<Ads>(); }
    static void AddNoAdsReasonBits(int reasons);
    static void RemoveNoAdsReasonBits(int reasons);
    static bool HasNoAdsReasonBits(int reasons);
    template <class Calls, class Callback> static CallbackId AddTo(Calls& table, AdType types, const Callback& call);
    template <class Calls> static void RemoveFrom(Calls& table, AdType types, CallbackId id);
    template <class Calls, class... Values> static void Call(const Calls& table, AdType type, const Values&... values);
    void Subscribe();

    AdsSettings _settings;
    AdsState _state;
    std::unique_ptr<IAdsProvider> _provider;
    Table<const std::string&> _startedCallbacks;
    Table<const std::string&> _completedCallbacks;
    Table<const std::string&, const std::string&> _errorCallbacks;
    Table<const AdRevenueData&> _revenueCallbacks;
    std::vector<engine::Subscription> _providerSubscriptions;
    std::vector<engine::Subscription> _appSubscriptions;
    CallbackId _lastCallbackId = 0;
};

} // namespace sequora::publisher
