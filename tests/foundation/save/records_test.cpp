/*
 * Checks the rules kept by the individual records of a save: camp, laboratory, daily reward, shop,
 * rent, weapons, tickets and offers. The tests change a record in memory and read it back through
 * its own methods, without writing a file. Where a rule depends on the date, the test replaces the
 * calendar's time first.
 */
#include "foundation/save/save_data.h"
#include "support/recorder.h"
#include "support/world_test.h"

namespace sequora {
namespace {

using engine::Calendar;
using engine::DateTime;
using testing::ElementsAre;

class RecordsTest : public WorldTest {
protected:
    static void SetClock(std::string_view time) { Calendar::Replace(DateTime::Parse(time)); }

    SaveData _data;
};

TEST_F(RecordsTest, AnUpgradeNeedsASpareUnitOfTheGenerator) {
    _data.Sequora.Size = 4;
    _data.Camp.EnergyGeneratorSize = 18;
    _data.Camp.UpgradeLivingZone(2);
    // A load of 17 leaves one of the 18 units spare, which the check requires; one more upgrade
    // makes it fail.
    EXPECT_EQ(_data.Camp.GetGeneratorLoad(_data), 17);
    EXPECT_TRUE(_data.Camp.IsEnoughGeneratorEnergy(_data));
    _data.Camp.UpgradeResourceZone(CampResourceTypes::Water);
    EXPECT_FALSE(_data.Camp.IsEnoughGeneratorEnergy(_data));
}

TEST_F(RecordsTest, ResearchGoesOnWhileTheGameIsClosedWithinItsBounds) {
    // A minute away adds 60 to the 100 already done. A century away stops at the target of 600,
    // and a clock set back by a year stops at 0.
    for (const auto& [now, timer] :
         {std::pair("2027-01-15T12:01:00", 160), {"2127-01-15T12:00:00", 600}, {"2026-01-15T12:00:00", 0}}) {
        SetClock("2027-01-15T12:00:00");
        // Created after the clock is set, as the time away is counted from then.
        LabSaveData running{.State = LabResearchStates::ResearchIsActive, .ResearchTimer = 100, .TargetTimer = 600};
        LabSaveData waiting{.TargetTimer = 600};
        SetClock(now);
        running.UpdateRepairTimerOnLoad();
        waiting.UpdateRepairTimerOnLoad();
        EXPECT_EQ(running.ResearchTimer, timer) << now;
        EXPECT_EQ(waiting.ResearchTimer, 0);
    }
}

TEST_F(RecordsTest, ADailyRewardNeedsANewDateAndTwoHours) {
    SetClock("2027-01-15T23:30:00");
    DailyRewardSaveData reward;
    // A record that has never given a reward is due at once.
    EXPECT_TRUE(reward.IsTodayNewDay());
    reward.OnGetReward();
    // 23:59 is still the same date. At 01:30:00 the date is new, but exactly two hours are not
    // enough; one second more is.
    for (const auto& [now, isDue] :
         {std::pair("2027-01-15T23:59:00", false), {"2027-01-16T01:30:00", false}, {"2027-01-16T01:30:01", true}}) {
        SetClock(now);
        EXPECT_EQ(reward.IsTodayNewDay(), isDue) << now;
    }
}

TEST_F(RecordsTest, TheInventoryClampsModelsAndKeepsItsKindsApart) {
    ShopData& shop = _data.Shop;
    shop.UpgradeGood(ShopCategories::Scanners, 0);
    EXPECT_EQ(shop.Scanners.GetChoosenModelLevel(), 1);
    // A model number outside the list gives level 0.
    EXPECT_EQ(shop.Scanners.GetModelLevel(40), 0);

    shop.AddConsumable(ShopCategories::Weapons, 0, 5);
    shop.AddConsumable(ShopCategories::Sprays, 2, 2);
    shop.AddConsumable(ShopCategories::Sprays, 7, 1);
    // The kinds in stock are counted in order of their number, here 2 and 7, so index 1 is kind 7.
    EXPECT_EQ(shop.Sprays.GetOrderedNotEmptyNumber(1), 7);
    // Using 5 of 2 stops at zero. Kind 2 then drops out of the order, kind 7 moves to index 0, and
    // an index past the end gives 0.
    shop.Sprays.Use(2, 5);
    EXPECT_EQ(shop.Sprays.GetCount(2), 0);
    EXPECT_EQ(shop.Sprays.GetOrderedNotEmptyNumber(0), 7);
    EXPECT_EQ(shop.Sprays.GetOrderedNotEmptyNumber(1), 0);
}

TEST_F(RecordsTest, ARentEndsOnItsLastMorningUnlessTheWeaponIsBought) {
    constexpr WeaponTypes Rifle = WeaponTypes::Rifle_AK47;
    WeaponRentSaveData& rent = _data.WeaponRent;
    rent.OnWatchRentRewarded(Rifle);
    EXPECT_TRUE(rent.IsWeaponReadyToBeRented(Rifle, 1));
    rent.StartRentRewardWeapon(Rifle, 4, 11);
    // Starting the rent uses up the rewarded views that earned it.
    EXPECT_EQ(rent.GetWatchedRewardeds(Rifle), 0);
    EXPECT_FALSE(rent.IsRentExpired(Rifle, 10));
    // The end day itself no longer belongs to the rent: day 10 is covered, day 11 is not.
    EXPECT_TRUE(rent.IsRentExpired(Rifle, 11));
    rent.Buy(Rifle);
    EXPECT_FALSE(rent.IsRentExpired(Rifle, 11));
}

TEST_F(RecordsTest, EqualWeaponsShareOneCoefficient) {
    WeaponsSaveData& weapons = _data.Weapons;
    weapons.TryToAddWeaponCoefficient(1.5f, 3);
    weapons.TryToAddWeaponCoefficient(1.5f, 2);
    // The second weapon of 1.5 adds no second entry, so a single removal below takes the
    // coefficient back to 1.
    EXPECT_THAT(weapons.UsedWeaponCoefficients, ElementsAre(1, 1.5f));
    weapons.TryToRemoveWeaponCoefficient(1.5f, 3);
    EXPECT_EQ(weapons.MaxCoefficient(), 1);
    // Of the horde values 3 and 2, the first was removed.
    EXPECT_EQ(weapons.HordeCoefficient(), 2);
}

TEST_F(RecordsTest, TicketsRunOutUnlessTheyAreInfinite) {
    SkipAdsSaveData& tickets = _data.SkipAds;
    const Recorder counts(SkipAdsSaveData::OnUpdateSkipAdsAmount);
    tickets.AddSkipAds(1);
    EXPECT_TRUE(tickets.TryToUseSkipAds());
    EXPECT_FALSE(tickets.TryToUseSkipAds());
    tickets.OnBuySkipAdsOffer(SkipAdsTypes::Infinite, true);
    EXPECT_TRUE(tickets.TryToUseSkipAds());
    // Only the added ticket and its use are announced; the failed use, the purchase and the
    // infinite use raise nothing.
    EXPECT_THAT(counts.Calls, ElementsAre(std::tuple(1), std::tuple(0)));
}

TEST_F(RecordsTest, OffersAreRememberedByRecencyAndByWatchTime) {
    using enum StarterOfferType;
    for (const StarterOfferType type : {Money1, Sprays, Melees}) _data.IAP.OnShowStarterOffer(type);
    // Two offers are kept, the latest last, so Money1 drops out.
    EXPECT_THAT(_data.IAP.LastShowedStarterOffers, ElementsAre(Sprays, Melees));

    OfferWatchBehaviourData& watch = _data.OfferBehaviour;
    watch.AddStarterOfferWatchData(Money1, 10);
    watch.AddStarterOfferWatchData(Money1, 20);
    watch.AddStarterOfferWatchData(Sprays, 30);
    EXPECT_FLOAT_EQ(watch.GetAverageWatchPlaytime(Melees), 15);
    // Nothing of this kind was watched, and the average is then 0.
    EXPECT_EQ(watch.GetAverageWatchPlaytime(InitialOfferType::Premium), 0);
}

} // namespace
} // namespace sequora
