/*
 * Translates the facade's events, ad revenue and purchases into calls on the vendors' SDKs, each
 * with its own rule for calls that come too early. AppMetrica drops them until it is activated,
 * Firebase queues them until its dependencies are checked, Tenjin queues events but not revenue
 * until it has connected, and Facebook only logs that sending is not implemented. Tenjin leans on
 * two others: it connects when the ad network starts or the focus returns, and it imports
 * attribution once AppMetrica is ready. The enabled and logged switches come from
 * Analytics::Settings, so the module must be installed before the providers start.
 */
#include "services/publisher/analytics_providers.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "platform/ad_network.h"
#include "platform/analytics_sdks.h"
#include "services/publisher/ad_revenue_data.h"
#include "services/publisher/analytics.h"
#include "services/publisher/conversion_values.h"
#include "services/publisher/iap_revenue_data.h"
#include "services/publisher/save.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace sequora::publisher {
namespace {

using platform::AnalyticsSdks;
using Type = AnalyticsProviderType;

AnalyticsSdks& Sdks() { return AnalyticsSdks::Current(); }

bool IsEnabled(Type type) { return Contains(Analytics::Settings().EnabledProviders.Bits, type); }
bool IsLogged(Type type) { return Contains(Analytics::Settings().LoggedProviders.Bits, type); }

// AppOpen is reported as an interstitial here, while AdTypeName keeps it apart for Firebase. A
// combination of flags matches no case and becomes Other.
platform::AppMetricaAdType AppMetricaTypeOf(AdType type) {
    switch (type) {
    case AdType::Interstitial:
    case AdType::AppOpen: return platform::AppMetricaAdType::Interstitial;
    case AdType::Rewarded: return platform::AppMetricaAdType::Rewarded;
    case AdType::Banner: return platform::AppMetricaAdType::Banner;
    }
    return platform::AppMetricaAdType::Other;
}

std::string_view AdTypeName(AdType type) {
    switch (type) {
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
    case AdType::Banner: return "Banner";
    case AdType::AppOpen: return "AppOpen";
    }
    return "Other";
}

std::string_view FormatName(platform::AdFormat format) { return engine::EnumName(format); }

/// A decimal amount as text, as short as it reads back the same.
std::string DecimalText(double value) { return nlohmann::json(value).dump(); }

} // namespace

// AppMetrica

bool AppMetricaAnalytics::Enabled() const { return IsEnabled(Type::AppMetrica) && Sdks().AppMetricaIsActivated(); }

void AppMetricaAnalytics::Initialize(const AnalyticsSettings& settings) {
    const AppMetricaSettings& options = settings.AppMetrica;
    // Only the very first start of an installation is activated as a new install.
    const std::string firstLaunchKey(FirstLaunchKey);
    // With no saved value the fallback 1 makes this the first launch, and 0 is written. The next
    // start reads 0, so FirstActivationAsUpdate becomes true and the activation does not count as
    // a new install.
    const bool isFirstLaunch = Save::GetInt(firstLaunchKey, 1) == 1;
    if (isFirstLaunch) Save::SetInt(firstLaunchKey, 0);
    Sdks().AppMetricaActivate({.ApiKey = options.ApiKey,
                               .CrashReporting = options.CrashReporting,
                               .SessionTimeout = options.SessionTimeout,
                               .LocationTracking = options.LocationTracking,
                               .Logs = Contains(settings.LoggedProviders.Bits, Type::AppMetrica),
                               .FirstActivationAsUpdate = !isFirstLaunch,
                               .DataSendingEnabled = options.DataSendingEnabled,
                               .RevenueAutoTrackingEnabled = options.RevenueAutoTrackingEnabled});
    OnInitialized.Raise();
    _isInitialized = true;
}

void AppMetricaAnalytics::SendEvent(const std::string& eventName) {
    if (!Enabled()) return;
    Sdks().AppMetricaReportEvent(eventName, {});
    // Pushes the event out at once instead of leaving it in the SDK's buffer.
    Sdks().AppMetricaSendEventsBuffer();
}

// The value becomes a key with empty text: inter_show with the value menu is reported as
// {"menu":""}. An empty value goes out as the bare event.
void AppMetricaAnalytics::SendEvent(const std::string& eventName, const std::string& value) {
    if (value.empty()) return SendEvent(eventName);
    SendEvent(eventName, AnalyticsValues{{value, ""}});
}

void AppMetricaAnalytics::SendEvent(const std::string& eventName, const AnalyticsValues& values) {
    if (!Enabled()) return;
    Sdks().AppMetricaReportEvent(eventName, nlohmann::json(values).dump());
    Sdks().AppMetricaSendEventsBuffer();
}

void AppMetricaAnalytics::SendAdRevenue(const std::string&, const AdRevenueData& data) {
    if (!Enabled()) return;
    Sdks().AppMetricaReportAdRevenue({.AdRevenue = data.AdRevenue,
                                      .Currency = data.Currency,
                                      .AdType = AppMetricaTypeOf(data.AdType),
                                      .AdNetwork = data.AdNetwork,
                                      .AdUnitId = data.AdUnitId,
                                      .AdUnitName = data.AdUnitName,
                                      .AdPlacementId = data.AdPlacementId,
                                      .AdPlacementName = data.Placement,
                                      .Precision = data.Precision,
                                      .Payload = data.Payload});
    Sdks().AppMetricaSendEventsBuffer();
    Analytics::Log(engine::Format("Report {0}", data.ToString()), Type::AppMetrica);
}

// Reports the store's price in the store's currency, not UsdPrice, so the amount does not depend
// on the exchange rates. A price of 4.99 gives 4990000 after rounding to the nearest whole number.
void AppMetricaAnalytics::SendIapRevenue(const std::string&, const IapRevenueData& data) {
    if (!Enabled()) return;
    // The price is a decimal amount: 0.99 is 990000 millionths, not one fewer.
    Sdks().AppMetricaReportRevenue({.PriceMicros = std::llround(data.LocalizedPrice * 1'000'000),
                                    .Currency = data.CurrencyCode,
                                    .ProductId = data.ProductID,
                                    .Quantity = data.Quantity,
                                    .Payload = data.Payload,
                                    .ReceiptData = data.Data,
                                    .ReceiptSignature = data.Signature,
                                    .TransactionId = data.TransactionID});
    Sdks().AppMetricaSendEventsBuffer();
}

// Facebook

bool FacebookAnalytics::Enabled() const { return IsEnabled(Type::Facebook); }

void FacebookAnalytics::Initialize(const AnalyticsSettings&) {
    if (!Enabled()) return;
    if (Sdks().FacebookIsInitialized()) {
        Sdks().FacebookActivateApp();
        return;
    }
    // The callback holds this, so the provider has to live until the SDK answers.
    Sdks().FacebookInit([this] {
        // The callback may also follow a failed start, so the SDK is asked again before
        // activation.
        if (!Sdks().FacebookIsInitialized()) return;
        Sdks().FacebookActivateApp();
        _isInitialized = true;
        OnInitialized.Raise();
    });
}

// Every Facebook send ends here: the data is dropped, and a warning appears only if the settings
// log Facebook.
void FacebookAnalytics::NotImplemented() const {
    Analytics::LogError("Facebook analytics not implemented yet", Type::Facebook);
}

void FacebookAnalytics::SendEvent(const std::string&) { NotImplemented(); }
void FacebookAnalytics::SendEvent(const std::string&, const std::string&) { NotImplemented(); }
void FacebookAnalytics::SendEvent(const std::string&, const AnalyticsValues&) { NotImplemented(); }
void FacebookAnalytics::SendAdRevenue(const std::string&, const AdRevenueData&) { NotImplemented(); }
void FacebookAnalytics::SendIapRevenue(const std::string&, const IapRevenueData&) { NotImplemented(); }

// Firebase

bool FirebaseAnalytics::IsInitialized() const {
    const std::scoped_lock lock(_guard);
    return _stage == Stage::Started;
}

bool FirebaseAnalytics::Enabled() const { return IsEnabled(Type::Firebase); }

std::size_t FirebaseAnalytics::QueuedCount() const {
    const std::scoped_lock lock(_guard);
    return _postponedActions.size();
}

void FirebaseAnalytics::Initialize(const AnalyticsSettings&) {
    if (!Enabled()) return;
    Sdks().FirebaseCheckAndFixDependencies(
        [this](platform::DependencyStatus status) { OnDependencies(static_cast<int>(status)); });
}

// Settles the stage and empties the queue, either by sending it or by throwing it away.
void FirebaseAnalytics::OnDependencies(int status) {
    const auto dependencies = static_cast<platform::DependencyStatus>(status);
    {
        // The queue is sent under the guard, so a send from the main thread waits and comes after it.
        const std::scoped_lock lock(_guard);
        if (dependencies != platform::DependencyStatus::Available) {
            _stage = Stage::Failed;
            // Nothing will send these any more, and SendOrQueue drops what comes later.
            _postponedActions.clear();
        } else {
            Sdks().FirebaseReportUncaughtExceptionsAsFatal();
            Sdks().FirebaseSetCollectionEnabled(true);
            _stage = Stage::Started;
            // Oldest first, and each is taken out before it runs. The kept functions use only
            // their own copies and the SDKs, so running them under the guard does not ask for it
            // again.
            while (!_postponedActions.empty()) {
                const std::function<void()> send = std::move(_postponedActions.front());
                _postponedActions.pop_front();
                send();
            }
        }
    }
    if (dependencies != platform::DependencyStatus::Available) {
        Analytics::LogError(
            engine::Format("Could not resolve all Firebase dependencies: {0}", engine::EnumName(dependencies)),
            Type::Firebase);
        return;
    }
    // Raised after the guard is released, so that a subscriber can call IsInitialized or send an
    // event without waiting for a lock that this thread holds.
    OnInitialized.Raise();
}

void FirebaseAnalytics::SendOrQueue(std::function<void()> send) {
    // The stage is read and the queue filled under one lock. Otherwise a send could see Waiting,
    // let OnDependencies drain the queue, and then add an entry that nobody sends.
    const std::scoped_lock lock(_guard);
    switch (_stage) {
    case Stage::Started: send(); return;
    case Stage::Waiting: _postponedActions.push_back(std::move(send)); return;
    case Stage::Failed: return;
    }
}

void FirebaseAnalytics::SendEvent(const std::string& eventName) {
    // Copies are captured, because the closure may run long after the caller's strings are gone.
    SendOrQueue([eventName] { Sdks().FirebaseLogEvent(eventName, {}); });
}

void FirebaseAnalytics::SendEvent(const std::string& eventName, const std::string& value) {
    SendOrQueue([eventName, value] { Sdks().FirebaseLogEvent(eventName, {{.Name = value, .Text = ""}}); });
}

void FirebaseAnalytics::SendEvent(const std::string& eventName, const AnalyticsValues& values) {
    SendOrQueue([eventName, values] {
        std::vector<platform::FirebaseParameter> parameters;
        for (const auto& [key, value] : values) parameters.push_back({.Name = key, .Text = value});
        Sdks().FirebaseLogEvent(eventName, parameters);
    });
}

void FirebaseAnalytics::SendAdRevenue(const std::string& eventName, const AdRevenueData& data) {
    SendOrQueue([eventName, data] {
        Sdks().FirebaseLogEvent(eventName, {{.Name = "ad_platform", .Text = data.AdNetwork},
                                            {.Name = "ad_source", .Text = data.Placement},
                                            {.Name = "ad_unit_name", .Text = data.AdUnitId},
                                            {.Name = "ad_format", .Text = std::string(AdTypeName(data.AdType))},
                                            {.Name = "value", .Number = static_cast<float>(data.AdRevenue)},
                                            {.Name = "currency", .Text = data.Currency}});
    });
}

// Purchases do not enter the queue: they are dropped here, with a warning if Firebase is logged.
void FirebaseAnalytics::SendIapRevenue(const std::string&, const IapRevenueData&) {
    Analytics::LogError("Iap revenue not implemented for firebase yet", Type::Firebase);
}

// Tenjin

TenjinAnalytics::TenjinAnalytics() = default;

// Defined here, where ConversionValues is a complete type, which destroying the object held in
// _conversionValues needs.
TenjinAnalytics::~TenjinAnalytics() = default;

bool TenjinAnalytics::Enabled() const { return IsEnabled(Type::Tenjin); }

void TenjinAnalytics::Initialize(const AnalyticsSettings& settings) {
    if (!Enabled()) return;
    _apiKey = settings.Tenjin.ApiKeyAndroid;
    platform::AdNetwork& network = platform::AdNetwork::Current();
    // Subscribing and then asking covers both orders: a network that starts later raises the
    // event, and one already running is met by the check. The key is stored first, because Connect
    // reads it.
    _networkStarted = network.OnStarted.Subscribe([this] { Connect(); });
    if (network.IsStarted()) Connect();
}

// Each return of focus connects again, so everything under Connect has to bear repetition.
void TenjinAnalytics::OnFocusChanged(bool focus) {
    if (focus) Connect();
}

void TenjinAnalytics::Connect() {
    if (!Enabled()) return;
    const AnalyticsSettings& settings = Analytics::Settings();
    _conversionValues = std::make_unique<ConversionValues>();
    // The store type is cast number for number, so both enums must give each store the same value.
    Sdks().TenjinConnect({.ApiKey = _apiKey,
                          .DebugLogs = IsLogged(Type::Tenjin),
                          .OptInOutUsingCmp = settings.Tenjin.OptInOutUsingCMP,
                          .Store = static_cast<platform::TenjinStore>(settings.Tenjin.StoreType)});
    Connected();
}

void TenjinAnalytics::Connected() {
    const TenjinSettings& settings = Analytics::Settings().Tenjin;
    // Drops the subscription of an earlier connect, or one payment would be reported once for each
    // connect.
    _impressions.clear();
    switch (settings.ImpressionsMethodType) {
    case ImpressionsMethod::Json: {
        platform::AdNetwork& network = platform::AdNetwork::Current();
        _impressions.push_back(network.OnRevenuePaid.Subscribe(
            [](platform::AdFormat format, const std::string& unit, const platform::AdInfo& info) {
                // An ordered_json keeps the fields in the order written here; plain json would
                // sort them by name.
                nlohmann::ordered_json impression;
                impression["creative_id"] = "";
                impression["placement"] = info.Placement;
                impression["format"] = FormatName(format);
                impression["country"] = "";
                impression["ad_revenue_currency"] = "USD";
                impression["network_placement"] = info.NetworkPlacement;
                impression["revenue_precision"] = info.RevenuePrecision;
                // The unit named by the event stands in when the ad's own info carries no
                // identifier.
                impression["ad_unit_id"] = info.AdUnitIdentifier.empty() ? unit : info.AdUnitIdentifier;
                impression["revenue"] = info.Revenue;
                impression["network_name"] = info.NetworkName;
                Sdks().TenjinImpressionFromJson(impression.dump());
            }));
        break;
    }
    case ImpressionsMethod::Subscribe: Sdks().TenjinSubscribeImpressions(); break;
    case ImpressionsMethod::None: break;
    }
    if (settings.ImportAttributionToAppMetrica) {
        IAnalyticsProvider& appMetrica = Analytics::Provider(Type::AppMetrica);
        // Analytics::Initialize starts AppMetrica before Tenjin, so the check below is the usual
        // way in; the subscription serves when AppMetrica is not ready yet.
        _appMetricaReady = appMetrica.OnInitialized.Subscribe([this] { ImportAttribution(); });
        if (appMetrica.IsInitialized()) ImportAttribution();
    }
    // Set before the queue runs, or SendGated would find it unset and queue every event again.
    _isInitialized = true;
    OnInitialized.Raise();
    // The queue is moved out first, so a later connect finds it empty and sends nothing twice.
    for (auto queued = std::exchange(_postponedActions, {}); auto& send : queued) send();
}

void TenjinAnalytics::ImportAttribution() {
    _appMetricaReady = {};
    Sdks().TenjinGetAttributionInfo([this](const platform::TextMap& attribution) { OnAttribution(attribution); });
}

void TenjinAnalytics::OnAttribution(const std::map<std::string, std::string>& attribution) {
    // Reported at each import; only the new_install events below are limited by the saved key.
    Sdks().AppMetricaReportExternalAttribution("Tenjin", attribution);
    const std::string installedKey(InstalledKey);
    if (Save::HasKey(installedKey)) return;
    // An ad_network entry marks an install that came from an ad. If it holds netA, AppMetrica gets
    // ad_network netA, and ByteBrew gets that and the source ad. Without the entry AppMetrica gets
    // the value organic and ByteBrew the source organic.
    if (const auto network = attribution.find("ad_network"); network != attribution.end()) {
        Analytics::SendEvent(Type::AppMetrica, "new_install", AnalyticsValues{{"ad_network", network->second}});
        Analytics::SendPairs(Type::ByteBrew, "new_install", {{"source", "ad"}, {"ad_network", network->second}});
    } else {
        Analytics::SendEvent(Type::AppMetrica, "new_install", std::string("organic"));
        Analytics::SendPairs(Type::ByteBrew, "new_install", {{"source", "organic"}});
    }
    // Written after the events, so the key stays missing until they have been handed out.
    Save::SetInt(installedKey, 1);
}

void TenjinAnalytics::SendGated(const std::string& eventName, std::optional<std::string> value) {
    if (!Enabled()) return;
    if (!_isInitialized) {
        // Replays through SendGated, so Enabled is asked again at that time. The closure may hold
        // this because the queue belongs to the same object.
        _postponedActions.push_back([this, eventName, value] { SendGated(eventName, value); });
        return;
    }
    Sdks().TenjinSendEvent(eventName, value);
}

void TenjinAnalytics::SendEvent(const std::string& eventName) { SendGated(eventName, std::nullopt); }

void TenjinAnalytics::SendEvent(const std::string& eventName, const std::string& value) { SendGated(eventName, value); }

// Nothing is sent or queued: a Tenjin event carries at most one value, so a map of them is
// refused.
void TenjinAnalytics::SendEvent(const std::string&, const AnalyticsValues&) {
    Analytics::LogError("Tenjin can't send event with values!", Type::Tenjin);
}

void TenjinAnalytics::SendAdRevenue(const std::string& eventName, const AdRevenueData& data) {
    // Unlike events, revenue is not queued: before the connect it is dropped. The amount travels
    // as text, so 0.0042 is sent as the string 0.0042.
    if (_isInitialized) Sdks().TenjinSendEvent(eventName, DecimalText(data.AdRevenue));
}

void TenjinAnalytics::SendIapRevenue(const std::string&, const IapRevenueData& data) {
    if (!_isInitialized) return;
    // UsdPrice and the fixed currency USD belong together, so change one only with the other; the
    // store's local price is not used here.
    Sdks().TenjinTransaction({.ProductId = data.ProductID,
                              .Currency = "USD",
                              .Quantity = data.Quantity,
                              .UnitPrice = data.UsdPrice,
                              .Data = data.Data,
                              .Signature = data.Signature});
}

} // namespace sequora::publisher
