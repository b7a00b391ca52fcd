/*
 * Checks the stand that lends out weapons for watched ads, from its first showing to the end of a
 * rent. The fixture builds the stand, sets the tutorial and pistol flags in the save data and
 * publishes it, which is what brings the weapons out. Tests then play ads by calling
 * OnSuccessfulRentRewarded on a pickup and change days through NewDay. Results are read both from
 * the pickups and from the save data that the stand and the shop share.
 */
#include "combat/weapons/weapon_stand.h"
#include "combat/weapons_list.h"
#include "economy/shop/good_data.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "support/recorder.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using namespace engine;

/// The stand with a place for each of its eight anchors, after the tutorial, with the pistol owned.
class WeaponStandTest : public SaveTest {
protected:
    // The conditions for showing the weapons are met only after the stand is built, so it is
    // PublishSave that has to make it look at them.
    WeaponStandTest() {
        std::vector<Handle<Object>> places;
        for (int place = 0; place < 8; ++place) places.emplace_back(Object::Create(Format("WeaponSlot{0}", place)));
        _stand = BuildWeaponStand(Object::Create("WeaponStand"), Object::Create("Header"), places);
        Data().Tutorial.IsCompleted = true;
        Data().Weapons.OpenWeapon(WeaponTypes::Pistol_Default);
        PublishSave();
        RunFrames();
    }

    // Throws rather than returning null, so a weapon without a pickup fails the test at the
    // lookup.
    RewardedWeaponCollectable& Pickup(WeaponTypes type) const {
        for (const Handle<RewardedWeaponCollectable>& weapon : _stand->Weapons())
            if (weapon->Type() == type) return *weapon;
        throw std::runtime_error("not on the stand");
    }
    static const WeaponRentSettingsSO& Rent(WeaponTypes type) { return WeaponsListSO::Load().Get(type).RentSettings; }
    // The number has to be set first, because Initialize compares rents with the current day. It
    // may skip any number of days.
    void NewDay(int day) {
        Data().Day.Number = day;
        _stand->Initialize();
    }

    Handle<WeaponStand> _stand;
};

// Walks the settings rather than a fixed list, so a newly added ad-rented weapon is checked
// without a change here.
TEST_F(WeaponStandTest, EveryWeaponRentedByAdsHasAPlaceAndTheShopAsksAsManyAds) {
    int rentable = 0;
    for (const WeaponSettingsSO& weapon : WeaponsListSO::Load().Weapons) {
        if (!weapon.RentSettings.IsRewardedRent()) continue;
        ++rentable;
        EXPECT_TRUE(Pickup(weapon.Type).IsShown()) << EnumName(weapon.Type);
        // A weapon may have no rewarded good in the shop, and then nothing is compared. Where it
        // has one, both ways of renting must cost the same ads and last as long.
        for (const GoodData& good : GoodsSettings::Load().Goods)
            if (good.Category == ShopCategories::Weapons && good.Good.ModelNumber == ToInt(weapon.Type) &&
                good.Price.Type == PriceType::Rewarded) {
                EXPECT_EQ(good.Price.Rewarded, weapon.RentSettings.Rewarded) << EnumName(weapon.Type);
                EXPECT_EQ(good.RentLength, weapon.RentSettings.RentLenght) << EnumName(weapon.Type);
            }
    }
    // Each rentable weapon was found above, so an equal count also rules out duplicates and
    // weapons that can't be rented by ads.
    EXPECT_EQ(static_cast<int>(_stand->Weapons().size()), rentable);
    EXPECT_LE(rentable, 8);
}

TEST_F(WeaponStandTest, TheLastAdRentsTheWeaponAtOnceAndFewerCarryOverToLaterDays) {
    constexpr WeaponTypes bow = WeaponTypes::Bow_Bow;
    // The reference is kept across several calls of NewDay, so Initialize must refresh the pickups
    // in place and not rebuild them.
    RewardedWeaponCollectable& pickup = Pickup(bow);
    Recorder<WeaponTypes> rented(RewardedWeaponCollectable::OnCollectWeapon);
    NewDay(3);
    // Starts at 1 to stop one ad short: with a price of 3 ads it plays 2.
    for (int ad = 1; ad < Rent(bow).Rewarded; ++ad) pickup.OnSuccessfulRentRewarded();
    NewDay(4);
    EXPECT_EQ(Data().WeaponRent.GetWatchedRewardeds(bow), Rent(bow).Rewarded - 1);
    EXPECT_TRUE(pickup.IsShown());
    pickup.OnSuccessfulRentRewarded();
    EXPECT_EQ(rented.Count(), 1);
    EXPECT_FALSE(pickup.IsShown());
    EXPECT_TRUE(Data().WeaponRent.IsRented(ToInt(bow)));
    EXPECT_TRUE(Data().Shop.Weapons.GetIsOpenForModel(ToInt(bow)));
    EXPECT_TRUE(Stored().WeaponRent.IsRented(bow));
    // The day of renting counts as the first. A rent of 3 days taken on day 4 covers days 4, 5 and
    // 6, and the weapon is back on day 7.
    EXPECT_EQ(Data().WeaponRent.GetRentLeftDays(bow, 4), Rent(bow).RentLenght);

    // Back on the stand on the morning that the rent ends, with its ads to watch again.
    NewDay(4 + Rent(bow).RentLenght - 1);
    EXPECT_FALSE(pickup.IsShown());
    NewDay(4 + Rent(bow).RentLenght);
    EXPECT_TRUE(pickup.IsShown());
    EXPECT_FALSE(Data().WeaponRent.IsRented(bow));
    EXPECT_EQ(Data().WeaponRent.GetWatchedRewardeds(bow), 0);
    EXPECT_FALSE(Data().Shop.Weapons.GetIsOpenForModel(ToInt(bow)));
}

TEST_F(WeaponStandTest, AnExpiredRentOfTheWeaponInHandGoesBackToThePistol) {
    constexpr WeaponTypes rifle = WeaponTypes::Rifle_AK47;
    Recorder<WeaponTypes> expired(RewardedWeaponCollectable::OnExpireRent);
    for (int ad = 0; ad < Rent(rifle).Rewarded; ++ad) Pickup(rifle).OnSuccessfulRentRewarded();
    // Chosen only after the rent, so that its expiry has a weapon in hand to take away.
    Data().Shop.Weapons.ChoosenModel = ToInt(rifle);
    const float strength = WeaponsListSO::Load().Get(rifle).DamageToBaseCoefficient;
    EXPECT_FLOAT_EQ(Data().Weapons.MaxCoefficient(), strength);
    // The rent began on the current day, so adding its whole length lands on the first morning
    // without it.
    NewDay(Data().Day.Number + Rent(rifle).RentLenght);
    EXPECT_EQ(expired.Count(), 1);
    EXPECT_EQ(Data().Shop.Weapons.ChoosenModel, ToInt(WeaponTypes::Pistol_Default));
    EXPECT_FLOAT_EQ(Data().Weapons.MaxCoefficient(), 1);
}

TEST_F(WeaponStandTest, ABoughtWeaponLeavesTheStandAndIsNeverRentedOrTakenAway) {
    constexpr WeaponTypes shotgun = WeaponTypes::Shotgun_Shotgun;
    Data().WeaponRent.Buy(shotgun);
    _stand->Initialize();
    RewardedWeaponCollectable& pickup = Pickup(shotgun);
    EXPECT_FALSE(pickup.IsShown());
    EXPECT_FALSE(pickup.IsReadyToCollect());
    // As many ads as would rent the weapon if it weren't bought. The purchase must win, leaving no
    // rent that could later expire.
    for (int ad = 0; ad < Rent(shotgun).Rewarded; ++ad) pickup.OnSuccessfulRentRewarded();
    EXPECT_TRUE(Data().WeaponRent.Weapons[shotgun].IsBuyed);
    EXPECT_FALSE(Data().WeaponRent.IsRented(shotgun));
    NewDay(40);
    EXPECT_TRUE(Data().WeaponRent.Weapons[shotgun].IsBuyed);
    EXPECT_FALSE(pickup.IsShown());
}

TEST_F(WeaponStandTest, TheStandWaitsForTheTutorialAndThePistol) {
    Data().Tutorial.IsCompleted = false;
    PublishSave();
    EXPECT_FALSE(_stand->Owner().Require("StandWeapons").IsActiveSelf());
    // The tutorial is completed again so that the missing pistol is the only reason left for the
    // stand to stay hidden.
    Data().Tutorial.IsCompleted = true;
    Data().Weapons.CloseWeapon(WeaponTypes::Pistol_Default);
    PublishSave();
    EXPECT_FALSE(_stand->Owner().Require("StandWeapons").IsActiveSelf());
    // The stand marks the pistol bought.
    EXPECT_TRUE(Data().WeaponRent.Weapons[WeaponTypes::Pistol_Default].IsBuyed);
}

} // namespace
} // namespace sequora
