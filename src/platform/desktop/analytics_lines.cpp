/*
 * Records analytics calls as JSON text and stands in for the answers the services would give. A
 * reporting method builds an ordered object through Call, adds its arguments as members, and
 * passes the dumped text to the virtual Write, which DesktopAnalytics sends to the services log.
 * Requests with a callback take another path: they are queued in _answers and run from Run at the
 * Input phase, so a caller never gets its answer inside its own request. The queue has no lock, so
 * requests and Run belong on one thread.
 */
#include "platform/desktop/analytics_lines.h"

#include "engine/core/enum.h"
#include "platform/desktop/json_lines_file.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Members stay in the order written, as the libraries were given them.
using json = nlohmann::ordered_json;

// The nested braces become an object because each inner pair starts with a string. These two
// members are put in first, so with the ordered type they lead the line.
json Call(std::string_view service, std::string_view call) { return {{"service", service}, {"call", call}}; }

// Parsing runs with exceptions off, so malformed text yields a discarded value, which is replaced
// by the raw text as a JSON string. For example, {"a":1} is nested as an object, while {a becomes
// the string "{a". Either way the finished line is still valid JSON.
json Parse(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    return parsed.is_discarded() ? json(text) : parsed;
}

} // namespace

// The flag is raised here and never lowered, so AppMetricaIsActivated stays true from the first
// call on. A repeated call writes another line.
void AnalyticsLines::AppMetricaActivate(const AppMetricaConfig& config) {
    _isAppMetricaActivated = true;
    json line = Call("AppMetrica", "Activate");
    line["crashReporting"] = config.CrashReporting;
    line["sessionTimeout"] = config.SessionTimeout;
    line["locationTracking"] = config.LocationTracking;
    line["logs"] = config.Logs;
    line["firstActivationAsUpdate"] = config.FirstActivationAsUpdate;
    line["dataSendingEnabled"] = config.DataSendingEnabled;
    line["revenueAutoTrackingEnabled"] = config.RevenueAutoTrackingEnabled;
    Write(line.dump());
}

void AnalyticsLines::AppMetricaReportEvent(const std::string& name, const std::string& values) {
    json line = Call("AppMetrica", "ReportEvent");
    line["name"] = name;
    // Without this check an empty text would fail to parse and be logged as an empty string,
    // instead of the member being absent.
    if (!values.empty()) line["values"] = Parse(values);
    Write(line.dump());
}

void AnalyticsLines::AppMetricaReportAdRevenue(const AppMetricaAdRevenue& revenue) {
    json line = Call("AppMetrica", "ReportAdRevenue");
    line["adRevenue"] = revenue.AdRevenue;
    line["currency"] = revenue.Currency;
    // A plain enum would be converted to its integer by the JSON library, so the value goes
    // through EnumName first.
    line["adType"] = engine::EnumName(revenue.AdType);
    line["adNetwork"] = revenue.AdNetwork;
    line["adUnitId"] = revenue.AdUnitId;
    line["adUnitName"] = revenue.AdUnitName;
    line["adPlacementId"] = revenue.AdPlacementId;
    line["adPlacementName"] = revenue.AdPlacementName;
    line["precision"] = revenue.Precision;
    // The map becomes a JSON object with its keys in sorted order; an empty map gives {} and not
    // null.
    line["payload"] = revenue.Payload;
    Write(line.dump());
}

// The price stays an integer, so 1.99 arrives and is written as 1990000 without rounding. Payload
// is written as plain text, not parsed as event values are, and the receipt's data and signature
// are not put in the line.
void AnalyticsLines::AppMetricaReportRevenue(const AppMetricaRevenue& revenue) {
    json line = Call("AppMetrica", "ReportRevenue");
    line["priceMicros"] = revenue.PriceMicros;
    line["currency"] = revenue.Currency;
    line["productId"] = revenue.ProductId;
    line["quantity"] = revenue.Quantity;
    line["payload"] = revenue.Payload;
    line["transactionId"] = revenue.TransactionId;
    Write(line.dump());
}

void AnalyticsLines::AppMetricaReportExternalAttribution(const std::string& source, const TextMap& attribution) {
    json line = Call("AppMetrica", "ReportExternalAttribution");
    line["source"] = source;
    line["attribution"] = attribution;
    Write(line.dump());
}

void AnalyticsLines::FacebookActivateApp() { Write(Call("Facebook", "ActivateApp").dump()); }

void AnalyticsLines::FirebaseSetCollectionEnabled(bool enabled) {
    json line = Call("Firebase", "SetAnalyticsCollectionEnabled");
    line["enabled"] = enabled;
    Write(line.dump());
}

void AnalyticsLines::FirebaseLogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    json line = Call("Firebase", "LogEvent");
    line["name"] = name;
    // Starting from an explicit object makes an event without parameters log {}; a default value
    // would log null.
    json values = json::object();
    // Number wins over Text when both are set, and being a double, 3 is written as 3.0. If a name
    // occurs twice, the later value replaces the earlier one in the earlier one's place.
    for (const FirebaseParameter& parameter : parameters)
        values[parameter.Name] = parameter.Number ? json(*parameter.Number) : json(parameter.Text);
    line["parameters"] = values;
    Write(line.dump());
}

void AnalyticsLines::TenjinConnect(const TenjinOptions& options) {
    json line = Call("Tenjin", "Connect");
    line["debugLogs"] = options.DebugLogs;
    line["optInOutUsingCmp"] = options.OptInOutUsingCmp;
    line["store"] = engine::EnumName(options.Store);
    Write(line.dump());
}

void AnalyticsLines::TenjinSubscribeImpressions() { Write(Call("Tenjin", "SubscribeAppLovinImpressions").dump()); }

// Unlike an event's values, the impression is written even when the text is empty; Parse then
// yields an empty string.
void AnalyticsLines::TenjinImpressionFromJson(const std::string& impression) {
    json line = Call("Tenjin", "AppLovinImpressionFromJSON");
    line["impression"] = Parse(impression);
    Write(line.dump());
}

void AnalyticsLines::TenjinSendEvent(const std::string& name, const std::optional<std::string>& value) {
    json line = Call("Tenjin", "SendEvent");
    line["name"] = name;
    // A missing value leaves the member out, while a present but empty one is written as "", so
    // the log tells the two apart.
    if (value) line["value"] = *value;
    Write(line.dump());
}

// The parameter type needs its namespace, because inside the class the bare name finds this
// method. The transaction's Data and Signature are not part of the line.
void AnalyticsLines::TenjinTransaction(const platform::TenjinTransaction& transaction) {
    json line = Call("Tenjin", "Transaction");
    line["productId"] = transaction.ProductId;
    line["currency"] = transaction.Currency;
    line["quantity"] = transaction.Quantity;
    line["unitPrice"] = transaction.UnitPrice;
    Write(line.dump());
}

void AnalyticsLines::TenjinUpdatePostbackConversionValue(int value, const std::optional<std::string>& coarse) {
    json line = Call("Tenjin", "UpdatePostbackConversionValue");
    line["value"] = value;
    // As with an event's value, no coarse value means no member, not a null.
    if (coarse) line["coarse"] = *coarse;
    Write(line.dump());
}

void AnalyticsLines::GameAnalyticsInitialize() { Write(Call("GameAnalytics", "Initialize").dump()); }

// The float is widened to double before it is written, so 0.1f appears as 0.10000000149011612.
void AnalyticsLines::GameAnalyticsDesignEvent(const std::string& name, float value) {
    json line = Call("GameAnalytics", "NewDesignEvent");
    line["name"] = name;
    line["value"] = value;
    Write(line.dump());
}

void AnalyticsLines::GameAnalyticsBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                                const std::string& itemId, const std::string& cartType) {
    json line = Call("GameAnalytics", "NewBusinessEvent");
    line["currency"] = currency;
    line["amount"] = amount;
    line["itemType"] = itemType;
    line["itemId"] = itemId;
    line["cartType"] = cartType;
    Write(line.dump());
}

void AnalyticsLines::GameAnalyticsProgressionEvent(ProgressionStatus status, const std::string& progression) {
    json line = Call("GameAnalytics", "NewProgressionEvent");
    line["status"] = engine::EnumName(status);
    line["progression"] = progression;
    Write(line.dump());
}

void AnalyticsLines::GameAnalyticsAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                                          const std::string& placement) {
    json line = Call("GameAnalytics", "NewAdEvent");
    line["action"] = engine::EnumName(action);
    line["adType"] = engine::EnumName(type);
    line["sdkName"] = sdkName;
    line["placement"] = placement;
    Write(line.dump());
}

// The flag is set when the answer runs, not when it is asked for, and before onDone, so a callback
// that checks FacebookIsInitialized already sees true. Two requests before that give two answers.
void DesktopAnalytics::FacebookInit(std::function<void()> onDone) {
    _answers.push_back([this, onDone = std::move(onDone)] {
        SetFacebookInitialized();
        onDone();
    });
}

// The answer comes from Run, on the thread that runs the phases, and not from a thread of its own.
void DesktopAnalytics::FirebaseCheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    _answers.push_back([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
}

// The callback receives an empty map that lives just for the call, so a receiver that wants to
// keep it must copy it.
void DesktopAnalytics::TenjinGetAttributionInfo(std::function<void(const TextMap&)> onDone) {
    _answers.push_back([onDone = std::move(onDone)] { onDone({}); });
}

void DesktopAnalytics::Write(const std::string& line) { ServicesLog().Append(line); }

void DesktopAnalytics::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input || _answers.empty()) return;
    // The queue is emptied before the first answer runs. A callback may therefore make a new
    // request without disturbing this loop; its answer waits for the next Input phase. Answers run
    // in the order they were asked for.
    for (auto answers = std::exchange(_answers, {}); auto& answer : answers) answer();
}

} // namespace platform
