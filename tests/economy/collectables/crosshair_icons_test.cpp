/*
 * Checks which icon each paid pickup asks the crosshair to show. One weapon stand, one bribe and
 * one product are built once, and the save data is then changed under them. The icon must
 * therefore be worked out from the current data on each call, not remembered from when the pickup
 * was built.
 */
#include "combat/weapons/weapon_stand.h"
#include "engine/core/format.h"
#include "monetization/product_objects.h"
#include "npc/baggage/bribe_money_collectable.h"
#include "support/save_test.h"

#include <gtest/gtest.h>

namespace sequora {
namespace {

using namespace engine;

class CrosshairIcons : public SaveTest {};

/// Builds on an inactive object, as a template does, and then wakes it.
template <class Build> auto& Built(std::string name, Build build) {
    Object& object = Object::Create(std::move(name));
    object.SetActive(false);
    auto& built = build(object);
    object.SetActive(true);
    return built;
}

TEST_F(CrosshairIcons, APickupThatCostsAnAdOrMoneyShowsItOnTheCrosshair) {
    std::vector<Handle<Object>> places;
    for (int place = 0; place < 8; ++place) places.emplace_back(Object::Create(Format("WeaponSlot{0}", place)));
    WeaponStand& stand = BuildWeaponStand(Object::Create("WeaponStand"), Object::Create("Header"), places);
    BribeMoneyCollectable& bribe = Built("Bribe", BribeMoneyCollectable::Build);
    const auto& products = ProductObjectsSO::Load().Products;
    // Stops the test here, since front() of an empty list is undefined.
    ASSERT_FALSE(products.empty());
    NativeIAPObject& product = Built("Product", [&](Object& object) -> NativeIAPObject& {
        return NativeIAPObject::Build(object, products.front(), 1);
    });
    RunFrames();
    ASSERT_FALSE(stand.Weapons().empty());
    const RewardedWeaponCollectable& weapon = *stand.Weapons().front();

    struct Case {
        bool IsFreeBribeCollected;
        int Tickets;
        CursorIconTypes Bribe, Weapon;
    };
    // The free bribe comes before everything and shows Active even with tickets in hand. Otherwise
    // a ticket turns Ad into SkipAd. The weapon has no free turn, so it follows the tickets alone:
    // 0 gives Ad and 2 gives SkipAd.
    const Case cases[] = {
        {false, 0, CursorIconTypes::Active, CursorIconTypes::Ad},
        {true, 0, CursorIconTypes::Ad, CursorIconTypes::Ad},
        {true, 2, CursorIconTypes::SkipAd, CursorIconTypes::SkipAd},
        {false, 2, CursorIconTypes::Active, CursorIconTypes::SkipAd},
    };
    for (const Case& check : cases) {
        Data().IsFreeBribeCollected = check.IsFreeBribeCollected;
        Data().SkipAds.SkipAdsAmount = check.Tickets;
        EXPECT_EQ(bribe.GetCursorIconType(), check.Bribe) << check.IsFreeBribeCollected << " " << check.Tickets;
        EXPECT_EQ(weapon.GetCursorIconType(), check.Weapon) << check.IsFreeBribeCollected << " " << check.Tickets;
        // A product is paid for with money, so neither the free bribe nor the tickets may change
        // its icon.
        EXPECT_EQ(product.GetCursorIconType(), CursorIconTypes::IAP);
    }
}

} // namespace
} // namespace sequora
