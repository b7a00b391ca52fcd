/*
 * Drives purchases through the shop of the monetization fixture and checks what comes out at the
 * far end: the revenue lines that the scripted analytics recorded and the review prompts that the
 * scripted game services counted. The fixture's constructor sets up both receivers before a test
 * buys anything.
 */
#include "monetization/monetization_fixture.h"
#include "platform/scripted_game_services.h"
#include "services/play_store_services_handler.h"
#include "services/publisher/analytics.h"

#include <nlohmann/json.hpp>

namespace sequora {
namespace {

/// A purchase, as the services hear of it.
class PurchaseReportsTest : public MonetizationTest {
protected:
    PurchaseReportsTest() {
        publisher::Analytics::Initialize({});
        PlayStoreServicesHandler::Build(engine::Object::Create("PlayStoreServicesHandler"));
    }
    static ScriptedAnalytics& Sdks() { return ScriptedAnalytics::Current(); }
};

TEST_F(PurchaseReportsTest, APurchaseIsReportedAsRevenueAndAsksForAReviewAfterTenMinutes) {
    // 601 seconds is one second past the ten minutes, 10 × 60, of the test's name.
    RunFor(601);
    Iap().MakePurchase(ShopProductNames::RemoveAds, 3, [] {});
    RunFrames(3);
    const std::vector<std::string> revenue = Sdks().LinesOf("AppMetrica.ReportRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    const nlohmann::json report = nlohmann::json::parse(revenue[0]);
    EXPECT_EQ(report["productId"], "RemoveAds");
    // The price of 3 is reported in millionths of the currency: 3 × 1,000,000 = 3,000,000.
    EXPECT_EQ(report["priceMicros"], 3000000);
    EXPECT_EQ(report["currency"], "USD");
    EXPECT_EQ(ScriptedGameServices::Current().ReviewsLaunched, 1);
}

TEST_F(PurchaseReportsTest, ACancelledPurchaseReportsNothing) {
    // The outcome has to be scripted before MakePurchase asks the store for it.
    Store().NextResult = platform::PurchaseResult::Cancelled;
    Iap().MakePurchase(ShopProductNames::RemoveAds, 3, [] {});
    RunFrames(3);
    EXPECT_THAT(Sdks().LinesOf("AppMetrica.ReportRevenue"), testing::IsEmpty());
}

} // namespace
} // namespace sequora
