/*
 * Drives a crate that breaks under a hit and leaves money behind through collecting, a load and a
 * new day, and checks the wallet, the day's profits and the record of emptied crates. The fixture
 * puts the day at 5 and the wallet at 100. MakeCrate gives the crate its frames and a published
 * save before Hit goes through the hit interface, and frames run between a hit and the collecting.
 */
#include "economy/collectables/collectable_settings.h"
#include "economy/collectables/money_collectable.h"
#include "economy/collectables/supply_crate.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "foundation/day_manager.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using namespace engine;

class SupplyCrateTest : public SaveTest {
protected:
    SupplyCrateTest() {
        Data().Day.Number = 5;
        SaveSystem::Resources().Resources = {{ResourceTypes::SoftCurrency, 100}};
    }

    SupplyCrate& MakeCrate() {
        auto& crate = Instantiate(Template<SupplyCrate>{"Crate", [](Object& object) -> auto& {
            return SupplyCrate::Build(object, {.Key = "Test", .Place = "Nowhere", .Amount = 40});
    }});
RunFrames();
PublishSave();
return crate;
} // namespace
/// As every weapon hits a target.
static void Hit(SupplyCrate& crate, Vec3 direction) {
    IHittable& target = crate;
    Collider& collider = *crate.Owner().Get<Collider>();
    // Kill is guarded, but the force below is not: a hit that is not fatal, or that meets a dead
    // crate, still adds its force.
    if (target.IsFatalHit(collider, 0.01f) && !target.IsDead()) target.Kill(true);
    target.AddForceToRagdoll(collider, direction, 5);
}
static int Money() { return SaveSystem::Resources().Money(); }
}; // namespace sequora

TEST_F(SupplyCrateTest, OneHitBreaksTheCrateAndItsMoneyPaysOnceStraightIntoTheWallet) {
    SupplyCrate& crate = MakeCrate();
    ASSERT_FALSE(crate.IsDead());
    EXPECT_FALSE(crate.Money().Owner().IsActive());
    Hit(crate, {1, 0, 0});
    EXPECT_TRUE(crate.IsDead());
    EXPECT_FALSE(crate.IsAlive());
    RunFrames();
    MoneyCollectable& money = crate.Money();
    ASSERT_TRUE(money.IsReadyToCollect());
    EXPECT_EQ(money.GetCollectableName(), "Banknotes 40$");
    money.Collect();
    money.Collect();
    // 100 in the wallet and 40 from the crate; the second Collect adds nothing.
    EXPECT_EQ(Money(), 140);
    EXPECT_TRUE(Data().DayResult.Profits.empty());
    EXPECT_EQ(Data().SupplyCrates.Emptied, std::vector<std::string>{"Test"});
}

TEST_F(SupplyCrateTest, AHitWithNoDirectionStillThrowsTheBoardsUpAndApart) {
    SupplyCrate& crate = MakeCrate();
    Hit(crate, Vec3(0));
    // Without this check an empty list would let the loop pass with nothing tested.
    ASSERT_FALSE(crate.Pieces().empty());
    for (const Handle<RigidBody>& body : crate.Pieces()) {
        const Vec3 velocity = body->Velocity();
        EXPECT_FALSE(body->IsKinematic());
        // Normalising a zero vector divides by zero and gives NaN, which these checks would catch.
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.z));
        EXPECT_GT(velocity.y, 0);
        EXPECT_FALSE(body->Owner().IsWithin(crate.Owner())) << "a flying board has left the crate";
    }
}

TEST_F(SupplyCrateTest, TheCrateStaysBrokenThroughALoadOfTheSameDayAndIsWholeAgainTheNextDay) {
    SupplyCrate& crate = MakeCrate();
    Hit(crate, {0, 0, 1});
    RunFrames();
    PublishSave();
    EXPECT_TRUE(crate.IsDead());
    EXPECT_TRUE(crate.Money().IsReadyToCollect()) << "the money still lies there";
    crate.Money().Collect();
    RunFor(0.5f);
    PublishSave();
    EXPECT_TRUE(crate.IsDead());
    EXPECT_FALSE(crate.Money().Owner().IsActive());

    Data().Day.Number = 6;
    DayManager::OnNewDay.Raise(6);
    RunFrames();
    EXPECT_FALSE(crate.IsDead());
    Hit(crate, {0, 0, 1});
    RunFrames();
    crate.Money().Collect();
    // 100 + 40 on day 5 + 40 on day 6: the renewed crate pays afresh.
    EXPECT_EQ(Money(), 180);
}

} // namespace
} // namespace sequora
