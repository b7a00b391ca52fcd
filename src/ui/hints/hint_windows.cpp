#include "ui/hints/hint_windows.h"

#include "engine/core/time.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "player/health/player_health_handler.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"
#include "player/tools/tool_handler.h"
#include "player/tools/tools_inventory_ui.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/sequora/sequora_zone.h"

using namespace engine;

namespace sequora {

void UnderAttackTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(NPC::OnStartAttackPlayer, &UnderAttackTutorialWindow::OnStartAttackPlayer);
}

void UnderAttackTutorialWindow::OnStartAttackPlayer(NPC& npc) {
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
    Time::SetScale(1);
}

void HealthPanelTutorial::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(PlayerHealthHandler::OnUpdateHealth, [this](float health) {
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

void EnterCampTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(DecontaminationRoom::OnPlayerEnterCamp, [this] {
        if (!IsPassed()) Initialize();
    });
}

void EnterCampTutorialWindow::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    OnPassEnterCampTutorial.Raise();
}

void HowToExpandCampTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(CampZone::OnFullPackCamp, [this] {
        if (!IsPassed() && SaveSystem::Data().FirstEnterCampTutorial) Initialize();
    });
}

void HowToExpandSequoraTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(SequoraZone::OnFullPackSequora, [this] {
        if (!IsPassed()) Initialize();
    });
}

void ToolTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(ToolHandler::OnActivateToolType, [this](ToolTypes tool) {
        if (IsPassed() || tool != _tool) return;
        // Come again before Got-it, it stops the game once more, and the window stays as it is.
        OpenWhenSeen([this] {
            if (PausesGame()) Time::SetScale(0);
            Initialize();
        });
    });
}

void ToolTutorialWindow::SetTutorialFlagPasssed() {
    TutorialWindow::SetTutorialFlagPasssed();
    if (PausesGame()) Time::SetScale(1);
}

void InventoryTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(ToolHandler::OnActivateToolType, [this](ToolTypes tool) {
        if (!IsPassed() && tool > ToolTypes::UVLamp && tool != ToolTypes::Weapon)
            OpenWhenSeen([this] { Initialize(); });
    });
}

} // namespace sequora
