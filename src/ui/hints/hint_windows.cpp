/*
 * Decides when each hint opens and what passing it sets off. A window listens in OnEnable to game
 * events, checks that it has not been passed and calls Initialize, at once or through OpenWhenSeen
 * or a delay. Three hints form a chain through events: under attack, choose a weapon, how to
 * shoot. The first stops the game's clock and the last starts it again, so the step between must
 * leave the time scale alone. The overrides here call the base TutorialWindow before their own
 * work.
 */
#include "ui/hints/hint_windows.h"

#include "combat/hittable.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "economy/collectables/openable_pickups.h"
#include "engine/core/time.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/npc.h"
#include "player/health/player_health_handler.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"
#include "player/stations/mini_game.h"
#include "player/tools/tool_handler.h"
#include "player/tools/tools_inventory_ui.h"
#include "zones/camp/camp_zone.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/lab/lab_vaccine_pickup.h"
#include "zones/lab/laboratory.h"
#include "zones/sequora/sequora_zone.h"

using namespace engine;

namespace sequora {

void UnderAttackTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(NPC::OnStartAttackPlayer, &UnderAttackTutorialWindow::OnStartAttackPlayer);
}

void UnderAttackTutorialWindow::OnStartAttackPlayer(NPC& npc) {
    // One attack is enough: while the delay runs or once the window is set up, further attackers
    // start nothing.
    if (IsPassed() || _isWaiting || _isInitialized) return;
    _isWaiting = true;
    StartRoutine(VLQLibrary::DelayedCall([this, attacker = Handle<NPC>(npc)] { OpenTowards(attacker); }, OpenDelay));
}

void UnderAttackTutorialWindow::OpenTowards(Handle<NPC> attacker) {
    // The attacker may have died or gone back to the pool meanwhile; then the hint opens where the view is.
    const auto player = PlayerManager::Instance();
    if (attacker.IsSameLife() && player) {
        Object* neck = attacker->Owner().Find("neck03");
        player->Controller().LookAt(neck ? *neck : attacker->Owner(), TurnTime);
    }
    // The clock stops after TurnTime, so the view has time to turn first; with no attacker to
    // face, the wait is the same.
    StartRoutine(VLQLibrary::DelayedCall(
        [this] {
            Time::SetScale(0);
            Initialize();
        },
        TurnTime));
}

void UnderAttackTutorialWindow::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    // The game stays stopped for the two hints that follow.
    OnPassUnderAttackTutorial.Raise();
}

void ChooseWeaponTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(UnderAttackTutorialWindow::OnPassUnderAttackTutorial, [this] {
        if (!IsPassed()) Initialize();
    });
}

void ChooseWeaponTutorialWindow::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    // Stands in for a press on the weapon's inventory button, and comes before the event that
    // opens the shooting hint.
    ToolsInventoryUI::OnClickInventoryButton.Raise(ToolTypes::Weapon);
    OnCompleteChooseWeaponTutorial.Raise();
}

void HowToShootTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(ChooseWeaponTutorialWindow::OnCompleteChooseWeaponTutorial, [this] {
        if (!IsPassed()) Initialize();
    });
}

void HowToShootTutorialWindow::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    // Ends the stop that began in UnderAttackTutorialWindow::OpenTowards.
    Time::SetScale(1);
}

void HealthPanelTutorial::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(PlayerHealthHandler::OnUpdateHealth, [this](float health) {
        // A report of exactly 1 opens nothing; one of another value, say 0.9, does.
        if (IsPassed() || health == 1) return;
        OpenWhenSeen([this] {
            Time::SetScale(0);
            Initialize();
        });
    });
}

void HealthPanelTutorial::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    Time::SetScale(1);
}

namespace {

void TurnViewTo(Object& target, float seconds) {
    // Without a player there is no view to turn, and the hint opens all the same.
    if (const auto player = PlayerManager::Instance()) player->Controller().LookAt(target, seconds);
}

} // namespace

void EnterCampTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(CampZone::OnFirstCampTutorial, [this](Vec3) {
        if (!IsPassed()) Initialize();
    });
}

void CampHowToBuyTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    const auto open = [this](Vec3) {
        if (!IsPassed()) Initialize();
    };
    // One class serves four supplies, and each instance hears just its own event, so _supply has
    // to be set before the window is enabled.
    switch (_supply) {
    case Supplies::Food: Listen(CampZone::OnCampFoodTutorial, open); break;
    case Supplies::Aid: Listen(CampZone::OnCampAidTutorial, open); break;
    case Supplies::Water: Listen(CampZone::OnCampWaterTutorial, open); break;
    case Supplies::Energy: Listen(CampZone::OnCampEnergyTutorial, open); break;
    }
}

void BaggageContrabandTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames kind) { _isShopOpen = kind == MiniGames::Buy; });
    Listen(MiniGame::OnExitMiniGame, [this](MiniGames) { _isShopOpen = false; });
    Listen(NPCBaggageInteractable::OnPlaceBaggage,
           [this](NPCBaggageInteractable& bag) { OnPlaceBaggage(bag.Owner()); });
}

void BaggageContrabandTutorialWindow::OnPlaceBaggage(Handle<Object> bag) {
    // Checked again on each retry, as the hint may have been passed or the bag may be gone by
    // then.
    if (IsPassed() || !bag) return;
    if (_isShopOpen) {
        // Tries again after each RetryTime until the shop closes, so the hint is put off and not
        // lost.
        StartRoutine(VLQLibrary::DelayedCall([this, bag] { OnPlaceBaggage(bag); }, RetryTime));
        return;
    }
    _bag = bag;
    Initialize();
    OnFirstBaggage.Raise(*_bag);
    TurnViewTo(*_bag, TurnTime);
}

void BaggageSymptomTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(BaggageCollectable::OnPlaceSymptomItem, [this](BaggageCollectable& item) {
        if (IsPassed()) return;
        Initialize();
        TurnViewTo(item.Owner(), BaggageContrabandTutorialWindow::TurnTime);
    });
}

void DestroyCorpseTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    const auto onKill = [this](IHittable& killed) {
        if (IsPassed() || killed.Kind() != HittableKind::NPC) return;
        // A kill before that day opens nothing and uses nothing up: with an opening day of 3,
        // kills on days 0 to 2 are passed over and one on day 3 counts.
        if (SaveSystem::Data().Day.Number >= DestroyNPCZoneSettingsSO::Load().DayToOpenDestroyNPC) Initialize();
    };
    Listen(Weapon::OnKillHittable, onKill);
    Listen(Projectile::OnKillHittable, onKill);
}

void EnterCampTutorialWindow::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    OnPassEnterCampTutorial.Raise();
}

void HowToExpandCampTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(CampZone::OnFullPackCamp, [this] {
        // The save must already have FirstEnterCampTutorial set; until then a full camp is passed
        // over, and the hint needs the event to come again.
        if (!IsPassed() && SaveSystem::Data().FirstEnterCampTutorial) Initialize();
    });
}

void HowToExpandSequoraTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(SequoraZone::OnFullPackSequora, [this] {
        if (!IsPassed()) Initialize();
    });
}

void LabTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(Laboratory::OnFirstLabTutorial, [this](Object&) {
        if (!IsPassed()) Initialize();
    });
}

void ToolTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    // Picked up, or first taken in hand however it came: a tool bought or granted is never picked up.
    const auto onTool = [this](ToolTypes tool) {
        if (IsPassed() || tool != _tool) return;
        // Come again before Got-it, it stops the game once more, and the window stays as it is.
        OpenWhenSeen([this] {
            if (PausesGame()) Time::SetScale(0);
            Initialize();
        });
    };
    Listen(CollectableOpenableTool::OnOpenTool, onTool);
    Listen(ToolHandler::OnActivateToolType, onTool);
    // Only the vaccine's window also listens for the lab's pickup, whose event carries no tool, so
    // the handler is given one.
    if (_tool == ToolTypes::Vaccine)
        Listen(LabVaccinePickup::OnCollectVaccine, [onTool] { onTool(ToolTypes::Vaccine); });
}

void ToolTutorialWindow::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    // The same PausesGame test as on opening, so a window that did not stop the clock does not
    // restart one stopped by something else.
    if (PausesGame()) Time::SetScale(1);
}

void InventoryTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    // Copied by value into the handlers below, which run after this method has returned; a
    // reference to it would dangle.
    const auto open = [this] {
        if (!IsPassed()) OpenWhenSeen([this] { Initialize(); });
    };
    const auto onTool = [open](ToolTypes tool) {
        // Compares by the enumeration's order, so moving or inserting a tool in ToolTypes changes
        // which ones open the hint: UVLamp and those before it do not, nor does Weapon.
        if (tool > ToolTypes::UVLamp && tool != ToolTypes::Weapon) open();
    };
    Listen(CollectableOpenableTool::OnOpenTool, onTool);
    Listen(ToolHandler::OnActivateToolType, onTool);
    Listen(CollectableOpenableWeapon::OnOpenWeapon, [open](WeaponTypes) { open(); });
}

} // namespace sequora
