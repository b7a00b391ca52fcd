/*
 * Checks the conversion of local prices to dollars, from reading a rates document to the amount in
 * a reported purchase. UsdCurrency is used through static calls alone, so its rates and attempt
 * count are shared state that Initialize, ParseRate and GetFrom all work on. Initialize takes a
 * list of addresses, tries them in order and starts over later if all fail; GetFrom gives 0 for as
 * long as it has no rate.
 */
#include "services/analytics_fixture.h"
#include "services/loopback_server.h"
#include "services/publisher/usd_currency.h"

#include <chrono>
#include <thread>

namespace sequora::publisher {
namespace {

// Rates are units of the currency per dollar, one to a line, so an amount is divided by its rate:
// 100 EUR / 0.92 is about 108.7 dollars.
constexpr std::string_view RatesDocument = R"({
    "date": "2027-01-15",
    "usd": {
        "eur": 0.92,
        "gbp": 0.79,
        "jpy": 148.1
    }
})";

class UsdCurrencyTest : public AnalyticsTest {
protected:
    UsdCurrencyTest() : AnalyticsTest(true) {}

    LoopbackServer server;
};

TEST_F(UsdCurrencyTest, AnAmountConvertsByTheRateOfItsCurrencyInEitherCase) {
    UsdCurrency::ParseRate(RatesDocument);
    EXPECT_NEAR(UsdCurrency::GetFrom(100, "EUR"), 108.7f, 0.05f);
    EXPECT_NEAR(UsdCurrency::GetFrom(100, "eur"), 108.7f, 0.05f);
    EXPECT_NEAR(UsdCurrency::GetFrom(1481, "JPY"), 10, 0.01f);
    // A currency without a rate gives 0 rather than the unconverted amount, so callers must not
    // take 0 for a real price.
    EXPECT_EQ(UsdCurrency::GetFrom(100, "CHF"), 0);
}

TEST_F(UsdCurrencyTest, BrokenZeroAndRepeatedLinesArePassedOverAndTheRestIsRead) {
    // Lines are judged one by one. The word, the zero and the exponent form are dropped, and of
    // the two eur lines the first wins: 1 / 0.92, not 1 / 5. The gbp line after them still counts,
    // 1 / 0.8 = 1.25.
    UsdCurrency::ParseRate(
        "{\n\"aaa\": lots,\n\"bbb\": 0,\n\"eur\": 0.92,\n\"eur\": 5,\n\"ccc\": 1e3,\n\"gbp\": 0.8\n}");
    EXPECT_NEAR(UsdCurrency::GetFrom(1, "eur"), 1 / 0.92f, 1e-4f);
    EXPECT_NEAR(UsdCurrency::GetFrom(1, "gbp"), 1.25f, 1e-4f);
    for (const char* code : {"aaa", "bbb", "ccc"}) EXPECT_EQ(UsdCurrency::GetFrom(1, code), 0) << code;
}

TEST_F(UsdCurrencyTest, APurchaseIsReportedInDollarsOnceTheRatesHaveLoaded) {
    server.Serve("/rates", std::string(RatesDocument));
    Settings settings = AllEnabled();
    settings.UsdRatesAddress = server.Url("/rates");
    Start(settings);
    // The purchase must wait for the rates, as its price is converted when it is sent.
    ASSERT_TRUE(RunUntilReal([] { return UsdCurrency::HasRates(); }, 5));
    Analytics::SendIapRevenue(StorePurchase{.ProductID = "Money_1", .LocalizedPrice = 9.2, .CurrencyCode = "EUR"});
    const nlohmann::json transaction = nlohmann::json::parse(Lines("Tenjin.Transaction").at(0));
    // 9.2 EUR / 0.92 = 10 dollars.
    EXPECT_NEAR(transaction["unitPrice"].get<double>(), 10, 0.01);
}

TEST_F(UsdCurrencyTest, TroubleAtTheFirstAddressMovesOnToTheMirror) {
    server.Serve("/rates", std::string(RatesDocument));
    for (const std::string& first : {LoopbackServer::Silent(), server.Url("/missing"), server.Url("/oversized")}) {
        UsdCurrency::Initialize({first, server.Url("/rates")});
        EXPECT_TRUE(RunUntilReal([] { return UsdCurrency::HasRates(); }, 5)) << first;
        // One failure plus one success makes 2 in every round, which also shows that Initialize
        // starts the count afresh.
        EXPECT_EQ(UsdCurrency::Attempts(), 2) << first;
    }
}

TEST_F(UsdCurrencyTest, WithEveryAddressFailingItTriesAgainEveryThirtySecondsOfRealTime) {
    UsdCurrency::Initialize({LoopbackServer::Silent(), server.Url("/missing")});
    ASSERT_TRUE(RunUntilReal([] { return UsdCurrency::Attempts() == 2; }, 5));
    // Stops a second short of the retry; the next 1.5 seconds carry it half a second past.
    RunFor(UsdCurrency::RetryTime - 1);
    EXPECT_EQ(UsdCurrency::Attempts(), 2);
    RunFor(1.5f);
    EXPECT_TRUE(RunUntilReal([] { return UsdCurrency::Attempts() >= 3; }, 5));
    EXPECT_EQ(UsdCurrency::GetFrom(100, "EUR"), 0);
}

TEST_F(UsdCurrencyTest, ASlowAnswerIsNotWaitedForWhileTheGameRuns) {
    UsdCurrency::Initialize({server.Url("/slow")});
    const auto start = std::chrono::steady_clock::now();
    RunFrames(5);
    // Measured on the real clock, because a blocking request would not show in game time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(UsdCurrency::HasRates());
}

TEST_F(UsdCurrencyTest, WithNoAddressNothingIsAsked) {
    Restart(false);
    Start(ShippedAnalytics());
    // 40 seconds is longer than the retry interval, so a retry that ignored the empty list would
    // show up too.
    RunFor(40);
    EXPECT_TRUE(static_cast<ScriptedHttp&>(platform::Http::Current()).Sent.empty());
    EXPECT_EQ(UsdCurrency::Attempts(), 0);
}

} // namespace
} // namespace sequora::publisher
