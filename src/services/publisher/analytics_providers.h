#pragma once

#include "engine/core/event.h"
#include "services/publisher/analytics_provider.h"
#include "services/publisher/analytics_settings.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sequora::publisher {

class ConversionValues;

/// Events and revenue to AppMetrica, which activates at once. Anything sent while it is not enabled is lost.
class AppMetricaAnalytics final : public IAnalyticsProvider {
public:
    static constexpr std::string_view FirstLaunchKey = "Corvanta_AppMetrica_FirstLaunch";

    bool IsInitialized() const override { return _isInitialized; }
    bool Enabled() const;
    void Initialize(const AnalyticsSettings& settings) override;
    void SendEvent(const std::string& eventName) override;
    /// The value becomes the one key of an empty value: "organic" arrives as {"organic":""}.
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenueData) override;
    void SendIapRevenue(const std::string& eventName, const IapRevenueData& iapRevenueData) override;
    void OnFocusChanged(bool) override {}

private:
    bool _isInitialized = false;
};

/// Starts the social network's library; it takes no events yet, and says so in its log.
class FacebookAnalytics final : public IAnalyticsProvider {
public:
    bool IsInitialized() const override { return _isInitialized; }
    bool Enabled() const;
    void Initialize(const AnalyticsSettings& settings) override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenueData) override;
    void SendIapRevenue(const std::string& eventName, const IapRevenueData& iapRevenueData) override;
    void OnFocusChanged(bool) override {}

private:
    void NotImplemented() const;

    bool _isInitialized = false;
};

/// Events and ad revenue to Firebase, which starts once its dependency check answers, perhaps on another
/// thread. What arrives before is queued and sent afterwards in order. If the check fails the queue is emptied and
/// every later send dropped, since nothing would ever send them.
class FirebaseAnalytics final : public IAnalyticsProvider {
public:
    bool IsInitialized() const override;
    bool Enabled() const;
    void Initialize(const AnalyticsSettings& settings) override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenueData) override;
    void SendIapRevenue(const std::string& eventName, const IapRevenueData& iapRevenueData) override;
    void OnFocusChanged(bool) override {}

    std::size_t QueuedCount() const;

private:
    enum class Stage { Waiting, Started, Failed };

    void OnDependencies(int status);
    /// Sends now, or queues until the start.
    void SendOrQueue(std::function<void()> send);

    mutable std::mutex _guard;
    Stage _stage = Stage::Waiting;
    std::deque<std::function<void()>> _postponedActions;
};

/// Events and purchases to Tenjin, which connects once the ad network has started; plain and valued events wait
/// in a queue until then, revenue does not. It also hands the install's attribution to AppMetrica and sends the
/// one-time install event.
class TenjinAnalytics final : public IAnalyticsProvider {
public:
    static constexpr std::string_view InstalledKey = "Installed";

    TenjinAnalytics();
    ~TenjinAnalytics() override;

    bool IsInitialized() const override { return _isInitialized; }
    bool Enabled() const;
    void Initialize(const AnalyticsSettings& settings) override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenueData) override;
    void SendIapRevenue(const std::string& eventName, const IapRevenueData& iapRevenueData) override;
    /// Coming back connects again.
    void OnFocusChanged(bool focus) override;

    void Connect();
    ConversionValues* Conversion() const { return _conversionValues.get(); }

private:
    void Connected();
    void SendGated(const std::string& eventName, std::optional<std::string> value);
    void ImportAttribution();
    void OnAttribution(const std::map<std::string, std::string>& attribution);

    std::string _apiKey;
    bool _isInitialized = false;
    std::unique_ptr<ConversionValues> _conversionValues;
    std::deque<std::function<void()>> _postponedActions;
    engine::Subscription _networkStarted;
    std::vector<engine::Subscription> _impressions;
    engine::Subscription _appMetricaReady;
};

/// A service that the game keeps a place for and sends nothing to.
class ByteBrewAnalytics final : public IAnalyticsProvider {
public:
    bool IsInitialized() const override { return _isInitialized; }
    bool Enabled() const { return false; }
    void Initialize(const AnalyticsSettings&) override { _isInitialized = true; }
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsValues&) override {}
    void SendAdRevenue(const std::string&, const AdRevenueData&) override {}
    void SendIapRevenue(const std::string&, const IapRevenueData&) override {}
    void OnFocusChanged(bool) override {}

private:
    bool _isInitialized = false;
};

} // namespace sequora::publisher
