#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sequora::publisher {

/// Turns running revenue totals in dollars into the attribution service's postback value: a small number that only
/// grows, with a coarse grade for ad revenue. Values go out in the first day after the install and again from the
/// third day on.
class ConversionValues {
public:
    struct ConversationValuePair {
        int Index = 0;
        /// The largest amount in dollars that maps to Index.
        float UsdRange = 0;
    };

    static constexpr std::string_view ValueKey = "Postback_Conversion_Value";
    static constexpr std::string_view InstallTimeKey = "TJ_InstallTime";
    static constexpr std::string_view AdsRevenueKey = "TJ_TotalAdsRevenue";
    static constexpr std::string_view IapRevenueKey = "TJ_TotalIapRevenue";
    static constexpr std::string_view SubscriptionRevenueKey = "TJ_TotalSubRevenue";
    static constexpr int SendIntervalHours = 24;

    static const std::vector<ConversationValuePair>& ADImpression();
    static const std::vector<ConversationValuePair>& IapRevenue();
    static const std::vector<ConversationValuePair>& Subscription();

    void SendAdConversionValue(float revenue);
    void SendIapConversionValue(float revenue);
    void SendSubscriptionConversionValue(float revenue);

    static ConversationValuePair GetAdImpressionByCurrencyValue(float value);
    static ConversationValuePair GetIapRevenueByPrice(float value);
    static ConversationValuePair GetSubscription(float value);
    static std::string GetCoarseValue(float value);

    void TrySendConversionValue(int value, std::optional<std::string> coarse);
    void SendConversionValue(int value, const std::optional<std::string>& coarse);
    static int LoadConversionValue();
    static void SaveConversationValue(int value);

private:
    static float GetAndSaveTotalRevenue(float revenue, std::string_view key);
};

} // namespace sequora::publisher
