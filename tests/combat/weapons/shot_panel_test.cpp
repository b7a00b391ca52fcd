/*
 * Raises the events that the shot panel listens to and checks when its buttons show, lock and let
 * go. No finger or joystick takes part: presses are direct calls, and the state is read from the
 * button group's alpha and interactability. Showing depends on a weapon in hand and on nothing
 * hiding it, while the lock runs from a press to the reload, so the tests change one while the
 * other stands.
 */
#include "combat/weapons/shot_ui_panel.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_handler.h"
#include "engine/canvas/group.h"
#include "engine/scene/template.h"
#include "monetization/ads_system.h"
#include "npc/npc.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/stations/mini_game.h"
#include "player/tools/tool_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using namespace engine;

class ShotPanelTest : public SaveTest {
protected:
    ShotPanelTest() {
        // No look joystick is passed, as nothing here drags.
        _panel = Instantiate(Template<ShotUIPanel>{
            "ShotPanel", [](Object& object) -> ShotUIPanel& { return ShotUIPanel::Build(object, nullptr); }});
        RunFrames();
    }
    const Group& Buttons() const { return *_panel->Owner().Require("ShotButtons").Get<Group>(); }
    void TakeWeapon(WeaponTypes type) {
        ToolHandler::OnActivateToolType.Raise(ToolTypes::Weapon);
        WeaponsHandler::OnUpdateActiveWeapon.Raise(WeaponsListSO::Load().Get(type));
    }

    Handle<ShotUIPanel> _panel;
};

TEST_F(ShotPanelTest, APressLocksThePanelUntilTheReloadButAHeldWeaponNeverLocksIt) {
    // Hidden until a weapon is taken.
    EXPECT_EQ(Buttons().Alpha(), 0);
    EXPECT_FALSE(Buttons().IsInteractable());
    // A reload with no weapon in hand leaves it hidden.
    Weapon::OnReloadWeapon.Raise();
    EXPECT_EQ(Buttons().Alpha(), 0);

    TakeWeapon(WeaponTypes::Pistol_Default);
    Recorder<> presses(ShotUIPanel::OnPressShotButtonEvent);
    _panel->OnPressShotButton(0);
    EXPECT_EQ(presses.Count(), 1);
    EXPECT_TRUE(_panel->IsLocked());
    // Half faded shows the lock: 0 is hidden and 1 is ready.
    EXPECT_EQ(Buttons().Alpha(), 0.5f);
    Weapon::OnReloadWeapon.Raise();
    EXPECT_FALSE(_panel->IsLocked());

    TakeWeapon(WeaponTypes::Rifle_M4);
    _panel->OnPressShotButton(0);
    // The count stays at 1 from the pistol: the same call with a held weapon raises no press and
    // sets no lock.
    EXPECT_EQ(presses.Count(), 1);
    EXPECT_FALSE(_panel->IsLocked());
}

TEST_F(ShotPanelTest, AStationOrACarriedBodyHidesItAndAnAdStopsAHeldWeapon) {
    TakeWeapon(WeaponTypes::Rifle_AK47);
    // Only whom the events name: a body that never wakes.
    Object& body = Object::Create("Body");
    body.SetActive(false);
    NPC& npc = body.Add<NPC>();
    // Two reasons to hide overlap here. Leaving the station ends one, and the buttons must wait
    // for the other.
    RagdollGrabber::OnSuccessfulGrabRagdoll.Raise(npc);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    // Still carrying: still hidden.
    EXPECT_EQ(Buttons().Alpha(), 0);
    RagdollGrabber::OnSuccessfulUngrabRagdoll.Raise(npc);
    EXPECT_EQ(Buttons().Alpha(), 1);
    EXPECT_TRUE(Buttons().IsInteractable());

    Recorder<> releases(ShotUIPanel::OnReleaseShotButtonEvent);
    AdsSystem::OnShowRewarded.Raise(RewardedPlacementTypes::WeaponRent);
    // The ad ends the fire by raising the release itself, though no finger was lifted.
    EXPECT_EQ(releases.Count(), 1);

    // Put away during a cooldown and taken again: shown and unlocked.
    TakeWeapon(WeaponTypes::Pistol_Default);
    _panel->OnPressShotButton(0);
    // The pistol is still locked when it is put away, and no reload is raised, so it is taking it
    // again that must clear the lock.
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Thermometer);
    EXPECT_EQ(Buttons().Alpha(), 0);
    TakeWeapon(WeaponTypes::Pistol_Default);
    EXPECT_FALSE(_panel->IsLocked());
}

} // namespace
} // namespace sequora
