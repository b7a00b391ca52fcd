/*
 * Drives the ads of one format each: loads them, shows them and passes the network's events on.
 * Network callbacks do not call the game's actions directly but queue them, and Update runs the
 * queue, so it must be called regularly for any outcome to arrive. The base unit settles a show
 * when the ad is hidden or fails to display. Rewarded units add the reward event, and banners
 * settle at once because they stay on screen.
 */
#include "services/publisher/ad_units.h"

#include "engine/core/format.h"
#include "services/publisher/ads.h"
#include "services/publisher/routine_runner.h"

namespace sequora::publisher {
namespace {

constexpr float RetryDelay = 5;

engine::Routine LoadLater(AdUnit* unit) {
    // Waits in real time, so a paused or slowed game does not hold up the retry.
    co_await engine::RealSeconds(RetryDelay);
    unit->Load();
}

} // namespace

AdUnit::AdUnit(platform::AdNetwork& network, AdType kind, const MediationSettings::UnitId& ids)
    : AndroidId(ids.Android), AndroidAgeRestrictionId(ids.AndroidAgeRestricted), IOSId(ids.Ios),
      IOSAgeRestrictionId(ids.IosAgeRestricted), _network(network), _kind(kind) {}

platform::AdFormat AdUnit::Format() const {
    switch (_kind) {
    case AdType::Interstitial: return platform::AdFormat::Interstitial;
    case AdType::Rewarded: return platform::AdFormat::Rewarded;
    case AdType::Banner: return platform::AdFormat::Banner;
    case AdType::AppOpen: return platform::AdFormat::AppOpen;
    }
    // Reached only by a value outside the four cases, such as several flags joined together.
    return platform::AdFormat::Interstitial;
}

// A unit without an id subscribes to nothing and so reacts to no network event.
void AdUnit::Initialize() {
    if (!Id().empty()) InitializeInternal();
}

// Callbacks are kept until the ad is hidden or fails; either outcome uses one list and discards
// both.
void AdUnit::Show(Action shown, Action failed, const std::string& placement) {
    if (shown) _onShown.push_back(std::move(shown));
    if (failed) _onFailed.push_back(std::move(failed));
    ShowInternal(placement);
}

// Each action is moved out and removed before it runs, so it may queue further actions itself;
// those still run in this call.
void AdUnit::Update() {
    while (!_queue.empty()) {
        Action action = std::move(_queue.front());
        _queue.pop_front();
        action();
    }
}

void AdUnit::Load() { _network.Load(Format(), Id()); }

bool AdUnit::IsReady() const { return _network.IsReady(Format(), Id()); }

// The base unit cannot be hidden from code and says so by returning false; the banner overrides
// this.
bool AdUnit::TryHide(Action) { return false; }

void AdUnit::InitializeInternal() {
    const platform::AdFormat format = Format();
    // The network raises its events for all formats together, so each unit has to pick out its
    // own.
    const auto mine = [format](platform::AdFormat reported) { return reported == format; };
    Listen(_network.OnLoaded.Subscribe([this, mine](platform::AdFormat reported, const std::string&) {
        if (mine(reported)) OnLoadedEvent();
    }));
    Listen(_network.OnLoadFailed.Subscribe(
        [this, mine](platform::AdFormat reported, const std::string&, const platform::AdError&) {
            if (mine(reported)) OnLoadFailedEvent();
        }));
    Listen(_network.OnHidden.Subscribe(
        [this, mine](platform::AdFormat reported, const std::string&, const platform::AdInfo&) {
            if (mine(reported)) OnHiddenEvent();
        }));
    Listen(
        _network.OnDisplayFailed.Subscribe([this, mine](platform::AdFormat reported, const std::string&,
                                                        const platform::AdError& error, const platform::AdInfo& info) {
            if (mine(reported)) OnFailedToDisplayEvent(error, info);
        }));
    Listen(_network.OnRevenuePaid.Subscribe(
        [this, mine](platform::AdFormat reported, const std::string& unit, const platform::AdInfo& info) {
            if (mine(reported)) OnRevenuePaidEvent(unit, info);
        }));
}

void AdUnit::ShowInternal(const std::string& placement) { _network.Show(Format(), Id(), placement); }

void AdUnit::OnLoadedEvent() { _retryAttempt = 0; }

void AdUnit::OnRevenuePaidEvent(const std::string& unit, const platform::AdInfo& info) {
    SendRevenue(GetAdRevenueData(unit, info));
}

void AdUnit::SendAdError(const platform::AdError& error, const platform::AdInfo& info) {
    OnError.Raise(_kind, info.Placement, ErrorMessage(error));
}

// Each failed load asks for another after RetryDelay, so the attempts go on until one succeeds.
void AdUnit::OnLoadFailedEvent() {
    ++_retryAttempt;
    RoutineRunner::Run(LoadLater(this));
}

// Closing the ad counts as a completed show. The next one is requested at once so that it can be
// ready for the next call.
void AdUnit::OnHiddenEvent() {
    Load();
    OnShown();
}

// Here too the next ad is requested at once. The failure callbacks are queued and the success ones
// dropped, so a show reports one outcome.
void AdUnit::OnFailedToDisplayEvent(const platform::AdError& error, const platform::AdInfo& info) {
    Load();
    for (Action& action : _onFailed) Enqueue(std::move(action));
    _onFailed.clear();
    _onShown.clear();
    SendAdError(error, info);
}

void AdUnit::OnShown() {
    for (Action& action : _onShown) Enqueue(std::move(action));
    _onShown.clear();
    _onFailed.clear();
}

void AdUnit::SendRevenue(AdRevenueData record) {
    Ads::Log("Enqueue " + record.ToString());
    // The record is moved into the action, as it has to outlive this call until Update raises the
    // event.
    Enqueue([this, record = std::move(record)] { OnRevenuePaid.Raise(record); });
}

AdRevenueData AdUnit::GetAdRevenueData(const std::string& unit, const platform::AdInfo& info) const {
    // The amount is taken as US dollars; the constructor turns a value that is not finite into 0
    // and rounds the rest.
    AdRevenueData record(info.Revenue, "USD");
    record.AdType = _kind;
    record.AdNetwork = info.NetworkName;
    record.AdUnitId = unit;
    record.Placement = info.Placement;
    record.RevenuePrecision = info.RevenuePrecision;
    record.NetworkName = info.NetworkName;
    record.NetworkPlacement = info.NetworkPlacement;
    record.AdUnitIdentifier = info.AdUnitIdentifier;
    return record;
}

std::string AdUnit::ErrorMessage(const platform::AdError& error) {
    return engine::Format("{0}     {1}    {2}", error.Message, error.MediatedNetworkMessage, error.CodeName);
}

// The result reaches the caller by two routes: false through the failure list, true through the
// reward event. No success callback is passed, since closing the ad does not prove that a reward
// was earned.
void RewardedUnit::Show(std::function<void(bool)> rewardCallback, const std::string& placement) {
    _rewardReceivedCallback = rewardCallback;
    AdUnit::Show(
        {}, [rewardCallback] { rewardCallback(false); }, placement);
}

void RewardedUnit::InitializeInternal() {
    AdUnit::InitializeInternal();
    // This event carries no format, so there is nothing to filter by.
    Listen(Network().OnRewardReceived.Subscribe([this](const std::string&, const platform::AdInfo&) {
        Enqueue([this] {
            if (_rewardReceivedCallback) _rewardReceivedCallback(true);
        });
    }));
}

BannerUnit::BannerUnit(platform::AdNetwork& network, const MediationSettings& settings)
    : AdUnit(network, AdType::Banner, settings.BannerId), _options{.Position = settings.BannerPosition,
                                                                   .Background = settings.BannerBackgroundColor,
                                                                   .IsAdaptive = settings.AdaptiveBanner,
                                                                   .Width = settings.BannerWidth,
                                                                   .DisableAutoRefresh =
                                                                       settings.DisableBannerAutoRefresh} {}

// The callback is queued even if the network has not started, since there is then no banner to
// hide.
bool BannerUnit::TryHide(Action success) {
    if (Network().IsStarted()) Network().HideBanner(Id());
    Enqueue(std::move(success));
    return true;
}

// Replaces the base subscriptions instead of adding to them, leaving out the hidden and
// display-failure events. The banner is created last, so that its first events find the listeners
// in place.
void BannerUnit::InitializeInternal() {
    const auto mine = [](platform::AdFormat reported) { return reported == platform::AdFormat::Banner; };
    Listen(Network().OnLoaded.Subscribe([this, mine](platform::AdFormat reported, const std::string&) {
        if (mine(reported)) OnLoadedEvent();
    }));
    Listen(Network().OnLoadFailed.Subscribe(
        [this, mine](platform::AdFormat reported, const std::string&, const platform::AdError&) {
            if (mine(reported)) OnLoadFailedEvent();
        }));
    Listen(Network().OnRevenuePaid.Subscribe(
        [this, mine](platform::AdFormat reported, const std::string& unit, const platform::AdInfo& info) {
            if (mine(reported)) OnRevenuePaidEvent(unit, info);
        }));
    Network().CreateBanner(Id(), _options);
}

void BannerUnit::ShowInternal(const std::string& placement) {
    Network().Show(platform::AdFormat::Banner, Id(), placement);
    // A banner has no closing event to wait for, so the show counts as done as soon as it is
    // requested.
    OnShown();
}

void BannerUnit::OnLoadedEvent() {
    AdUnit::OnLoadedEvent();
    _isLoaded = true;
    OnLoaded.Raise();
}

} // namespace sequora::publisher
