/*
 * Adds each revenue to a saved running total, finds the total's row in a table of dollar ceilings
 * and offers the row's index as the postback value. Ads, purchases and subscriptions have their
 * own totals and tables, with indexes 1 to 50, 51 to 55 and 56 to 63, but share one saved last
 * value. Because only a larger value goes out, ad totals send nothing more once a purchase value
 * is saved.
 */
#include "services/publisher/conversion_values.h"

#include "engine/core/calendar.h"
#include "platform/analytics_sdks.h"
#include "services/publisher/save.h"

#include <charconv>
#include <limits>

namespace sequora::publisher {
namespace {

using Pair = ConversionValues::ConversationValuePair;

// Ceiling of the last row in each table, so that every finite total finds a row.
constexpr float Largest = std::numeric_limits<float>::max();

// The three slopes join up: row 30 ends at 0.30 dollars, row 40 at 0.50 and row 47 at 0.85.
// Anything above gets 50.
std::vector<Pair> BuildAdImpression() {
    std::vector<Pair> rows;
    for (int index = 1; index <= 30; ++index) rows.push_back({index, 0.01f * static_cast<float>(index)});
    for (int index = 31; index <= 40; ++index) rows.push_back({index, 0.30f + 0.02f * static_cast<float>(index - 30)});
    for (int index = 41; index <= 47; ++index) rows.push_back({index, 0.50f + 0.05f * static_cast<float>(index - 40)});
    rows.push_back({50, Largest});
    return rows;
}

Pair RowFor(const std::vector<Pair>& table, float value) {
    // The first ceiling that reaches the value wins, so rows must stay in rising order. For
    // purchases, 2 gives 51 and 2.5 gives 52; zero or less gives the first row.
    for (const Pair& row : table)
        if (row.UsdRange >= value) return row;
    // Reached when no comparison holds, as with NaN or infinity.
    return table.front();
}

std::string Key(std::string_view key) { return std::string(key); }

} // namespace

const std::vector<Pair>& ConversionValues::ADImpression() {
    static const std::vector<Pair> rows = BuildAdImpression();
    return rows;
}

const std::vector<Pair>& ConversionValues::IapRevenue() {
    static const std::vector<Pair> rows{{51, 2}, {52, 3}, {53, 6}, {54, 15}, {55, Largest}};
    return rows;
}

const std::vector<Pair>& ConversionValues::Subscription() {
    static const std::vector<Pair> rows{{56, 6},  {57, 12}, {58, 18}, {59, 24},
                                        {60, 30}, {61, 36}, {62, 42}, {63, Largest}};
    return rows;
}

Pair ConversionValues::GetAdImpressionByCurrencyValue(float value) { return RowFor(ADImpression(), value); }
Pair ConversionValues::GetIapRevenueByPrice(float value) { return RowFor(IapRevenue(), value); }
Pair ConversionValues::GetSubscription(float value) { return RowFor(Subscription(), value); }

std::string ConversionValues::GetCoarseValue(float value) {
    if (value > 0.5f) return "high";
    if (value <= 0.2f) return "low";
    return "medium";
}

float ConversionValues::GetAndSaveTotalRevenue(float revenue, std::string_view key) {
    const float total = Save::GetFloat(Key(key), 0) + revenue;
    // Saved before the time check, so revenue earned while nothing may be sent still counts
    // towards the next value.
    Save::SetFloat(Key(key), total);
    return total;
}

void ConversionValues::SendAdConversionValue(float revenue) {
    const float total = GetAndSaveTotalRevenue(revenue, AdsRevenueKey);
    // A total of 0.33 dollars gives index 32, whose ceiling is 0.34, and "medium".
    TrySendConversionValue(GetAdImpressionByCurrencyValue(total).Index, GetCoarseValue(total));
}

void ConversionValues::SendIapConversionValue(float revenue) {
    const float total = GetAndSaveTotalRevenue(revenue, IapRevenueKey);
    TrySendConversionValue(GetIapRevenueByPrice(total).Index, std::nullopt);
}

void ConversionValues::SendSubscriptionConversionValue(float revenue) {
    const float total = GetAndSaveTotalRevenue(revenue, SubscriptionRevenueKey);
    TrySendConversionValue(GetSubscription(total).Index, std::nullopt);
}

void ConversionValues::TrySendConversionValue(int value, std::optional<std::string> coarse) {
    const std::int64_t now = engine::Calendar::UtcNow().ToUnix();
    const std::string installKey = Key(InstallTimeKey);
    // The clock starts at the first call here, in Unix seconds kept as text.
    if (!Save::HasKey(installKey)) Save::SetString(installKey, std::to_string(now));
    const std::string stored = Save::GetString(installKey, "");
    std::int64_t installTime = 0;
    const auto [rest, error] = std::from_chars(stored.data(), stored.data() + stored.size(), installTime);
    // Text that is not wholly a number restarts the clock, and this value is not sent.
    if (error != std::errc() || rest != stored.data() + stored.size()) {
        Save::SetString(installKey, std::to_string(now));
        return;
    }
    constexpr std::int64_t hour = 3600;
    // Silent from exactly 24 to exactly 48 hours after the stored time, both ends included.
    if (now < installTime + SendIntervalHours * hour || now > installTime + 2 * SendIntervalHours * hour)
        SendConversionValue(value, coarse);
}

void ConversionValues::SendConversionValue(int value, const std::optional<std::string>& coarse) {
    // With nothing saved the loaded value is -1, so a first index passes; an equal or smaller one
    // stops here.
    if (LoadConversionValue() >= value) return;
    platform::AnalyticsSdks::Current().TenjinUpdatePostbackConversionValue(value, coarse);
    SaveConversationValue(value);
}

int ConversionValues::LoadConversionValue() { return Save::GetInt(Key(ValueKey), -1); }

void ConversionValues::SaveConversationValue(int value) { Save::SetInt(Key(ValueKey), value); }

} // namespace sequora::publisher
