/*
 * Drives the ad units over one network object and turns their callbacks into the provider's
 * events. Initialize creates the units and starts the network; the units themselves start only
 * when the network reports that it has, and until then loads are dropped and no ad counts as
 * ready. Each show checks readiness, raises OnAdStarted where the kind has it, and passes the
 * network a placement with the version added, while the provider's own events carry the plain one.
 * The local ad bypasses the units and works through LocalAd::OnHide.
 */
#include "services/publisher/mediation_ads.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "platform/ad_network.h"
#include "services/publisher/local_ad.h"
#include "services/publisher/routine_runner.h"

#include <regex>
#include <stdexcept>

namespace sequora::publisher {
namespace {

/// Calls back on the frame after the unit is found ready; it looks about once a second of game time.
engine::Routine WaitForLoad(const AdUnit* unit, std::function<void()> onComplete) {
    float waited = 0;
    while (true) {
        co_await engine::NextFrame();
        waited += engine::Time::Delta();
        // The count restarts from 0 and drops the excess: with frames of 0.4 s the unit is looked
        // at every third frame, at 1.2 s.
        if (waited < 1) continue;
        waited = 0;
        if (unit->IsReady()) break;
    }
    co_await engine::NextFrame();
    // Called without a test, so it must hold a function. The unit must also outlive this routine,
    // which has no time limit.
    onComplete();
}

} // namespace

MediationAds::MediationAds(platform::AdNetwork& network) : _network(network) {}

void MediationAds::Initialize(const AdsSettings& settings) {
    // Only the address is kept, so the settings must outlive this provider.
    _settings = &settings;
    CreateAdUnits();
    // Subscribed before Start, so that a start reported during that call is not missed; the units
    // exist by then too, since OnSdkStarted walks them.
    _subscriptions.push_back(_network.OnStarted.Subscribe([this] { OnSdkStarted(); }));
    _network.Start(settings.Mediation.SdkKey);
}

void MediationAds::CreateAdUnits() {
    const MediationSettings& mediation = _settings->Mediation;
    auto interstitial = std::make_unique<AdUnit>(_network, AdType::Interstitial, mediation.InterstitialId);
    auto rewarded = std::make_unique<RewardedUnit>(_network, mediation.RewardedId);
    auto banner = std::make_unique<BannerUnit>(_network, mediation);
    auto appOpen = std::make_unique<AdUnit>(_network, AdType::AppOpen, mediation.AppOpenId);
    // The handlers are attached through raw pointers before the units move into _units; moving a
    // unique_ptr leaves the unit at the same address.
    for (AdUnit* unit : {interstitial.get(), static_cast<AdUnit*>(rewarded.get()), static_cast<AdUnit*>(banner.get()),
                         appOpen.get()}) {
        const AdType kind = unit->Kind();
        _subscriptions.push_back(unit->OnRevenuePaid.Subscribe([this, kind](const AdRevenueData& data) {
            AdRevenueData cleaned = data;
            // Undoes GetPlacementForAd, so revenue is reported under the same name that the caller
            // gave to the show.
            cleaned.Placement = GetPlacementForCallback(cleaned.Placement);
            OnAdRevenue.Raise(kind, cleaned);
        }));
    }
    _units.push_back(std::move(interstitial));
    _units.push_back(std::move(rewarded));
    _units.push_back(std::move(banner));
    _units.push_back(std::move(appOpen));
}

void MediationAds::OnSdkStarted() {
    // A repeated start signal must not initialize the units twice.
    if (_isInitialized) return;
    _network.SetConsent(true, false);
    // The optional tells "never set" from "set to false"; only a value that was set overrides the
    // units' own.
    if (_pendingAgeRestriction)
        for (const auto& unit : _units) unit->IsAgeRestriction = *_pendingAgeRestriction;
    for (const auto& unit : _units) unit->Initialize();
    // Set before the event, so that a listener can call LoadAd straight away.
    _isInitialized = true;
    OnInitialized.Raise();
}

// Gives null before Initialize has made the units.
AdUnit* MediationAds::Find(AdType type) const {
    for (const auto& unit : _units)
        if (unit->Kind() == type) return unit.get();
    return nullptr;
}

const AdUnit* MediationAds::Unit(AdType type) const { return Find(type); }

void MediationAds::LoadAd(AdType type, std::function<void()> onComplete) {
    AdUnit* unit = _isInitialized ? Find(type) : nullptr;
    // A load asked for before the network has started is dropped, without a call to onComplete.
    if (!unit) return;
    unit->Load();
    RoutineRunner::Run(WaitForLoad(unit, std::move(onComplete)));
}

// True implies that Find gives a unit, so the show methods use its result without a null test.
bool MediationAds::IsAdReady(AdType type) const {
    const AdUnit* unit = _isInitialized ? Find(type) : nullptr;
    return unit && unit->IsReady();
}

ScreenArea MediationAds::GetBannerRect(float scaleFactor, float marginTop, float marginSides,
                                       float marginBottom) const {
    if (scaleFactor == 0) throw std::invalid_argument("Divide by zero (scaleFactor)");
    if (!_settings || _settings->Mediation.BannerPosition != platform::BannerPosition::BottomCenter) return {};
    const float density = _network.ScreenDensity();
    const float height = _network.AdaptiveBannerHeight(-1) * density;
    const float width = density * static_cast<float>(_settings->Mediation.BannerWidth) + marginSides;
    // With density 2, a banner 50 high, a BannerWidth of 320, margins of 10 at the top, 10 at the
    // sides and 4 at the bottom, a safe area of 20 and scale 2: Y is (10 + 100) / 2 = 55, Width
    // (640 + 10) / 2 = 325 and Height (20 + 4 + 10 + 100) / 2 = 67.
    return {.X = 0,
            .Y = (marginTop + height) / scaleFactor,
            .Width = width / scaleFactor,
            .Height = (_network.SafeAreaBottom() + marginBottom + marginTop + height) / scaleFactor};
}

void MediationAds::ShowInterstitial(std::function<void(bool)> onDone, const std::string& placement) {
    if (!IsAdReady(AdType::Interstitial)) {
        onDone(false);
        return;
    }
    OnAdStarted.Raise(AdType::Interstitial, placement);
    Find(AdType::Interstitial)
        ->Show(
            [this, onDone, placement] {
                // The caller hears first, then the listeners. A failed show gives onDone false and
                // raises no completion.
                onDone(true);
                OnAdCompleted.Raise(AdType::Interstitial, placement);
            },
            [onDone] { onDone(false); }, GetPlacementForAd(placement));
}

void MediationAds::ShowRewarded(std::function<void(bool)> onDone, const std::string& placement) {
    if (!IsAdReady(AdType::Rewarded)) {
        onDone(false);
        return;
    }
    OnAdStarted.Raise(AdType::Rewarded, placement);
    // The cast is unchecked and relies on CreateAdUnits making the rewarded unit a RewardedUnit.
    static_cast<RewardedUnit*>(Find(AdType::Rewarded))
        ->Show(
            [this, onDone, placement](bool result) {
                onDone(result);
                if (result) OnAdCompleted.Raise(AdType::Rewarded, placement);
            },
            GetPlacementForAd(placement));
}

void MediationAds::ShowAppOpen(std::function<void()> onDone, const std::string& placement) {
    if (!IsAdReady(AdType::AppOpen)) {
        if (onDone) onDone();
        return;
    }
    OnAdStarted.Raise(AdType::AppOpen, placement);
    // Both callbacks below are copies of finish, so the flag is shared: whichever runs first ends
    // the ad, and a second call does nothing.
    auto isDone = std::make_shared<bool>(false);
    const auto finish = [this, onDone, placement, isDone] {
        if (std::exchange(*isDone, true)) return;
        OnAdCompleted.Raise(AdType::AppOpen, placement);
        if (onDone) onDone();
    };
    Find(AdType::AppOpen)->Show(finish, finish, GetPlacementForAd(placement));
}

void MediationAds::ShowBanner(const std::string& placement) {
    if (!IsAdReady(AdType::Banner)) return;
    Find(AdType::Banner)->Show([this] { OnBannerState.Raise(true); }, {}, GetPlacementForAd(placement));
}

void MediationAds::HideBanner() {
    // Readiness is not asked for here, unlike in ShowBanner, so a hide reaches the banner unit
    // whatever its load state.
    if (AdUnit* banner = Find(AdType::Banner)) banner->TryHide([this] { OnBannerState.Raise(false); });
}

void MediationAds::ShowLocalAd(std::function<void()> onDone, const std::string& placement) {
    // Saved before muting, so that closing the ad brings back the caller's own values, even if the
    // sound was already paused.
    const float volume = engine::AudioListener::Volume();
    const bool wasPaused = engine::AudioListener::IsPaused();
    const float timeScale = engine::Time::Scale();
    engine::AudioListener::SetVolume(0);
    engine::AudioListener::SetPaused(true);
    engine::Time::SetScale(0);
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = LocalAd::OnHide.Subscribe([this, subscription, volume, wasPaused, timeScale, onDone, placement] {
        // The handler owns its own subscription through the shared pointer. Moving it into a local
        // breaks that cycle and ends the subscription on return, so one show is answered once.
        const auto keep = std::move(*subscription);
        engine::AudioListener::SetVolume(volume);
        engine::AudioListener::SetPaused(wasPaused);
        engine::Time::SetScale(timeScale);
        OnLocalAdCompleted.Raise(placement);
        if (onDone) onDone();
    });
    // Last, because Show raises OnHide before returning when there is no game to show.
    LocalAd::Show();
}

void MediationAds::SetAgeRestriction(bool isAgeRestriction) {
    if (!_isInitialized) {
        // A later call before the start replaces the earlier value.
        _pendingAgeRestriction = isAgeRestriction;
        return;
    }
    for (const auto& unit : _units) unit->IsAgeRestriction = isAgeRestriction;
}

void MediationAds::Update() {
    for (const auto& unit : _units) unit->Update();
}

std::string MediationAds::GetPlacementForAd(const std::string& placement) const {
    if (placement.empty() || !_settings || !_settings->Mediation.AddVersionToPlacement) return placement;
    return placement + "_" + engine::Application::Current().Version;
}

std::string MediationAds::GetPlacementForCallback(const std::string& placement) const {
    if (placement.empty() || !_settings || !_settings->Mediation.AddVersionToPlacement) return placement;
    static const std::regex version(R"(_\d+\.\d+\.\d+\.\d+)");
    return std::regex_replace(placement, version, "");
}

} // namespace sequora::publisher
