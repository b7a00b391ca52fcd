/*
 * Checks how revenue turns into conversion values and when those go out to Tenjin. Static lookups
 * map an amount to a row with an index and a coarse grade; the sending methods add to saved
 * totals, look up the row and send its index if it is higher than the last. The install time, kept
 * in Save, decides whether sending is open, so the fixture pins the calendar.
 */
#include "engine/core/calendar.h"
#include "services/analytics_fixture.h"
#include "services/publisher/conversion_values.h"
#include "services/publisher/save.h"

#include <nlohmann/json.hpp>

namespace sequora::publisher {
namespace {

class ConversionValuesTest : public AnalyticsTest {
protected:
    // With the clock fixed, tests can move to an exact number of hours after the install.
    ConversionValuesTest() { engine::Calendar::Replace(Install); }
    // The replaced calendar is global and would otherwise leak into the next test.
    ~ConversionValuesTest() override { engine::Calendar::Replace(std::nullopt); }

    static std::vector<int> SentValues() {
        std::vector<int> values;
        for (const std::string& line : Lines("Tenjin.UpdatePostbackConversionValue"))
            values.push_back(nlohmann::json::parse(line)["value"]);
        return values;
    }

    static constexpr engine::DateTime Install = {63'900'000'000};
};

TEST_F(ConversionValuesTest, AmountsMapToTheFirstRowThatHoldsThem) {
    const struct {
        float Amount;
        int AdIndex;
        const char* Coarse;
    } cases[] = {{0.005f, 1, "low"},   {0.195f, 20, "low"}, {0.31f, 31, "medium"},
                 {0.5f, 40, "medium"}, {0.51f, 41, "high"}, {0.9f, 50, "high"}};
    for (const auto& expected : cases) {
        EXPECT_EQ(ConversionValues::GetAdImpressionByCurrencyValue(expected.Amount).Index, expected.AdIndex)
            << expected.Amount;
        EXPECT_EQ(ConversionValues::GetCoarseValue(expected.Amount), expected.Coarse) << expected.Amount;
    }
    EXPECT_EQ(ConversionValues::GetCoarseValue(0.2f), "low");
    EXPECT_EQ(ConversionValues::ADImpression().size(), 48u);
    EXPECT_EQ(ConversionValues::GetIapRevenueByPrice(2.5f).Index, 52);
    EXPECT_EQ(ConversionValues::GetSubscription(100).Index, 63);
    // Comparisons with NaN are false, so no range test can place it; it must still yield a valid
    // row.
    EXPECT_EQ(ConversionValues::GetAdImpressionByCurrencyValue(std::nanf("")).Index, 1);
}

TEST_F(ConversionValuesTest, TotalsGrowAndAValueIsNeverSentTwiceOrLower) {
    ConversionValues values;
    values.SendAdConversionValue(0.005f);
    // The total of 0.006 stays in row 1, so nothing is sent. Adding 0.30 gives 0.306, row 31.
    values.SendAdConversionValue(0.001f);
    values.SendAdConversionValue(0.30f);
    values.SendIapConversionValue(1);
    values.SendSubscriptionConversionValue(7);
    EXPECT_EQ(SentValues(), (std::vector<int>{1, 31, 51, 57}));
    EXPECT_EQ(Lines("Tenjin.UpdatePostbackConversionValue").front(), R"({"coarse":"low","value":1})");
    EXPECT_NEAR(Save::GetFloat("TJ_TotalAdsRevenue", 0), 0.306f, 1e-5f);
    // An ad total of 0.316 maps far below 57, the value already sent.
    values.SendAdConversionValue(0.01f);
    EXPECT_EQ(SentValues().size(), 4u);
}

TEST_F(ConversionValuesTest, NothingIsSentFromTheFirstDayAfterTheInstallToTheSecond) {
    ConversionValues values;
    values.SendAdConversionValue(0.01f);
    engine::Calendar::Replace(Install.AddSeconds(30 * 3600));
    values.SendAdConversionValue(0.5f);
    EXPECT_EQ(SentValues(), (std::vector<int>{1}));
    engine::Calendar::Replace(Install.AddSeconds(49 * 3600));
    values.SendAdConversionValue(0.5f);
    // The 0.5 withheld at 30 hours still counted: the total is 1.01, row 50. Without it, 0.51
    // would give 41.
    EXPECT_EQ(SentValues(), (std::vector<int>{1, 50}));
}

TEST_F(ConversionValuesTest, AnUnreadableInstallTimeIsWrittenAnewAndSendsNothing) {
    Save::SetString("TJ_InstallTime", "soon");
    ConversionValues values;
    values.SendAdConversionValue(0.01f);
    EXPECT_THAT(SentValues(), testing::IsEmpty());
    EXPECT_EQ(Save::GetString("TJ_InstallTime", ""), std::to_string(Install.ToUnix()));
    values.SendAdConversionValue(0.01f);
    // The first 0.01 was added although unsent, so the total is 0.02, row 2.
    EXPECT_EQ(SentValues(), (std::vector<int>{2}));
}

} // namespace
} // namespace sequora::publisher
