/*
 * Buys products from the scripted store and checks what is granted, counted and saved. A purchase
 * passes through MakePurchase with a product, a price and a grant, and the grant usually calls the
 * OnBuy method of IAP for that kind of offer once the store has answered. The two table tests
 * restart the game right after buying and look at the stored record, so a grant that was only held
 * in memory fails them. The others stay mostly with the running game and cover the order of a
 * purchase, the subscription's days, delayed tool choice, price endings and the paying segment.
 */
#include "combat/weapons_list.h"
#include "foundation/startup/initializer.h"
#include "monetization/monetization_fixture.h"
#include "monetization/offers/offer_data.h"
#include "monetization/skip_ads_settings.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using Products = ShopProductNames;

class IAPTest : public MonetizationTest {
protected:
    /// Buys at the store, and lets the store answer.
    void Buy(Products product, int price, std::function<void()> grant) {
        Iap().MakePurchase(product, price, std::move(grant));
        // The answer does not come within the call itself. Two frames let it arrive, and the tests
        // rely on the grant having run by the time this returns.
        RunFrames(2);
    }
    static bool Owns(WeaponTypes weapon, const SaveData& data) {
        // Ownership is kept in three places: the weapons, the shop and the rentals. All three must
        // agree, so a grant that updates only one or two of them fails.
        return data.Weapons.IsOpen(weapon) && data.Shop.Weapons.GetIsOpenForModel(engine::ToInt(weapon)) &&
               data.WeaponRent.Weapons.at(weapon).IsBuyed;
    }
};

TEST_F(IAPTest, EveryProductsGrantSurvivesARestartStraightAfterThePurchase) {
    using Check = std::function<bool(const SaveData&)>;
    // These helpers look the manager up when the grant runs, not when the table is built. Each
    // case restarts the game and builds a new manager, so a pointer taken here would be out of
    // date.
    const auto special = [](SpecialOfferType type) { return [type] { IAP::Instance()->OnBuySpecialOffer(type); }; };
    const auto starter = [](StarterOfferType type) { return [type] { IAP::Instance()->OnBuyStarterOffer(type); }; };
    const auto smart = [](SmartOfferType type) { return [type] { IAP::Instance()->OnBuySmartOffer(type); }; };
    const auto pack = [](SkipAdsTypes type) { return [type] { IAP::Instance()->OnBuySkipAdsSpecialOffer(type); }; };
    const auto owns = [](WeaponTypes first, WeaponTypes second) {
        return [first, second](const SaveData& data) { return Owns(first, data) && Owns(second, data); };
    };
    // Both counts are compared exactly, so passing 0 for one kind also checks that an offer for
    // the other kind did not hand it out.
    const auto sprays = [](int sprays, int syringes) {
        return [sprays, syringes](const SaveData& data) {
            return data.Shop.Sprays.GetCount(0) == sprays && data.Shop.Syringes.GetCount(0) == syringes;
        };
    };
    // This counts the money packs bought, not the money itself; the amounts are compared in the
    // next test.
    const auto money = [](int packs) {
        return [packs](const SaveData& data) { return data.IAP.MoneyIAPAmount == packs; };
    };
    // A scanner from an offer has to be both opened and put to use, so the chosen model is checked
    // as well.
    const auto scanner = [](int model) {
        return [model](const SaveData& data) {
            return data.Shop.Scanners.GetIsOpenForModel(model) && data.Shop.Scanners.ChoosenModel == model;
        };
    };
    const auto noAds = [](const SaveData& data) { return !data.Ads.IsAdsEnabled; };
    // The record of packs must hold exactly one entry. The endless pack is expected with a count
    // of 0, because it sets the flag and adds no tickets.
    const auto tickets = [](int count, bool isInfinite = false) {
        return [count, isInfinite](const SaveData& data) {
            return data.SkipAds.SkipAdsAmount == count && data.SkipAds.IsInfiniteSkipAds == isInfinite &&
                   data.SkipAds.BuyedSkipAds.size() == 1;
        };
    };
    // Amounts are read from the offer lists, so changing an offer's contents does not require a
    // change here.
    const SpecialOffersList& specials = SpecialOffersList::Load();
    const StarterOffersList& starters = StarterOffersList::Load();
    // Where an offer holds both kinds, index 0 is the sprays and index 1 the syringes. An offer
    // with a single kind keeps its amount at index 0, which is why the starter syringes read that
    // index too.
    const auto& counts = [&](SpecialOfferType type) { return specials.GetOffer(type)->Counts; };
    const auto& starterCounts = [&](StarterOfferType type) { return starters.GetOffer(type)->Counts; };

    const struct Case {
        const char* Name;
        Products Product;
        std::function<void()> Grant;
        Check Granted;
        int Soft = 0;
    } cases[] = {
        {"remove ads", Products::RemoveAds, special(SpecialOfferType::RemoveAds), noAds},
        {"remove ads extra", Products::RemoveAdsExtra, special(SpecialOfferType::RemoveAdsExtra),
         sprays(counts(SpecialOfferType::RemoveAdsExtra)[0], counts(SpecialOfferType::RemoveAdsExtra)[1])},
        {"extra money", Products::ExtraMoney, special(SpecialOfferType::Money), money(1)},
        {"money king", Products::MoneyKing, special(SpecialOfferType::MoneyKing), money(1)},
        {"endless ultraviolet", Products::InfiniteUVLightCharge, special(SpecialOfferType::InfiniteUV),
         [](const SaveData& data) { return data.IAP.IsSpecialOfferBuyed(SpecialOfferType::InfiniteUV); }},
        {"armour", Products::ArmorKit, special(SpecialOfferType::Armor),
         [](const SaveData& data) { return data.IAP.IsSpecialOfferBuyed(SpecialOfferType::Armor); }},
        {"sprays and syringes", Products::SpraysAndSyringes, special(SpecialOfferType::SpraysAndSyringes),
         sprays(counts(SpecialOfferType::SpraysAndSyringes)[0], counts(SpecialOfferType::SpraysAndSyringes)[1])},
        {"blood", Products::Blood, special(SpecialOfferType::Blood),
         [](const SaveData& data) { return data.IsBloodMode; }},
        {"starter money", Products::StarterMoney3, starter(StarterOfferType::Money3), money(1)},
        {"starter sprays", Products::StarterSprays, starter(StarterOfferType::Sprays),
         sprays(starterCounts(StarterOfferType::Sprays)[0], 0)},
        {"starter syringes", Products::StarterSyringes, starter(StarterOfferType::Syringes),
         sprays(0, starterCounts(StarterOfferType::Syringes)[0])},
        {"starter sprays and syringes", Products::StarterSpraysAndSyringes,
         starter(StarterOfferType::SpraysAndSyringes),
         sprays(starterCounts(StarterOfferType::SpraysAndSyringes)[0],
                starterCounts(StarterOfferType::SpraysAndSyringes)[1])},
        {"elite tools", Products::StarterEliteTools, starter(StarterOfferType::AllEliteTools),
         [](const SaveData& data) {
             // Only opening is checked, since these tools are chosen about a second later and the
             // restart comes before that.
             return data.Shop.Scanners.GetIsOpenForModel(1) && data.Shop.Thermometers.GetIsOpenForModel(1) &&
                    data.Shop.Stethoscopes.GetIsOpenForModel(1);
         }},
        {"elite thermometer and stethoscope", Products::StarterThermAndSteth,
         starter(StarterOfferType::EliteThermometerAndStethoscope),
         [](const SaveData& data) {
             return data.Shop.Thermometers.GetIsOpenForModel(1) && data.Shop.Stethoscopes.GetIsOpenForModel(1);
         }},
        {"rifles", Products::StarterRifles, starter(StarterOfferType::Autorifles),
         owns(WeaponTypes::Rifle_AK47, WeaponTypes::Rifle_M4)},
        {"shotguns", Products::StarterShotguns, starter(StarterOfferType::Shotguns),
         owns(WeaponTypes::Shotgun_SawOff, WeaponTypes::Shotgun_Shotgun)},
        {"flamethrowers", Products::StarterFlamethrowers, starter(StarterOfferType::Flamethrowers),
         owns(WeaponTypes::Flamethrower, WeaponTypes::Flamethrower_Extra)},
        {"bows", Products::StarterArchers, starter(StarterOfferType::Archers),
         owns(WeaponTypes::Bow_Bow, WeaponTypes::Bow_Crossbow)},
        {"melee", Products::StarterMelees, starter(StarterOfferType::Melees),
         owns(WeaponTypes::Melee_Bat, WeaponTypes::Melee_Katana)},
        {"camp stores", Products::StarterAutoCampResources, starter(StarterOfferType::AutoCampResources),
         [](const SaveData& data) { return data.IAP.AutoResourceCampMode; }},
        {"blood and armour", Products::StarterBloodAndArmor, starter(StarterOfferType::BloodAndArmor),
         [](const SaveData& data) {
             // One product stands for two special offers and also settles the smart offer. That
             // result can be empty, so it is tested before it is read.
             return data.IsBloodMode && data.IAP.IsSpecialOfferBuyed(SpecialOfferType::Armor) &&
                    data.IAP.SmartOfferResult && data.IAP.SmartOfferResult->IsPurchased;
         }},
        {"a smart offer", Products::Money1, smart(SmartOfferType::Smart_Offer_Low_1), scanner(2)},
        {"a smart offer's scanner", Products::Hellfire, smart(SmartOfferType::Smart_Offer_Great_2), scanner(6)},
        {"premium", Products::InitialOfferPremium,
         [] { IAP::Instance()->OnBuyInitialOffer(InitialOfferType::Premium); },
         [&](const SaveData& data) {
             // The premium offer joins the effects of several others, and each must have been
             // saved: no ads, the weapon, two sprays and two syringes, a money pack and the paying
             // segment.
             return noAds(data) && Owns(WeaponTypes::Flamethrower_Extra, data) && sprays(2, 2)(data) &&
                    data.IAP.Type == PlayerPayingBehaviourTypes::Whale && data.IAP.MoneyIAPAmount == 1;
         }},
        {"subscription", Products::Subscription,
         [] { IAP::Instance()->OnBuySubscriptionOffer(SubscriptionOfferType::Premium); },
         [](const SaveData& data) {
             // The tickets must equal the bonus once, so a daily payment on top of the one for
             // buying would fail here.
             return data.IAP.IsSubsctiptionActive && Owns(WeaponTypes::Rifle_AK47, data) &&
                    data.SkipAds.SkipAdsAmount == SubscriptionOffersList::Load().SubscriptionOffers[0].SkipAdsBonus;
         }},
        {"a few tickets", Products::SkipAds1, pack(SkipAdsTypes::Small),
         tickets(SkipAdsSettingsSO::Load().Offer(SkipAdsTypes::Small).Amount)},
        {"endless tickets", Products::SkipAds5, pack(SkipAdsTypes::Infinite), tickets(0, true)},
    };
    for (const Case& test : cases) {
        Restart();
        Load();
        // One price serves all the cases, as it has no part in these checks; prices and revenue
        // are compared in the next test.
        Buy(test.Product, 3, test.Grant);
        EXPECT_EQ(Data().Analytics.GetIAP(test.Product), 1) << test.Name;
        // Straight out of the game, before any save of its own.
        Restart();
        // The stored record is taken instead of the live one, so what loading does to the data in
        // memory cannot hide a grant that was not written.
        const SaveData stored = Stored();
        EXPECT_TRUE(test.Granted(stored)) << test.Name;
        EXPECT_EQ(stored.Analytics.GetIAP(test.Product), 1) << test.Name;
        // Start over from a new game for the next product.
        RestartWorld();
        // The world is restarted before the file is deleted. The other way round, a save made by
        // the game on its way out could bring the file back and leak this purchase into the next
        // case.
        Initializer::DeleteSaveFile();
    }
}

TEST_F(IAPTest, EveryOfferOfEveryListIsRecordedWithItsBonusThroughItsOwnProduct) {
    // The rows are built from the offer lists themselves, so an offer added to a list is tested
    // without a new row. Each row carries its own grant and its own check of the record.
    struct Bought {
        std::string Name;
        Products Product;
        int Price;
        // The soft currency that the save must hold afterwards. A new game starts with none, so it
        // equals the bonus exactly.
        int Soft;
        std::function<void()> Grant;
        std::function<bool(const SaveData&)> Recorded;
    };
    std::vector<Bought> offers;
    // The fraction of the price is cut off here, and the same whole number is both paid and later
    // compared with the revenue, so the two agree. The type is captured by value so that the row
    // does not depend on the loop variable.
    for (const SpecialOfferDataObject& offer : SpecialOffersList::Load().SpecialOffers)
        offers.push_back({offer.NameCode, offer.InAppProductName, static_cast<int>(offer.Price),
                          offer.GameCurrencyBonus, [type = offer.Type] { IAP::Instance()->OnBuySpecialOffer(type); },
                          [type = offer.Type](const SaveData& data) { return data.IAP.IsSpecialOfferBuyed(type); }});
    for (const StarterOfferDataObject& offer : StarterOffersList::Load().StarterOffers) {
        // Blood and armour are two special offers, each with its own bonus.
        const int soft = offer.Type == StarterOfferType::BloodAndArmor
                             ? SpecialOffersList::Load().GetOffer(SpecialOfferType::Blood)->GameCurrencyBonus +
                                   SpecialOffersList::Load().GetOffer(SpecialOfferType::Armor)->GameCurrencyBonus
                             : offer.GameCurrencyBonus;
        offers.push_back({offer.NameCode, offer.InAppProductName, static_cast<int>(offer.Price), soft,
                          [type = offer.Type] { IAP::Instance()->OnBuyStarterOffer(type); },
                          [type = offer.Type](const SaveData& data) {
                              // Purchases are counted in an array indexed by the number of the
                              // offer's type. Asking for exactly 1 also catches a grant that runs
                              // twice.
                              return data.IAP.StarterOffers[static_cast<std::size_t>(engine::ToInt(type))] == 1;
                          }});
    }
    for (const SmartOfferDataObject& offer : SmartOffersList::Load().SmartOffers)
        offers.push_back({offer.NameCode, offer.InAppProductName, static_cast<int>(offer.Price),
                          offer.GameCurrencyBonus, [type = offer.Type] { IAP::Instance()->OnBuySmartOffer(type); },
                          [type = offer.Type, hard = offer.HardCurrencyBonus](const SaveData& data) {
                              // Smart offers can also pay hard currency, which has no column in
                              // the row and is therefore compared here.
                              return data.IAP.SmartOffers[static_cast<std::size_t>(engine::ToInt(type))] == 1 &&
                                     data.Resources.HardCurrency() == hard;
                          }});
    for (const SkipAdsOfferSO& pack : SkipAdsSettingsSO::Load().SkipAdsOffers)
        offers.push_back({std::string(engine::EnumName(pack.Type)), pack.IAP, pack.Price, 0,
                          [type = pack.Type] { IAP::Instance()->OnBuySkipAdsSpecialOffer(type); },
                          [pack](const SaveData& data) {
                              // Comparing with a list of one element checks both that the right
                              // pack was recorded and that nothing else was.
                              return data.SkipAds.BuyedSkipAds == std::vector{pack.Type} &&
                                     data.SkipAds.SkipAdsAmount == pack.Amount &&
                                     data.SkipAds.IsInfiniteSkipAds == pack.IsInfinite;
                          }});
    for (const Bought& offer : offers) {
        Restart();
        Load();
        // Product and price come from the offer's own entry, while the grant knows only its type.
        // An entry with the wrong product would be counted under that product, so the two together
        // tie the offer to its data.
        Buy(offer.Product, offer.Price, offer.Grant);
        Restart();
        const SaveData stored = Stored();
        EXPECT_TRUE(offer.Recorded(stored)) << offer.Name;
        EXPECT_EQ(stored.Resources.Money(), offer.Soft) << offer.Name;
        EXPECT_EQ(stored.Analytics.GetIAP(offer.Product), 1) << offer.Name;
        EXPECT_FLOAT_EQ(stored.Analytics.Revenue, static_cast<float>(offer.Price)) << offer.Name;
        RestartWorld();
        Initializer::DeleteSaveFile();
    }
}

TEST_F(IAPTest, APurchaseIsCountedBeforeItIsGrantedThenAnnounced) {
    Recorder<const std::string&, float, const std::string&, const std::string&, const std::string&> announced(
        IAP::OnInApp);
    // A real count cannot be -1, so if the grant did not run at all, the check for 1 below fails.
    int countAtGrant = -1;
    Buy(Products::SkipAds2, 2, [&] {
        // Read inside the grant to catch the moment: the purchase is already in the statistics,
        // while nobody has been told about it yet.
        countAtGrant = Data().Analytics.GetIAP(Products::SkipAds2);
        EXPECT_EQ(announced.Count(), 0);
    });
    EXPECT_EQ(countAtGrant, 1);
    EXPECT_FLOAT_EQ(Data().Analytics.Revenue, 2);
    ASSERT_EQ(announced.Count(), 1);
    // The announcement carries the product's name in code, whereas the store was asked with the
    // title that a player reads.
    EXPECT_EQ(announced.Calls[0], std::make_tuple("USD", 2.0f, "IAP", "SkipAds2", "cart"));
    EXPECT_EQ(Store().Asked.back().Title, "A stack of tickets");
}

TEST_F(IAPTest, ACancelledOrFailedPurchaseGrantsNothing) {
    for (const auto result : {platform::PurchaseResult::Cancelled, platform::PurchaseResult::Failed}) {
        Store().NextResult = result;
        bool isGranted = false;
        Buy(Products::RemoveAds, 5, [&] { isGranted = true; });
        EXPECT_FALSE(isGranted);
        // The record is not reset between the two results, so the count has to stay at 0 through
        // both.
        EXPECT_EQ(Data().Analytics.PurchasesCount(), 0);
    }
}

TEST_F(IAPTest, TheSubscriptionPaysOnceADayAndEndsByTheCalendar) {
    const int bonus = SubscriptionOffersList::Load().SubscriptionOffers[0].SkipAdsBonus;
    Load();
    Data().Shop.Weapons.ChoosenModel = engine::ToInt(WeaponTypes::Rifle_AK47);
    Buy(Products::Subscription, 5, [] { IAP::Instance()->OnBuySubscriptionOffer(SubscriptionOfferType::Premium); });
    // Bought on the day the game was made: no daily bonus yet.
    EXPECT_EQ(Data().SkipAds.SkipAdsAmount, bonus);
    EXPECT_TRUE(Ads::HasNoAdsReasons(NoAdsReason::Subscription));
    // The rifle is in use when the game is saved, so the end of the subscription must also replace
    // the chosen weapon and not merely lock it.
    Data().Shop.Weapons.ChoosenModel = engine::ToInt(WeaponTypes::Rifle_AK47);
    SaveSystem::Instance()->Save();

    Restart(engine::DateTime::Parse("2027-01-16T09:00:00"));
    // A restart installs the scripted services again, so the store is told about the subscription
    // before the record is handed out.
    Store().IsSubscribed = true;
    Load();
    // One bonus came with the purchase and one with the first load of a later day, which makes
    // two. The second load on that day must leave the sum as it is.
    EXPECT_EQ(Data().SkipAds.SkipAdsAmount, 2 * bonus);
    EXPECT_TRUE(Ads::HasNoAdsReasons(NoAdsReason::Subscription));
    // The same day again pays nothing more.
    Load();
    EXPECT_EQ(Data().SkipAds.SkipAdsAmount, 2 * bonus);
    SaveSystem::Instance()->Save();

    // Two weeks further on, and this time the store is not told of a subscription. Loading alone
    // must then end it and take back what it lent.
    Restart(engine::DateTime::Parse("2027-01-30T09:00:00"));
    Load();
    EXPECT_FALSE(Data().IAP.IsSubsctiptionActive);
    EXPECT_FALSE(Ads::HasNoAdsReasons(NoAdsReason::Subscription));
    EXPECT_FALSE(Data().Weapons.IsOpen(WeaponTypes::Rifle_AK47));
    // With the rifle locked, the choice falls back to the default pistol, so the player is not
    // left holding a weapon that is no longer open.
    EXPECT_EQ(Data().Shop.Weapons.ChoosenModel, engine::ToInt(WeaponTypes::Pistol_Default));
    EXPECT_EQ(Data().Weapons.MaxCoefficient(), 1);
}

TEST_F(IAPTest, AnEndedSubscriptionLeavesARifleThatWasBoughtForItself) {
    Load();
    // This pack and the subscription both give the same rifle. The pack is bought first, so the
    // subscription is laid over a weapon that is already owned.
    Buy(Products::StarterRifles, 4, [] { IAP::Instance()->OnBuyStarterOffer(StarterOfferType::Autorifles); });
    Buy(Products::Subscription, 5, [] { IAP::Instance()->OnBuySubscriptionOffer(SubscriptionOfferType::Premium); });
    // Called directly, with no calendar involved, to test only what ending takes away: the rifle
    // must remain in all three records of ownership.
    Iap().DisableSubscription();
    EXPECT_TRUE(Owns(WeaponTypes::Rifle_AK47, Data()));
}

TEST_F(IAPTest, StarterToolsAreChosenAMomentLater) {
    Recorder<ToolTypes> opened(IAP::OnBuyTools);
    Buy(Products::StarterEliteTools, 4, [] { IAP::Instance()->OnBuyStarterOffer(StarterOfferType::AllEliteTools); });
    // Right after the purchase no model is chosen yet. The choice follows about a second later,
    // which the 1.1 seconds below cover.
    EXPECT_EQ(Data().Shop.Thermometers.ChoosenModel, ShopCategoryData::NoModel);
    RunFor(1.1f);
    EXPECT_EQ(Data().Shop.Thermometers.ChoosenModel, 1);
    EXPECT_EQ(Data().Shop.Stethoscopes.ChoosenModel, 1);
    // One event for each tool in the offer: scanner, thermometer and stethoscope.
    EXPECT_EQ(opened.Count(), 3);
}

TEST_F(IAPTest, InGamePricesEndInFourOrNine) {
    // The results fit rounding up to a multiple of five and taking one off: 101 goes to 105 and
    // then 104, while 100 is a multiple already and gives 99. By that rule 0 would become -1, so
    // it is raised to 4. Prices in hard currency stay as they are.
    const std::pair<CurrencyData, int> cases[] = {{CurrencyData::Soft(100), 99}, {CurrencyData::Soft(101), 104},
                                                  {CurrencyData::Soft(95), 94},  {CurrencyData::Soft(3), 4},
                                                  {CurrencyData::Soft(0), 4},    {CurrencyData::Hard(100), 100}};
    for (const auto& [price, shown] : cases) EXPECT_EQ(Iap().GetActualPrice(price).Amount, shown) << price.Amount;
}

TEST_F(IAPTest, ThePayingSegmentFollowsPurchasesAndTheTimeSpentOnOffers) {
    const struct {
        int Purchases;
        float Revenue;
        // Seconds spent looking at a smart offer, one entry for each viewing.
        std::vector<float> SmartWatch;
        PlayerPayingBehaviourTypes Segment;
    } cases[] = {
        {2, 8, {}, PlayerPayingBehaviourTypes::Fry},
        {2, 10, {}, PlayerPayingBehaviourTypes::Whale},
        {0, 0, {5}, PlayerPayingBehaviourTypes::Dolphin},
        {0, 0, {3}, PlayerPayingBehaviourTypes::Fry},
    };
    // With two purchases, a revenue of 8 leaves the player a Fry and 10 makes a Whale. Without
    // purchases the viewing time decides: 5 seconds give a Dolphin, 3 do not.
    for (const auto& test : cases) {
        Data().Analytics.Purchases = {};
        for (int purchase = 0; purchase < test.Purchases; ++purchase) Data().Analytics.AddIAP(Products::Money1);
        // Set after the purchases are added, so the figure from the table stands whatever adding
        // them does to the revenue.
        Data().Analytics.Revenue = test.Revenue;
        // Viewing times add up in the record. Without this reset the 5 seconds of the third case
        // would still be there in the fourth and could change its segment.
        Data().OfferBehaviour = {};
        for (const float seconds : test.SmartWatch)
            Data().OfferBehaviour.AddSmartOfferWatchData(SmartOfferType::Smart_Offer_Low_1, seconds);
        // The statistics were written directly, past any purchase, so the segment has to be worked
        // out by hand here.
        Iap().RecalculatePayBehaviour();
        EXPECT_EQ(Data().IAP.Type, test.Segment) << test.Purchases << " " << test.Revenue;
    }
}

} // namespace
} // namespace sequora
