/*
 * Spreads each analytics call over the services that are both asked for and enabled. Initialize
 * installs the module, creates the five providers, starts them and then ties the ads' events to
 * sends. The static sends go through HandOut, which looks the module up in the world and walks the
 * provider list. The purchase overloads lead into one another, from a store purchase to a revenue
 * record, before they reach HandOut.
 */
#include "services/publisher/analytics.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "platform/ad_network.h"
#include "services/publisher/ad_revenue_data.h"
#include "services/publisher/ads.h"
#include "services/publisher/ads_provider.h"
#include "services/publisher/analytics_providers.h"
#include "services/publisher/usd_currency.h"

namespace sequora::publisher {
namespace {

using Type = AnalyticsProviderType;

struct AdShownRow {
    std::string_view Event;
    AdType Kinds;
};

// Row order is the order of sending. An interstitial matches inter_show, IA_show, IR_show and
// IRA_show; a rewarded ad matches reward_show, IR_show and IRA_show.
constexpr AdShownRow AdShownRows[] = {
    {"appopen_show", AdType::AppOpen},
    {"reward_show", AdType::Rewarded},
    {"inter_show", AdType::Interstitial},
    {"IA_show", AdType::Interstitial | AdType::AppOpen},
    {"IR_show", AdType::Interstitial | AdType::Rewarded},
    {"IRA_show", AdType::Interstitial | AdType::Rewarded | AdType::AppOpen},
};

/// The kind has no bit outside the row's kinds.
bool Within(AdType type, AdType kinds) {
    // A row of Interstitial and Rewarded keeps a rewarded ad, as nothing is left once the row's
    // bits are masked off; an app-open ad leaves its own bit and is refused.
    return (static_cast<std::int32_t>(type) & ~static_cast<std::int32_t>(kinds)) == 0;
}

} // namespace

Analytics::Analytics(const AnalyticsSettings& settings) : _settings(settings) {}

Analytics::~Analytics() = default;

const AnalyticsSettings& Analytics::Settings() { return Current()._settings; }

IAnalyticsProvider& Analytics::Provider(AnalyticsProviderType type) {
    // The comparison is exact, so a combination of flags finds nothing and ends in the error. A
    // provider that the settings do not enable is still found.
    for (auto& [flag, provider] : Current()._providers)
        if (flag == type) return *provider;
    throw engine::FatalError("there is no analytics provider " + std::string(engine::EnumName(type)));
}

void Analytics::Initialize(const AnalyticsSettings& settings) {
    // A second call changes nothing, even with other settings.
    if (IsInitialized()) return;
    // Must come before the providers start: they read Analytics::Settings, which needs the
    // installed module.
    Analytics& analytics = engine::World::Install<Analytics>(std::make_unique<Analytics>(settings));
    UsdCurrency::Initialize({settings.UsdRatesAddress, settings.UsdRatesMirror});
    // The whole list stands before the first provider starts, because Tenjin may look AppMetrica
    // up while it connects.
    analytics._providers.emplace_back(Type::AppMetrica, std::make_unique<AppMetricaAnalytics>());
    analytics._providers.emplace_back(Type::Facebook, std::make_unique<FacebookAnalytics>());
    analytics._providers.emplace_back(Type::Firebase, std::make_unique<FirebaseAnalytics>());
    analytics._providers.emplace_back(Type::Tenjin, std::make_unique<TenjinAnalytics>());
    analytics._providers.emplace_back(Type::ByteBrew, std::make_unique<ByteBrewAnalytics>());
    // Each decides for itself whether it starts.
    for (auto& [flag, provider] : analytics._providers) provider->Initialize(analytics._settings);
    analytics.Subscribe();
    // AppMetrica drops events until it is activated, so this comes after the loop.
    if (settings.SendSessionEventToAppMetrica) SendEvent(Type::AppMetrica, "new_session");
}

void Analytics::Subscribe() {
    // Without ads there is nothing to listen to, and Subscribe is not called again later, so the
    // listening would be missing for the whole run.
    if (!Ads::IsInitialized()) return;
    IAdsProvider& ads = Ads::Provider();
    _subscriptions.push_back(ads.OnAdRevenue.Subscribe([](AdType, const AdRevenueData& data) {
        SendAdRevenue(Settings().AdRevenueReceivers.Bits, std::string(AdRevenueEvent), data);
    }));
    // Revenue is reported whatever this switch says; only the shown-ad events below depend on it.
    if (!_settings.SendAdShowEventsToAppMetrica) return;
    _subscriptions.push_back(ads.OnAdCompleted.Subscribe(
        [this](AdType type, const std::string& placement) { OnAdCompleted(type, placement); }));
    _subscriptions.push_back(ads.OnLocalAdCompleted.Subscribe(
        [](const std::string& placement) { SendEvent(Type::AppMetrica, "local_show", placement); }));
    _subscriptions.push_back(
        platform::AdNetwork::Current().OnLoaded.Subscribe([](platform::AdFormat format, const std::string&) {
            // Each banner load counts as a show, since it is loads that are listened to here and
            // not completions.
            if (format == platform::AdFormat::Banner) SendEvent(Type::AppMetrica, "banner_show");
        }));
}

std::vector<std::string_view> Analytics::AdShownEvents(AdType type) {
    std::vector<std::string_view> events;
    for (const AdShownRow& row : AdShownRows)
        if (Within(type, row.Kinds)) events.push_back(row.Event);
    return events;
}

void Analytics::OnAdCompleted(AdType type, const std::string& placement) {
    for (const std::string_view event : AdShownEvents(type)) SendEvent(Type::AppMetrica, std::string(event), placement);
}

template <class Send> void Analytics::HandOut(AnalyticsProviderType providers, const Send& send) {
    if (!IsInitialized()) return;
    Analytics& analytics = Current();
    // Both sets must hold the flag: a send to AppMetrica and Firebase with only Firebase enabled
    // reaches Firebase alone, and the other is passed over silently.
    for (auto& [flag, provider] : analytics._providers)
        if (Contains(analytics._settings.EnabledProviders.Bits, flag) && Contains(providers, flag)) send(*provider);
}

void Analytics::SendEvent(AnalyticsProviderType providers, const std::string& eventName) {
    HandOut(providers, [&](IAnalyticsProvider& provider) { provider.SendEvent(eventName); });
}

void Analytics::SendEvent(AnalyticsProviderType providers, const std::string& eventName, const std::string& value) {
    HandOut(providers, [&](IAnalyticsProvider& provider) { provider.SendEvent(eventName, value); });
}

void Analytics::SendEvent(AnalyticsProviderType providers, const std::string& eventName,
                          const AnalyticsValues& values) {
    HandOut(providers, [&](IAnalyticsProvider& provider) { provider.SendEvent(eventName, values); });
}

void Analytics::SendPairs(AnalyticsProviderType providers, const std::string& eventName,
                          const std::vector<std::pair<std::string, std::string>>& values) {
    // The map sorts by key and keeps the first of two equal keys, which is why they must differ.
    SendEvent(providers, eventName, AnalyticsValues(values.begin(), values.end()));
}

void Analytics::SendAdRevenue(AnalyticsProviderType providers, const std::string& eventName,
                              const AdRevenueData& revenue) {
    HandOut(providers, [&](IAnalyticsProvider& provider) { provider.SendAdRevenue(eventName, revenue); });
}

IapRevenueData Analytics::RevenueOf(const StorePurchase& purchase) {
    // The price is narrowed to float for the conversion only; LocalizedPrice keeps the full double
    // beside it.
    return {.ProductID = purchase.ProductID,
            .ProductType = purchase.ProductType,
            .UsdPrice = UsdCurrency::GetFrom(static_cast<float>(purchase.LocalizedPrice), purchase.CurrencyCode),
            .LocalizedPrice = purchase.LocalizedPrice,
            .CurrencyCode = purchase.CurrencyCode,
            .Quantity = 1,
            .Payload = purchase.Payload,
            .Data = purchase.Data,
            .Signature = purchase.Signature,
            .TransactionID = purchase.TransactionID};
}

void Analytics::SendIapRevenue(const StorePurchase& purchase) {
    if (IsInitialized()) SendIapRevenue(Settings().IapRevenueReceivers.Bits, purchase);
}

void Analytics::SendIapRevenue(AnalyticsProviderType providers, const StorePurchase& purchase) {
    // The check comes before RevenueOf, so no conversion is attempted without the module.
    if (IsInitialized()) SendIapRevenue(providers, std::string(IapRevenueEvent), RevenueOf(purchase));
}

void Analytics::SendIapRevenue(AnalyticsProviderType providerTypes, const std::string& eventName,
                               const IapRevenueData& revenue) {
    HandOut(providerTypes, [&](IAnalyticsProvider& provider) { provider.SendIapRevenue(eventName, revenue); });
}

void Analytics::Log(std::string_view message, AnalyticsProviderType provider) {
    if (IsInitialized() && Contains(Settings().LoggedProviders.Bits, provider))
        engine::log::Info("[Analytics] [{}] {}", engine::EnumName(provider), message);
}

void Analytics::LogError(std::string_view message, AnalyticsProviderType provider) {
    // The vendors' refusals are expected on this build: a warning, so that they show without failing a run.
    if (IsInitialized() && Contains(Settings().LoggedProviders.Bits, provider))
        engine::log::Warning("[Analytics] [{}] {}", engine::EnumName(provider), message);
}

} // namespace sequora::publisher
