/*
 * Works the tutorial hints from outside: tests raise the game event that a hint waits for, run
 * frames, see whether its window is shown and press its button. The fixture puts eleven windows
 * into one world, so an event can concern more than one, and the order of building matters for
 * which lies on top. Steps are tied together by the time scale, which several hints hold at 0
 * while open, by the flags that acknowledged hints set in the save record, and by the delay before
 * a window's button works.
 */
#include "combat/hittable.h"
#include "combat/weapons/weapon.h"
#include "economy/collectables/openable_pickups.h"
#include "economy/seasons/season_event_handler.h"
#include "economy/seasons/season_panels.h"
#include "economy/seasons/season_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/npc.h"
#include "player/health/player_health_handler.h"
#include "player/player_test.h"
#include "player/stations/mini_game.h"
#include "player/tools/tools_inventory_ui.h"
#include "support/recorder.h"
#include "ui/hints/hint_windows.h"
#include "ui/loading/init_ui_settings.h"
#include "zones/camp/camp_zone.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/lab/lab_vaccine_pickup.h"

namespace sequora {
namespace {

using namespace engine;

/// Something killed, of a kind.
struct Killed final : IHittable {
    // The kind is the one answer that varies. The rest are fixed to those of something already
    // dead.
    explicit Killed(HittableKind kind) : KindOf(kind) {}
    bool IsFatalHit(const Collider&, float) const override { return true; }
    void AddForceToRagdoll(Collider&, Vec3, float) override {}
    void TryToAffectHit(Collider&, Vec3, float) override {}
    void Kill(bool) override {}
    bool IsImmutable() const override { return false; }
    bool IsDead() const override { return true; }
    bool IsHeadShot(const Collider&) const override { return false; }
    HittableKind Kind() const override { return KindOf; }
    HittableKind KindOf;
};

class HintWindows : public PlayerTest {
protected:
    HintWindows() {
        attack = Instantiate(Template<UnderAttackTutorialWindow>{"UnderAttackHint", UnderAttackTutorialWindow::Build});
        chooseWeapon =
            Instantiate(Template<ChooseWeaponTutorialWindow>{"ChooseWeaponHint", ChooseWeaponTutorialWindow::Build});
        shoot = Instantiate(Template<HowToShootTutorialWindow>{"ShootHint", HowToShootTutorialWindow::Build});
        health = Instantiate(Template<HealthPanelTutorial>{"HealthHint", HealthPanelTutorial::Build});
        enterCamp = Instantiate(Template<EnterCampTutorialWindow>{"EnterCampHint", EnterCampTutorialWindow::Build});
        expandCamp = Instantiate(
            Template<HowToExpandCampTutorialWindow>{"ExpandCampHint", HowToExpandCampTutorialWindow::Build});
        baggage = Instantiate(
            Template<BaggageContrabandTutorialWindow>{"BaggageHint", BaggageContrabandTutorialWindow::Build});
        corpse =
            Instantiate(Template<DestroyCorpseTutorialWindow>{"DestroyCorpseHint", DestroyCorpseTutorialWindow::Build});
        // The tool row's first, so that a tool's own lies over it, as in the game.
        inventory = Instantiate(Template<InventoryTutorialWindow>{"InventoryHint", InventoryTutorialWindow::Build});
        thermometer = Instantiate(Template<ToolTutorialWindow>{
            "ThermometerHint", [](Object& object) -> auto& { return ToolTutorialWindow::Build(object, ToolTypes::Thermometer);
    }});
        vaccine = Instantiate(Template<ToolTutorialWindow>{
            "VaccineHint", [](Object& object) -> auto& { return ToolTutorialWindow::Build(object, ToolTypes::Vaccine);
        } // namespace
        } // namespace sequora
);
// Lets the game's fill time pass first, so each test starts with that behind it.
RunFor(InitUISettings::Load().GameFillTime + 0.6f);
}
// A test may end with a hint open and the time scale at 0, so the scale is put back.
~HintWindows() override { Time::SetScale(1); }

NPC& AddNPC(Vec3 position) {
    NPC& npc = Pool::Spawn(Template<NPC>{"NPC", NPC::Build}, {.Position = position});
    npc.Create(NPCMeshListSettingsSO::Load().MeshConfigs.front());
    return npc;
}
// Acknowledges a hint as a finger would. Press and lift get a frame each, and since frames are
// counted, not game time, this works while the game is stopped.
void GotIt(const TutorialWindow& window) {
    Rect::LayOutNow();
    // The button is looked up under the window's own object, because the windows share its name.
    const Vec2 point = Rect::Of(window.Owner().Require("HintGotIt")).ScreenArea().Center();
    Input::Current().PressFinger(0, point);
    RunFrames(1);
    Input::Current().LiftFinger(0);
    RunFrames(1);
}
Vec3 Forward() const { return Eye().Forward(); }

Handle<UnderAttackTutorialWindow> attack;
Handle<ChooseWeaponTutorialWindow> chooseWeapon;
Handle<HowToShootTutorialWindow> shoot;
Handle<HealthPanelTutorial> health;
Handle<EnterCampTutorialWindow> enterCamp;
Handle<HowToExpandCampTutorialWindow> expandCamp;
Handle<BaggageContrabandTutorialWindow> baggage;
Handle<DestroyCorpseTutorialWindow> corpse;
Handle<InventoryTutorialWindow> inventory;
Handle<ToolTutorialWindow> thermometer;
Handle<ToolTutorialWindow> vaccine;
}
;

TEST_F(HintWindows, AnAttackTurnsTheViewStopsTheGameAndLeadsThroughTheWeaponToShooting) {
    // The view starts along z and the attacker stands out along x, so a turn towards it shows in
    // the x of the forward vector.
    NPC& npc = AddNPC({4, 0, 0});
    NPC::OnStartAttackPlayer.Raise(npc);
    // Ends 0.05 seconds before the hint may open. The next run ends 0.1 seconds after the delay
    // and the turn together.
    RunFor(UnderAttackTutorialWindow::OpenDelay - 0.05f);
    EXPECT_FALSE(attack->IsShown());
    RunFor(UnderAttackTutorialWindow::TurnTime + 0.15f);
    ASSERT_TRUE(attack->IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    // Above 0.8 means less than about 37 degrees away from the x axis.
    EXPECT_GT(Forward().x, 0.8f) << "the view has turned to the attacker";

    // Made before the first press, since a recorder keeps only what is raised during its life.
    const Recorder<ToolTypes> tools(ToolsInventoryUI::OnClickInventoryButton);
    GotIt(*attack);
    EXPECT_TRUE(Data().UnderAttackTutorialCompleted);
    ASSERT_TRUE(chooseWeapon->IsShown());
    EXPECT_EQ(Time::Scale(), 0) << "the game stays stopped through the three";
    // This press does two things: it raises the inventory's click event for the weapon, once, and
    // opens the hint on shooting.
    GotIt(*chooseWeapon);
    EXPECT_EQ(tools.Calls, (std::vector{std::tuple(ToolTypes::Weapon)}));
    ASSERT_TRUE(shoot->IsShown());
    GotIt(*shoot);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Data().ChooseWeaponTutorialCompleted && Data().ShootTutorialCompleted);

    // The same attacker again: with the flags set, the game must not stop a second time.
    NPC::OnStartAttackPlayer.Raise(npc);
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1) << "once acknowledged, never again";
}

TEST_F(HintWindows, AnAttackerGoneBeforeTheHintLeavesTheViewWhereItIs) {
    NPC& npc = AddNPC({4, 0, 0});
    NPC::OnStartAttackPlayer.Raise(npc);
    RunFor(0.3f);
    // The attacker goes back to the pool while the hint is still waiting to open.
    Pool::Release(npc.Owner());
    RunFor(UnderAttackTutorialWindow::OpenDelay + UnderAttackTutorialWindow::TurnTime);
    EXPECT_TRUE(attack->IsShown());
    // The hint opens all the same, and only the turn is left out: the view still points along z.
    EXPECT_GT(Forward().z, 0.99f);
}

TEST_F(HintWindows, TheFirstThermometerPickedUpStopsTheGameOverTheToolRowsHintWhichWaitsForTimeToRunAgain) {
    const auto canGetIt = [](const TutorialWindow& window) {
        return window.Owner().Require("HintGotIt").Get<Button>()->IsInteractable();
    };
    CollectableOpenableTool::OnOpenTool.Raise(ToolTypes::Scanner);
    EXPECT_FALSE(inventory->IsShown()) << "the scanner is the tool every player starts with";
    CollectableOpenableTool::OnOpenTool.Raise(ToolTypes::Thermometer);
    RunFrames(2);
    EXPECT_TRUE(thermometer->IsShown());
    EXPECT_TRUE(inventory->IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    // 72 frames are 1.2 seconds of real time, but the game is stopped, so none of it counts
    // towards the button's wait.
    RunFrames(72);
    EXPECT_FALSE(canGetIt(*inventory)) << "its second counts game time";
    GotIt(*thermometer);
    EXPECT_TRUE(Data().ThermometerTutorialCompleted);
    EXPECT_EQ(Time::Scale(), 1);
    // With time running again, 0.9 seconds are too short for the one second wait, and 0.2 more
    // take it to 1.1.
    RunFor(0.9f);
    EXPECT_FALSE(canGetIt(*inventory));
    RunFor(0.2f);
    EXPECT_TRUE(canGetIt(*inventory));
    GotIt(*inventory);
    EXPECT_TRUE(Data().InventoryTutorialCompleted);
    EXPECT_TRUE(inventory->Owner().IsActiveSelf()) << "the tool row's hint stays in the scene";

    // The laboratory's batch is how vaccines come.
    EXPECT_FALSE(vaccine->IsShown());
    // No tool event is raised for the vaccine: the pickup's own event has to open its hint.
    LabVaccinePickup::OnCollectVaccine.Raise();
    RunFrames(2);
    EXPECT_TRUE(vaccine->IsShown());
}

TEST_F(HintWindows, AToolsHintWaitsForAHuntsTallyToFadeRatherThanCoverIt) {
    Instantiate(Template<SeasonCounterPanel>{
        "SeasonCounterPanel", [](Object& object) -> auto& {
            return SeasonCounterPanel::Build(object, SeasonTypes::Christmas);
}
});
RunFrames(1);
EXPECT_EQ(SeasonCounterPanel::SecondsLeftShown(), 0);
// The last bauble breaks, and its prize brings a tool new to the player.
ChristmasEventHandler::OnUpdateCounter.Raise(10, 10);
// Raised in the same frame as the last count, so the hint and the tally compete for the screen.
CollectableOpenableTool::OnOpenTool.Raise(ToolTypes::Thermometer);
RunFrames(2);
EXPECT_FALSE(thermometer->IsShown());
// The game runs on while the hint waits. It must stop only when the window is really shown.
EXPECT_EQ(Time::Scale(), 1);
// Ends two frames after the tally's hide time. The hint is still held back then, and comes once
// the fade is over, within the next 0.3 seconds.
RunFor(SeasonSettings::Load().CounterHideDuration);
EXPECT_FALSE(thermometer->IsShown()) << "the tally is still fading";
RunFor(0.3f);
EXPECT_TRUE(thermometer->IsShown());
EXPECT_EQ(SeasonCounterPanel::SecondsLeftShown(), 0);
}

TEST_F(HintWindows, TheHealthHintOpensOnHealthBelowFullOnly) {
    // Health comes as a share with 1 as full, so 0.99 is the least of losses and already opens the
    // hint.
    PlayerHealthHandler::OnUpdateHealth.Raise(1);
    EXPECT_FALSE(health->IsShown());
    PlayerHealthHandler::OnUpdateHealth.Raise(0.99f);
    EXPECT_TRUE(health->IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    GotIt(*health);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Data().HealthPanelTutorialCompleted);
    // This window switches its object off once acknowledged, unlike the tool row's hint.
    EXPECT_FALSE(health->Owner().IsActiveSelf());
}

TEST_F(HintWindows, TheFullCampHintWaitsForTheCampsFirstHint) {
    // Raised before the camp's first hint was acknowledged, this must open nothing, so the test
    // raises it again later.
    CampZone::OnFullPackCamp.Raise();
    RunFor(0.3f);
    EXPECT_FALSE(expandCamp->IsShown());
    CampZone::OnFirstCampTutorial.Raise({});
    // The button does not work until GotItDelay has passed, so an earlier press would be lost.
    RunFor(TutorialWindow::GotItDelay + 0.1f);
    GotIt(*enterCamp);
    EXPECT_TRUE(Data().FirstEnterCampTutorial);
    CampZone::OnFullPackCamp.Raise();
    // No frame is run after the event: the window opens within the raise.
    EXPECT_TRUE(expandCamp->IsShown());
}

TEST_F(HintWindows, TheFirstBagWaitsForTheShopToCloseThenPointsAtTheBag) {
    Object& table = Object::Create("Bag");
    table.SetPosition({0, 1, 2});
    NPCBaggageInteractable& bag = table.Add<NPCBaggageInteractable>();
    std::vector<Object*> pointed;
    // Declared after the list it fills, so the subscription ends first and can never write to a
    // list that is gone.
    const Subscription pointing =
        BaggageContrabandTutorialWindow::OnFirstBaggage.Subscribe([&](Object& at) { pointed.push_back(&at); });
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    NPCBaggageInteractable::OnPlaceBaggage.Raise(bag);
    RunFor(2.5f);
    EXPECT_FALSE(baggage->IsShown()) << "not over a shop's panel";
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    // The hint tries again at intervals, so one RetryTime after the shop closes is enough for it
    // to open.
    RunFor(BaggageContrabandTutorialWindow::RetryTime + 0.1f);
    EXPECT_TRUE(baggage->IsShown());
    // Exactly one entry: the pointing waited with the hint and did not happen over the shop.
    EXPECT_EQ(pointed, std::vector{&table});
}

TEST_F(HintWindows, OnlyAnNPCKilledFromThePitsOpeningDayOpensTheCorpseHint) {
    // Taken from the settings, so the test follows the opening day if that changes.
    const int opening = DestroyNPCZoneSettingsSO::Load().DayToOpenDestroyNPC;
    Killed npc(HittableKind::NPC);
    Killed zombie(HittableKind::HordeZombie);
    Data().Day.Number = opening - 1;
    // The same victim is used again on the opening day, which shows that a kill the day before
    // does not use up the hint.
    Weapon::OnKillHittable.Raise(npc);
    EXPECT_FALSE(corpse->IsShown());
    Data().Day.Number = opening;
    Weapon::OnKillHittable.Raise(zombie);
    EXPECT_FALSE(corpse->IsShown()) << "the horde leaves no corpses to carry";
    Weapon::OnKillHittable.Raise(npc);
    EXPECT_TRUE(corpse->IsShown());
}

} // namespace
} // namespace sequora
