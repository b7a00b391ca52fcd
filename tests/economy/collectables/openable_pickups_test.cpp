/*
 * Checks the pickups that unlock a tool or the pistol, from lying hidden to being taken. A pickup
 * looks at the save data when the save is published and when a new day starts, and shows itself if
 * its day has come and its item isn't open yet. While it waits to be taken it raises an event
 * asking for a pointer. Taking it opens the item in the save data, after which it must not be
 * offered again.
 */
#include "economy/collectables/collectable_settings.h"
#include "economy/collectables/openable_pickups.h"
#include "economy/notices/new_day_events_settings.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "foundation/day_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {
namespace {

using namespace engine;

class OpenablePickupsTest : public SaveTest {
protected:
    OpenablePickupsTest() {
        UnlockDaysSettings unlocks = UnlockDaysSettings::Load();
        // Every unlock is moved to day 3, so the tests don't depend on the days set for the game.
        // This has to happen before a pickup is built.
        for (DayEventData& unlock : unlocks.Unlocks) unlock.DayNumber = 3;
        OverrideSettings("economy/unlocks", unlocks);
    }

    // Returns a reference into the loaded settings and throws for a tool that has no pickup.
    static const OpenableToolSO& Config(ToolTypes type) {
        for (const OpenableToolSO& tool : CollectableSettingsSO::Load().Tools)
            if (tool.ToolType == type) return tool;
        throw std::runtime_error("no pickup for the tool");
    }
    CollectableOpenableTool& MakeTool(ToolTypes type) {
        auto& pickup = Instantiate(Template<CollectableOpenableTool>{
            "ToolPickup", [type](Object& object) -> auto& { return CollectableOpenableTool::Build(object, Config(type));
    }});
RunFrames();
return pickup;
} // namespace
CollectableOpenableWeapon& MakePistol() {
        auto& pickup = Instantiate(Template<CollectableOpenableWeapon>{"PistolPickup", [](Object& object) -> auto& {
            return CollectableOpenableWeapon::Build(object, CollectableSettingsSO::Load().Weapon);
}
} // namespace sequora
);
RunFrames();
return pickup;
}
// Sets the saved day before raising the event, so that listeners reading either one see the same
// day.
void StartDay(int day) {
    Data().Day.Number = day;
    DayManager::OnNewDay.Raise(day);
    RunFrames();
}
// All three are needed: a hidden pickup may keep its own object active while its container is off
// or it refuses to be collected.
static bool IsShown(const Pickup& pickup) {
    return pickup.IsActive() && pickup.IsReadyToCollect() && pickup.Container().IsActive();
}
}
;

TEST_F(OpenablePickupsTest, AToolLiesHiddenUntilTheNewDayThatReachesItsDayAndAsksForItsPointerThen) {
    Data().Day.Number = 0;
    CollectableOpenableTool& spray = MakeTool(ToolTypes::Spray);
    std::vector<PointerTypes> pointers;
    const Subscription asks = CollectableOpenableTool::OnReadyToOpenTool.Subscribe(
        [&](Object&, PointerTypes type) { pointers.push_back(type); });
    for (const int day : {0, 1, 2}) {
        Data().Day.Number = day;
        // Publishing the save makes the pickup check itself, and on days 0 to 2 it must still find
        // its day not reached.
        PublishSave();
        EXPECT_FALSE(IsShown(spray)) << "day " << day;
    }
    StartDay(3);
    EXPECT_TRUE(IsShown(spray));
    EXPECT_EQ(pointers, std::vector{PointerTypes::Tool_Spray});
    // The check two seconds after it is enabled finds it still waiting, and asks again.
    RunFor(2.1f);
    EXPECT_EQ(pointers.size(), 2u);
}

TEST_F(OpenablePickupsTest, TakingASprayOpensItWithOneCanHoweverManyPressesReachIt) {
    Data().Day.Number = 3;
    CollectableOpenableTool& spray = MakeTool(ToolTypes::Spray);
    PublishSave();
    // Taken before collecting, so the test holds whatever number of cans the save starts with.
    const int cans = Data().Shop.Sprays.GetCount(0);
    int collects = 0;
    const Subscription counting = Collectable::OnCollect.Subscribe([&](Collectable&) { ++collects; });
    Recorder<ToolTypes> opens(CollectableOpenableTool::OnOpenTool);
    spray.Collect();
    // The second press comes before the pickup has shrunk away. It must add no can and raise no
    // event.
    spray.Collect();
    EXPECT_EQ(Data().Shop.Sprays.GetCount(0), cans + 1);
    EXPECT_TRUE(Data().Tools.IsOpen(ToolTypes::Spray));
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(opens.Calls, (std::vector<std::tuple<ToolTypes>>{{ToolTypes::Spray}}));
    // It shrinks away and its object is put away.
    RunFor(0.5f);
    EXPECT_FALSE(spray.Owner().IsActive());
}

TEST_F(OpenablePickupsTest, AToolOpenedAnotherWayHidesItsPickupAtTheNextCheck) {
    Data().Day.Number = 3;
    CollectableOpenableTool& thermometer = MakeTool(ToolTypes::Thermometer);
    PublishSave();
    ASSERT_TRUE(IsShown(thermometer));
    // Opens the tool in the data alone, so the pickup stays shown until the new day makes it check
    // again.
    Data().Tools.OpenTool(ToolTypes::Thermometer);
    StartDay(4);
    EXPECT_FALSE(IsShown(thermometer));
    EXPECT_FALSE(thermometer.Container().IsActive());
}

TEST_F(OpenablePickupsTest, ThePistolIsOwnedForGoodOnceTakenAndIsNotOfferedAgain) {
    Data().Tutorial.IsCompleted = true;
    Data().Day.Number = 3;
    CollectableOpenableWeapon& pistol = MakePistol();
    PublishSave();
    ASSERT_TRUE(IsShown(pistol));
    Recorder<WeaponTypes> opens(CollectableOpenableWeapon::OnOpenWeapon);
    pistol.Collect();
    // Taking the pistol has to open the weapon tool, open the pistol itself and mark it as bought.
    // The last of these keeps it from being treated as a rent.
    EXPECT_TRUE(Data().Tools.IsOpen(ToolTypes::Weapon));
    EXPECT_TRUE(Data().Weapons.IsOpen(WeaponTypes::Pistol_Default));
    EXPECT_TRUE(Data().WeaponRent.Weapons[WeaponTypes::Pistol_Default].IsBuyed);
    EXPECT_EQ(opens.Count(), 1);

    // A fresh pickup has no memory of the first, so it can only stay hidden because of what was
    // saved.
    CollectableOpenableWeapon& another = MakePistol();
    PublishSave();
    EXPECT_FALSE(IsShown(another));
}

TEST_F(OpenablePickupsTest, ThePistolsPointerWaitsForTheEndOfTheTutorial) {
    Data().Tutorial.IsCompleted = false;
    Data().Day.Number = 3;
    MakePistol();
    std::vector<PointerTypes> pointers;
    // Listens before the save is published, so that a pointer asked for too early would be caught.
    const Subscription asks = CollectableOpenableWeapon::OnReadyToOpenWeapon.Subscribe(
        [&](Object&, PointerTypes type) { pointers.push_back(type); });
    PublishSave();
    EXPECT_TRUE(pointers.empty());
    Data().Tutorial.IsCompleted = true;
    // Changing the flag alone announces nothing; the event is what makes the waiting pickup ask.
    Tutorial::OnFinishTutorial.Raise();
    EXPECT_EQ(pointers, std::vector{PointerTypes::Tool_Weapon});
}

TEST_F(OpenablePickupsTest, APickupComesBackAtItsRestingSizeWhenItsContainerWasAuthoredAtNothing) {
    Data().Day.Number = 3;
    auto& pickup = Instantiate(Template<CollectableOpenableTool>{"ToolPickup", [](Object& object) -> auto& {
        auto& tool = CollectableOpenableTool::Build(object, Config(ToolTypes::Syringe));
        // The scale is zero from the start, so the pickup can't take its resting size from its
        // container and must fall back to 1.
        tool.Container().SetLocalScale(Vec3(0));
        return tool;
}
});
RunFrames();
pickup.Activate();
EXPECT_THAT(pickup.Container().LocalScale(), IsNear(Vec3(1), 1e-5f));
}

} // namespace
} // namespace sequora
