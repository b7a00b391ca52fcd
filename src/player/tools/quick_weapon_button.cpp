/*
 * Decides when the quick draw button is seen, from two remembered facts: whether an attack is
 * still unanswered and whether a station is in use. An attack shows the button, or waits for the
 * station's exit; drawing the weapon or pressing the button settles it. The press itself only
 * raises an event, and the drawing is left to its listeners.
 */
#include "player/tools/quick_weapon_button.h"

#include "combat/weapon_types.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "player/stations/mini_game.h"
#include "player/tools/tool_handler.h"

using namespace engine;

namespace sequora {

void QuickWeaponButton::OnEnable() {
    Hide();
    Listen(NPC::OnStartAttackPlayer, &QuickWeaponButton::OnStartAttackPlayer);
    Listen(ToolHandler::OnActivateToolType, &QuickWeaponButton::OnActivateToolType);
    Listen(_button->OnClick, &QuickWeaponButton::OnQuickWeaponButton);
    Listen(MiniGame::OnStartMiniGame, &QuickWeaponButton::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &QuickWeaponButton::OnExitMiniGame);
}

void QuickWeaponButton::OnStartAttackPlayer(NPC&) {
    // Without the pistol there is nothing to draw.
    if (_activeToolType == ToolTypes::Weapon || !SaveSystem::Data().Weapons.IsOpen(WeaponTypes::Pistol_Default)) return;
    // Remembered even while a station is in use, so that OnExitMiniGame can show the button late.
    _isPlayerUnderAttack = true;
    if (!_isMiniGameActive) Show();
}

void QuickWeaponButton::OnActivateToolType(ToolTypes type) {
    // Recorded for every tool, because the next attack checks what is in hand.
    _activeToolType = type;
    if (type != ToolTypes::Weapon) return;
    _isPlayerUnderAttack = false;
    Hide();
}

void QuickWeaponButton::OnQuickWeaponButton() {
    // Cleared at the press, or leaving a station later would bring the button back for an old
    // attack.
    _isPlayerUnderAttack = false;
    Hide();
    OnQuickWeaponButtonClick.Raise();
}

void QuickWeaponButton::OnStartMiniGame(MiniGames) {
    _isMiniGameActive = true;
    Hide();
}

void QuickWeaponButton::OnExitMiniGame(MiniGames) {
    _isMiniGameActive = false;
    if (_isPlayerUnderAttack) Show();
}

void QuickWeaponButton::Show() {
    _panelGroup->SetAlpha(1);
    _panelGroup->SetTakesInput(true);
    _isShown = true;
}

void QuickWeaponButton::Hide() {
    _panelGroup->SetAlpha(0);
    // Being transparent is not relied on to stop presses, so input is switched off as well.
    _panelGroup->SetTakesInput(false);
    _isShown = false;
}

} // namespace sequora
