#pragma once

#include "engine/core/event.h"
#include "engine/scene/world.h"
#include "services/publisher/ad_type.h"
#include "services/publisher/analytics_provider.h"
#include "services/publisher/analytics_settings.h"
#include "services/publisher/iap_revenue_data.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sequora::publisher {

/// A completed purchase as the store reports it.
struct StorePurchase {
    std::string ProductID;
    publisher::ProductType ProductType = ProductType::Consumable;
    double LocalizedPrice = 0;
    std::string CurrencyCode;
    std::string TransactionID;
    std::string Payload;
    std::string Data;
    std::string Signature;
};

/// The one way to the analytics services. Every send names its receivers, and reaches those of them that the
/// settings enable, in the order AppMetrica, Facebook, Firebase, Tenjin, ByteBrew. It also reports the ads'
/// revenue, and, if the settings ask, which ads were shown. No send says whether it arrived. Before Initialize
/// every send is dropped.
class Analytics final : public engine::Module {
public:
    static constexpr std::string_view AdRevenueEvent = "ad_impression";
    static constexpr std::string_view IapRevenueEvent = "revenue";
    /// The services, in the order every send walks them.
    static constexpr AnalyticsProviderType Order[] = {AnalyticsProviderType::AppMetrica,
                                                      AnalyticsProviderType::Facebook, AnalyticsProviderType::Firebase,
                                                      AnalyticsProviderType::Tenjin, AnalyticsProviderType::ByteBrew};

    /// Once, after the ads, whose provider it listens to.
    static void Initialize(const AnalyticsSettings& settings);
    static bool IsInitialized() { return engine::World::Find<Analytics>() != nullptr; }
    static const AnalyticsSettings& Settings();
    static IAnalyticsProvider& Provider(AnalyticsProviderType type);

    static void SendEvent(AnalyticsProviderType providers, const std::string& eventName);
    static void SendEvent(AnalyticsProviderType providers, const std::string& eventName, const std::string& value);
    static void SendEvent(AnalyticsProviderType providers, const std::string& eventName, const AnalyticsValues& values);
    /// The keys must differ.
    static void SendPairs(AnalyticsProviderType providers, const std::string& eventName,
                          const std::vector<std::pair<std::string, std::string>>& values);
    static void SendAdRevenue(AnalyticsProviderType providers, const std::string& eventName,
                              const AdRevenueData& revenue);
    /// To the purchase-revenue receivers of the settings.
    static void SendIapRevenue(const StorePurchase& purchase);
    static void SendIapRevenue(AnalyticsProviderType providers, const StorePurchase& purchase);
    static void SendIapRevenue(AnalyticsProviderType providers, const std::string& eventName,
                               const IapRevenueData& revenue);
    /// The record that a purchase is reported as; its dollar price is 0 until the rates have loaded.
    static IapRevenueData RevenueOf(const StorePurchase& purchase);

    /// "[Analytics] [AppMetrica] message", only for a service that the settings log.
    static void Log(std::string_view message, AnalyticsProviderType provider);
    static void LogError(std::string_view message, AnalyticsProviderType provider);

    /// Which of the six ad-shown events an ad of that kind yields, in order.
    static std::vector<std::string_view> AdShownEvents(AdType type);

    explicit Analytics(const AnalyticsSettings& settings);
    ~Analytics() override;

private:
    static Analytics& Current() { return engine::World::Get<Analytics>(); }
    template <class Send> static void HandOut(AnalyticsProviderType providers, const Send& send);
    void Subscribe();
    void OnAdCompleted(AdType type, const std::string& placement);

    AnalyticsSettings _settings;
    std::vector<std::pair<AnalyticsProviderType, std::unique_ptr<IAnalyticsProvider>>> _providers;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace sequora::publisher
