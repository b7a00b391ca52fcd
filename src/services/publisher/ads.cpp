/*
 * Binds the ad rules in AdsLogic to one installed module that owns the settings, the state and the
 * provider they work on. Initialize must come first, because the static calls reach that module
 * through the world. After that, app events drive the rules on pause and on update, while provider
 * events arrive through the subscriptions made in Subscribe and go on to callback tables keyed by
 * ad kind.
 */
#include "services/publisher/ads.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "platform/ad_network.h"
#include "platform/http.h"
#include "platform/screen_sleep.h"
#include "services/publisher/ads_logic.h"
#include "services/publisher/ads_provider.h"
#include "services/publisher/app_events.h"
#include "services/publisher/mediation_ads.h"
#include "services/publisher/network.h"
#include "services/publisher/save.h"

namespace sequora::publisher {
namespace {

float Now() { return engine::Time::RealNow(); }

} // namespace

// One id covers the whole registration: added for two kinds, the callback is copied into both
// lists under the same id. The four tables share the counter, which is raised before use, so the
// first id is 1. The callback must not be empty, since Call invokes it unchecked.
template <class Calls, class Callback> Ads::CallbackId Ads::AddTo(Calls& table, AdType types, const Callback& call) {
    const CallbackId id = ++Current()._lastCallbackId;
    for (const AdType kind : AdTypeOrder)
        if (HasAny(types, kind)) table[kind].emplace_back(id, call);
    return id;
}

// Takes the id out of the lists of the given kinds only; a callback added for two kinds and
// removed for one still hears the other. An unknown id changes nothing, and find avoids creating
// an empty list.
template <class Calls> void Ads::RemoveFrom(Calls& table, AdType types, CallbackId id) {
    for (const AdType kind : AdTypeOrder)
        if (const auto found = table.find(kind); HasAny(types, kind) && found != table.end())
            std::erase_if(found->second, [id](const auto& entry) { return entry.first == id; });
}

template <class Calls, class... Values> void Ads::Call(const Calls& table, AdType type, const Values&... values) {
    const auto found = table.find(type);
    if (found == table.end()) return;
    // The list is copied first, so a callback may add or remove registrations without breaking the
    // loop. One removed by an earlier callback is still called this time.
    for (const auto copy = found->second; const auto& [id, call] : copy) call(values...);
}

Ads::Ads(const AdsSettings& settings) : _settings(settings) {}

// Members are destroyed in reverse order of declaration, so the subscriptions end before the
// provider whose events they listen to.
Ads::~Ads() = default;

void Ads::Initialize(const AdsSettings& settings, std::unique_ptr<IAdsProvider> provider) {
    Ads& ads = engine::World::Install<Ads>(std::make_unique<Ads>(settings));
    if (!provider) provider = std::make_unique<MediationAds>(platform::AdNetwork::Current());
    SetProvider(std::move(provider));
    // Must follow SetProvider, which clears the provider subscriptions, and precede
    // InitializeState, which starts the provider: an event raised before this line would find no
    // listener.
    ads._providerSubscriptions.push_back(ads._provider->OnInitialized.Subscribe(
        [&ads] { AdsLogic::PreloadAds(ads._settings, ads._state, *ads._provider); }));
    ads._state = AdsLogic::InitializeState(ads._settings, *ads._provider, Save::Implementation(), Now(),
                                           platform::Http::Current().IsNetworkReachable());
    if (platform::ScreenSleep* screen = platform::ScreenSleep::Find())
        screen->SetTimeout(ads._settings.NeverSleep ? std::nullopt : std::optional<int>(ads._settings.SleepTimeout));
    // The two app subscriptions are kept apart from those of the provider, so they survive
    // SetProvider. They read the provider at each event and so reach the new one.
    ads._appSubscriptions.push_back(AppEvents::OnPause().Subscribe(
        [&ads](bool pause) { AdsLogic::OnPause(ads._settings, ads._state, *ads._provider, pause, Now()); }));
    ads._appSubscriptions.push_back(AppEvents::OnUpdate().Subscribe(
        [&ads] { AdsLogic::OnUpdate(ads._state, *ads._provider, Now(), Network::HasConnection()); }));
}

AdsSettings& Ads::Settings() { return Current()._settings; }
AdsState& Ads::State() { return Current()._state; }
IAdsProvider& Ads::Provider() { return *Current()._provider; }

void Ads::SetProvider(std::unique_ptr<IAdsProvider> provider) {
    Ads& ads = Current();
    // The listeners of the old provider end with it; the start-up one is not carried over.
    ads._providerSubscriptions.clear();
    // The old subscriptions are gone by now, so none outlives the events it listens to. The new
    // provider must not be null, because Subscribe dereferences it, and it is not initialized
    // here.
    ads._provider = std::move(provider);
    ads.Subscribe();
}

void Ads::Subscribe() {
    IAdsProvider& provider = *_provider;
    _providerSubscriptions.push_back(provider.OnAdStarted.Subscribe(
        [this](AdType type, const std::string& placement) { Call(_startedCallbacks, type, placement); }));
    _providerSubscriptions.push_back(
        provider.OnAdCompleted.Subscribe([this](AdType type, const std::string& placement) {
            // The rules go first: the pause flag is cleared, and an app open ad may already be
            // requested, before the callbacks run.
            AdsLogic::OnAdCompleted(_settings, _state, *_provider, type);
            Call(_completedCallbacks, type, placement);
        }));
    _providerSubscriptions.push_back(
        provider.OnAdError.Subscribe([this](AdType type, const std::string& placement, const std::string& message) {
            Call(_errorCallbacks, type, placement, message);
        }));
    _providerSubscriptions.push_back(provider.OnAdRevenue.Subscribe([this](AdType type, const AdRevenueData& data) {
        Log(engine::Format("Revenue {0} from {1} ad", data.ToString(), type));
        Call(_revenueCallbacks, type, data);
    }));
    _providerSubscriptions.push_back(provider.OnBannerState.Subscribe([](bool state) { OnBannerState.Raise(state); }));
}

bool Ads::IsAdReady(AdType adType) {
    Ads& ads = Current();
    return AdsLogic::IsAdReady(ads._state, ads._settings, *ads._provider, adType);
}

void Ads::ShowInterstitial(Answer callback, const std::string& placement) {
    Ads& ads = Current();
    AdsLogic::ShowInterstitial(ads._settings, ads._state, *ads._provider, std::move(callback), placement);
}

void Ads::ShowInterstitialWithoutCooldown(Answer callback, const std::string& placement) {
    Ads& ads = Current();
    AdsLogic::ShowInterstitialWithoutCooldown(ads._settings, ads._state, *ads._provider, std::move(callback),
                                              placement);
}

void Ads::ShowRewarded(Answer callback, const std::string& placement) {
    Ads& ads = Current();
    AdsLogic::ShowRewarded(ads._settings, ads._state, *ads._provider, std::move(callback), placement);
}

void Ads::ShowRewardedWithFallback(Answer callback, const std::string& placement) {
    Ads& ads = Current();
    AdsLogic::ShowRewardedWithFallback(ads._settings, ads._state, *ads._provider, std::move(callback), placement);
}

void Ads::ShowAppOpen() {
    Ads& ads = Current();
    AdsLogic::ShowAppOpen(ads._settings, ads._state, *ads._provider);
}

void Ads::ShowBanner(const std::string& placement) {
    Ads& ads = Current();
    AdsLogic::ShowBanner(ads._state, *ads._provider, placement);
}

void Ads::HideBanner() {
    Ads& ads = Current();
    AdsLogic::HideBanner(ads._state, *ads._provider);
}

// Stays true while a no-ads reason hides the banner, because adding a reason leaves the wish in
// place.
bool Ads::IsBannerShown() { return Current()._state.ShowBanner; }
void Ads::ResetInterstitialCooldown() { AdsLogic::ResetInterstitialCooldown(Current()._state); }
float Ads::GetInterstitialCooldownRemainder() { return AdsLogic::GetInterstitialCooldownRemainder(Current()._state); }
void Ads::SkipNextAppOpen() { AdsLogic::SkipNextAppOpen(Current()._state); }
void Ads::SetAppOpenEnabled(bool value) { Current()._settings.AppOpenAdsActive = value; }
void Ads::SetFakeAdIfNotInterstitial(bool value) { Current()._settings.FakeAdIfNotInterstitial = value; }
void Ads::SetFakeAdIfNotReward(bool value) { Current()._settings.FakeAdIfNotReward = value; }
void Ads::SetFakeAdIfNotAppopen(bool value) { Current()._settings.FakeAdIfNotAppopen = value; }
// Read only when a rewarded request completes with DropInterTimerAfterRewarded on; a cooldown
// already running keeps its length.
void Ads::SetInterCooldownAfterReward(int value) { Current()._settings.InterCooldownAfterReward = value; }
void Ads::SetSkipMode(bool value) { AdsLogic::SetSkipMode(Current()._state, value); }
void Ads::SetRewardsFallbackMode(bool value) { AdsLogic::SetRewardsFallbackMode(Current()._state, value); }

void Ads::SetAgeRestriction(bool isAgeRestricted) {
    AdsLogic::SetAgeRestriction(*Current()._provider, Save::Implementation(), isAgeRestricted);
}

// Reasons from different enumerations share one int, so two flags with the value 1 count as the
// same reason and are removed together.
void Ads::AddNoAdsReasonBits(int reasons) {
    Ads& ads = Current();
    AdsLogic::AddNoAdsReasons(ads._state, reasons, *ads._provider);
}

void Ads::RemoveNoAdsReasonBits(int reasons) {
    Ads& ads = Current();
    AdsLogic::RemoveNoAdsReasons(ads._state, reasons, ads._settings, *ads._provider);
}

bool Ads::HasNoAdsReasonBits(int reasons) { return AdsLogic::HasNoAdsReasons(Current()._state, reasons); }
bool Ads::HasAnyNoAdsReason() { return AdsLogic::HasAnyNoAdsReasons(Current()._state); }

// The callback gets the placement but not the kind; to tell kinds apart, register one callback for
// each.
Ads::CallbackId Ads::AddStartedCallback(AdType types, std::function<void(const std::string&)> callback) {
    return AddTo(Current()._startedCallbacks, types, std::move(callback));
}

Ads::CallbackId Ads::AddCompletedCallback(AdType types, std::function<void(const std::string&)> callback) {
    return AddTo(Current()._completedCallbacks, types, std::move(callback));
}

Ads::CallbackId Ads::AddErrorCallback(AdType types,
                                      std::function<void(const std::string&, const std::string&)> callback) {
    return AddTo(Current()._errorCallbacks, types, std::move(callback));
}

Ads::CallbackId Ads::AddRevenueCallback(AdType types, std::function<void(const AdRevenueData&)> callback) {
    return AddTo(Current()._revenueCallbacks, types, std::move(callback));
}

void Ads::RemoveStartedCallback(AdType types, CallbackId id) { RemoveFrom(Current()._startedCallbacks, types, id); }
void Ads::RemoveCompletedCallback(AdType types, CallbackId id) { RemoveFrom(Current()._completedCallbacks, types, id); }
void Ads::RemoveErrorCallback(AdType types, CallbackId id) { RemoveFrom(Current()._errorCallbacks, types, id); }
void Ads::RemoveRevenueCallback(AdType types, CallbackId id) { RemoveFrom(Current()._revenueCallbacks, types, id); }

// May be called before Initialize; without a module the message is dropped.
void Ads::Log(std::string_view message) {
    if (engine::World::Find<Ads>()) AdsLogic::Log(Current()._settings, message);
}

} // namespace sequora::publisher
