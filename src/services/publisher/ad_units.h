#pragma once

#include "engine/core/event.h"
#include "platform/ad_network.h"
#include "services/publisher/ad_revenue_data.h"
#include "services/publisher/ads_settings.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sequora::publisher {

/// The provider's handle on one kind of ad of the network. Whatever leads back to the game waits in a queue for
/// the next Update, so that it runs inside a frame.
class AdUnit {
public:
    using Action = std::function<void()>;

    AdUnit(platform::AdNetwork& network, AdType kind, const MediationSettings::UnitId& ids);
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;

    engine::Event<const AdRevenueData&> OnRevenuePaid;
    /// A display failed. Nothing listens.
    engine::Event<AdType, const std::string&, const std::string&> OnError;

    bool IsAgeRestriction = false;
    std::string AndroidId;
    std::string AndroidAgeRestrictionId;
    std::string IOSId;
    std::string IOSAgeRestrictionId;

    AdType Kind() const { return _kind; }
    /// The identifier in use.
    const std::string& Id() const { return IsAgeRestriction ? AndroidAgeRestrictionId : AndroidId; }
    int RetryAttempt() const { return _retryAttempt; }

    /// A unit without an identifier never hears the network, and is never ready.
    void Initialize();
    void Show(Action shown, Action failed, const std::string& placement);
    /// Runs what is queued, also what is queued meanwhile.
    void Update();

    virtual void Load();
    virtual bool IsReady() const;
    /// False if the kind cannot be hidden.
    virtual bool TryHide(Action success);

protected:
    platform::AdFormat Format() const;
    platform::AdNetwork& Network() const { return _network; }
    void Enqueue(Action action) { _queue.push_back(std::move(action)); }
    void Listen(engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    virtual void InitializeInternal();
    virtual void ShowInternal(const std::string& placement);
    virtual void OnLoadedEvent();
    virtual void OnRevenuePaidEvent(const std::string& unit, const platform::AdInfo& info);
    virtual void SendAdError(const platform::AdError& error, const platform::AdInfo& info);

    void OnLoadFailedEvent();
    void OnHiddenEvent();
    void OnFailedToDisplayEvent(const platform::AdError& error, const platform::AdInfo& info);
    /// Queues the shown actions of the request.
    void OnShown();
    void SendRevenue(AdRevenueData record);
    AdRevenueData GetAdRevenueData(const std::string& unit, const platform::AdInfo& info) const;
    static std::string ErrorMessage(const platform::AdError& error);

private:
    platform::AdNetwork& _network;
    AdType _kind;
    int _retryAttempt = 0;
    std::vector<Action> _onShown;
    std::vector<Action> _onFailed;
    std::deque<Action> _queue;
    std::vector<engine::Subscription> _subscriptions;
};

class RewardedUnit final : public AdUnit {
public:
    RewardedUnit(platform::AdNetwork& network, const MediationSettings::UnitId& ids)
        : AdUnit(network, AdType::Rewarded, ids) {}

    /// Answers true once the reward is earned, false if the display failed; nothing if the viewer left first.
    void Show(std::function<void(bool)> rewardCallback, const std::string& placement);

private:
    void InitializeInternal() override;

    std::function<void(bool)> _rewardReceivedCallback;
};

class BannerUnit final : public AdUnit {
public:
    BannerUnit(platform::AdNetwork& network, const MediationSettings& settings);

    engine::Event<> OnLoaded;

    bool IsReady() const override { return _isLoaded; }
    void Load() override {}
    bool TryHide(Action success) override;

private:
    void InitializeInternal() override;
    void ShowInternal(const std::string& placement) override;
    void OnLoadedEvent() override;
    void SendAdError(const platform::AdError&, const platform::AdInfo&) override {}

    platform::BannerOptions _options;
    bool _isLoaded = false;
};

} // namespace sequora::publisher
