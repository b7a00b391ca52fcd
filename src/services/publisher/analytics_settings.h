#pragma once

#include "engine/core/fields.h"

#include <cstdint>
#include <string>

namespace engine {
class JsonIn;
class JsonOut;
} // namespace engine

namespace sequora::publisher {

/// The analytics services, as bit flags: a set of services is their bitwise OR.
enum class AnalyticsProviderType : std::int32_t {
    None = 0,
    AppMetrica = 1,
    Facebook = 2,
    Firebase = 4,
    Tenjin = 8,
    ByteBrew = 16
};

constexpr AnalyticsProviderType operator|(AnalyticsProviderType a, AnalyticsProviderType b) {
    return static_cast<AnalyticsProviderType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// Every bit of `part` is in `whole`.
constexpr bool Contains(AnalyticsProviderType whole, AnalyticsProviderType part) {
    return (static_cast<std::int32_t>(whole) & static_cast<std::int32_t>(part)) == static_cast<std::int32_t>(part);
}

struct AnalyticsProviderTypes {
    /// Every bit but the sign's.
    static constexpr AnalyticsProviderType All = static_cast<AnalyticsProviderType>(INT32_MAX);
    static constexpr AnalyticsProviderType AllExcept(AnalyticsProviderType except) {
        return static_cast<AnalyticsProviderType>(INT32_MAX & ~static_cast<std::int32_t>(except));
    }
};

/// A set of services in a settings file: a list of their names, or "All".
struct ProviderMask {
    AnalyticsProviderType Bits = AnalyticsProviderTypes::All;

    void ReadFrom(const engine::JsonIn& in);
    void WriteTo(engine::JsonOut out) const;
};

struct AppMetricaSettings {
    std::string ApiKey;
    bool CrashReporting = true;
    /// Seconds.
    int SessionTimeout = 10;
    bool LocationTracking = false;
    bool DataSendingEnabled = true;
    bool RevenueAutoTrackingEnabled = true;
    ENGINE_FIELDS(ApiKey, CrashReporting, SessionTimeout, LocationTracking, DataSendingEnabled,
                  RevenueAutoTrackingEnabled)
};

/// How the attribution service hears of paid ad impressions.
enum class ImpressionsMethod { None, Subscribe, Json };
enum class TenjinStoreType { Unspecified, GooglePlay, Amazon, Other };

struct TenjinSettings {
    std::string ApiKeyAndroid;
    std::string ApiKeyIos;
    TenjinStoreType StoreType = TenjinStoreType::GooglePlay;
    bool RequestATT = true;
    bool SendSKAD = true;
    ImpressionsMethod ImpressionsMethodType = ImpressionsMethod::Subscribe;
    /// Hands the install's attribution to AppMetrica, and sends the one-time install event.
    bool ImportAttributionToAppMetrica = true;
    bool OptInOutUsingCMP = false;
    ENGINE_FIELDS(ApiKeyAndroid, ApiKeyIos, StoreType, RequestATT, SendSKAD, ImpressionsMethodType,
                  ImportAttributionToAppMetrica, OptInOutUsingCMP)
};

/// The analytics side of settings/services/publisher.json. Which services get anything at all, which of them
/// log, and which hear revenue.
struct AnalyticsSettings {
    ProviderMask EnabledProviders;
    ProviderMask LoggedProviders{AnalyticsProviderType::None};
    ProviderMask IapRevenueReceivers;
    ProviderMask AdRevenueReceivers;
    bool SendAdShowEventsToAppMetrica = false;
    bool SendSessionEventToAppMetrica = false;
    AppMetricaSettings AppMetrica;
    TenjinSettings Tenjin;
    /// The two addresses of the dollar rates, tried in this order. Empty ones are skipped; with none, nothing is
    /// asked and every price converts to 0 dollars.
    std::string UsdRatesAddress;
    std::string UsdRatesMirror;
    ENGINE_FIELDS(EnabledProviders, LoggedProviders, IapRevenueReceivers, AdRevenueReceivers,
                  SendAdShowEventsToAppMetrica, SendSessionEventToAppMetrica, AppMetrica, Tenjin, UsdRatesAddress,
                  UsdRatesMirror)
};

} // namespace sequora::publisher
