#pragma once

#include "engine/scene/world.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using TextMap = std::map<std::string, std::string>;

struct AppMetricaConfig {
    std::string ApiKey;
    bool CrashReporting = true;
    int SessionTimeout = 10;
    bool LocationTracking = false;
    bool Logs = false;
    /// The first activation on this device is counted as an update, not as an install.
    bool FirstActivationAsUpdate = false;
    bool DataSendingEnabled = true;
    bool RevenueAutoTrackingEnabled = true;
};

enum class AppMetricaAdType { Interstitial, Rewarded, Banner, Other };

struct AppMetricaAdRevenue {
    double AdRevenue = 0;
    std::string Currency;
    AppMetricaAdType AdType = AppMetricaAdType::Other;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdPlacementId;
    std::string AdPlacementName;
    std::string Precision;
    TextMap Payload;
};

struct AppMetricaRevenue {
    /// Millionths of the currency's unit.
    long long PriceMicros = 0;
    std::string Currency;
    std::string ProductId;
    int Quantity = 1;
    std::string Payload;
    std::string ReceiptData;
    std::string ReceiptSignature;
    std::string TransactionId;
};

/// What the crash and analytics service says of the libraries it needs on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};

struct FirebaseParameter {
    std::string Name;
    std::string Text;
    /// A number in place of the text.
    std::optional<double> Number;
};

enum class TenjinStore { Unspecified, GooglePlay, Amazon, Other };

struct TenjinOptions {
    std::string ApiKey;
    bool DebugLogs = false;
    bool OptInOutUsingCmp = false;
    TenjinStore Store = TenjinStore::GooglePlay;
};

struct TenjinTransaction {
    std::string ProductId;
    std::string Currency;
    int Quantity = 1;
    double UnitPrice = 0;
    std::string Data;
    std::string Signature;
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class GameAdAction { Show, RewardReceived, Clicked, FailedShow };
enum class GameAdType { Interstitial, RewardedVideo, Banner };

/// The analytics services' own libraries, one group of calls for each. The game's providers decide what goes
/// where; these only pass it on. Each answer may come at a time of its own, and the first-party crash service's
/// dependency check on a thread of its own.
class AnalyticsSdks : public engine::Module {
public:
    static AnalyticsSdks& Current() { return engine::World::Get<AnalyticsSdks>(); }

    virtual void AppMetricaActivate(const AppMetricaConfig& config) = 0;
    virtual bool AppMetricaIsActivated() const = 0;
    /// `json` is the event's named values as a JSON object, or empty for none.
    virtual void AppMetricaReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void AppMetricaReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
    virtual void AppMetricaReportRevenue(const AppMetricaRevenue& revenue) = 0;
    virtual void AppMetricaReportExternalAttribution(const std::string& source, const TextMap& attribution) = 0;
    virtual void AppMetricaSendEventsBuffer() = 0;

    virtual bool FacebookIsInitialized() const = 0;
    virtual void FacebookInit(std::function<void()> onDone) = 0;
    virtual void FacebookActivateApp() = 0;

    virtual void FirebaseCheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void FirebaseReportUncaughtExceptionsAsFatal() = 0;
    virtual void FirebaseSetCollectionEnabled(bool enabled) = 0;
    virtual void FirebaseLogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;

    virtual void TenjinConnect(const TenjinOptions& options) = 0;
    /// The library reads the mediation network's impressions by itself from now on.
    virtual void TenjinSubscribeImpressions() = 0;
    virtual void TenjinImpressionFromJson(const std::string& json) = 0;
    virtual void TenjinSendEvent(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void TenjinTransaction(const TenjinTransaction& transaction) = 0;
    virtual void TenjinGetAttributionInfo(std::function<void(const TextMap&)> onDone) = 0;
    virtual void TenjinUpdatePostbackConversionValue(int value, const std::optional<std::string>& coarse) = 0;

    virtual void GameAnalyticsInitialize() = 0;
    virtual void GameAnalyticsDesignEvent(const std::string& name, float value) = 0;
    virtual void GameAnalyticsBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType) = 0;
    virtual void GameAnalyticsProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void GameAnalyticsAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                                      const std::string& placement) = 0;
};

} // namespace platform
