#pragma once

#include "engine/core/event.h"

#include <map>
#include <string>

namespace sequora::publisher {

struct AdRevenueData;
struct AnalyticsSettings;
struct IapRevenueData;

using AnalyticsValues = std::map<std::string, std::string>;

/// One analytics service as the facade sees it. Each decides for itself what it sends, queues or drops.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    /// Once the service is ready.
    engine::Event<> OnInitialized;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const AnalyticsSettings& settings) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& value) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsValues& values) = 0;
    virtual void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenueData) = 0;
    virtual void SendIapRevenue(const std::string& eventName, const IapRevenueData& iapRevenueData) = 0;
    virtual void OnFocusChanged(bool focus) = 0;
};

} // namespace sequora::publisher
