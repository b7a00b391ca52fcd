/*
 * Checks the wallet, the hub that books earnings and losses, and the day's results. The wallet
 * tests work on a local record, while the hub test goes through the save fixture's data, because
 * the hub writes there. Recorders and subscriptions show which changes are announced and what a
 * listener can already read at that moment.
 */
#include "foundation/money/global_events_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using testing::ElementsAre;

using MoneyTest = SaveTest;

TEST_F(MoneyTest, APriceIsPaidOnlyIfTheWalletCoversIt) {
    PlayerResourceData wallet;
    wallet.Add(ResourceTypes::SoftCurrency, 40);
    // Created after the wallet is filled, so that only the payments are recorded.
    const Recorder changes(PlayerResourceData::OnChangeResource);

    EXPECT_FALSE(wallet.TryToRemoveCurrency(CurrencyData::Soft(41)));
    EXPECT_FALSE(wallet.TryToRemoveCurrency(CurrencyData::Hard(1)));
    EXPECT_TRUE(wallet.TryToRemoveCurrency(CurrencyData::Soft(40)));
    // The two refusals raise nothing; the one event carries the new balance, 0.
    EXPECT_THAT(changes.Calls, ElementsAre(std::tuple(ResourceTypes::SoftCurrency, 0)));
}

TEST_F(MoneyTest, HowAPriceIsPaidChangesNothingInTheWalletAndShowsInItsText) {
    PlayerResourceData wallet;
    const CurrencyData watched{PriceType::Rewarded, ResourceTypes::HardCurrency, 40};
    wallet.AddCurrency(watched);
    // The price type Rewarded does not stop the 40 from being added.
    EXPECT_EQ(wallet.HardCurrency(), 40);
    EXPECT_EQ(watched.ToString(), "Rewarded:HardCurrency:40");
    EXPECT_EQ(CurrencyData::Soft(-5).ToString(), "GameCurrency:SoftCurrency:-5");
}

TEST_F(MoneyTest, CollectableCountsStopAtZero) {
    PlayerResourceData wallet;
    const Recorder changes(PlayerResourceData::OnChangeCollectables);
    for (int count = 0; count < 3; ++count) wallet.AddCollectable("Skull");
    wallet.RemoveCollectableAmount("Skull", 1);
    EXPECT_EQ(wallet.GetCollectableAmount("Skull"), 2);
    wallet.RemoveCollectableAmount("Skull", 5);
    EXPECT_EQ(wallet.GetCollectableAmount("Skull"), 0);
    // Three additions and two removals give three events, so removals are not announced here.
    EXPECT_EQ(changes.Count(), 3);
}

TEST_F(MoneyTest, TheHubBooksTheRowAndTheWalletBeforeItTellsAnyone) {
    std::vector<int> balances;
    // Reads the balance from inside the event, which proves that the wallet was changed before the
    // listeners were called.
    const auto noteBalance = [&] { balances.push_back(Data().Resources.Money()); };
    const engine::Subscription earned = GlobalEventsManager::OnEarn.Subscribe(noteBalance);
    const engine::Subscription spent = GlobalEventsManager::OnSpend.Subscribe(noteBalance);

    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(20));
    GlobalEventsManager::Earn(ProfitTypes::DailyReward, CurrencyData::Hard(3));
    GlobalEventsManager::Spend(LossesTypes::KillHealthy, CurrencyData::Soft(50));

    // The hard currency leaves the soft balance at 20, and the loss takes it to 20 - 50 = -30:
    // unlike TryToRemoveCurrency, Spend does not refuse what the wallet cannot cover.
    EXPECT_THAT(balances, ElementsAre(20, 20, -30));
    EXPECT_EQ(Data().Resources.HardCurrency(), 3);
    EXPECT_THAT(Data().DayResult.Profits,
                ElementsAre(ProfitData{ProfitTypes::DetectSymptom, 20}, ProfitData{ProfitTypes::DailyReward, 3}));
    EXPECT_THAT(Data().DayResult.Losses, ElementsAre(LossData{LossesTypes::KillHealthy, 50}));
}

TEST_F(MoneyTest, OneWrongDecisionSpoilsTheComboUntilTheResultsAreCleared) {
    DayResultsSaveData results;
    results.AddComboValue(true);
    EXPECT_FALSE(results.IsNotPerfectCombo());
    results.AddComboValue(false);
    // A right decision after the wrong one must not restore the combo.
    results.AddComboValue(true);
    EXPECT_TRUE(results.IsNotPerfectCombo());
    results.Clear();
    EXPECT_FALSE(results.IsNotPerfectCombo());
}

} // namespace
} // namespace sequora
