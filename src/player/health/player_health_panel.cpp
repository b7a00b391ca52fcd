/*
 * Shows the health bar below full health and hides it during mini-games, using the group's alpha.
 * The armour icon is switched separately, by a purchase or a loaded save.
 */
#include "player/health/player_health_panel.h"

#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "player/health/player_health_handler.h"
#include "player/stations/mini_game.h"

using namespace engine;

namespace sequora {

void PlayerHealthPanel::OnEnable() {
    Listen(PlayerHealthHandler::OnUpdateHealth, &PlayerHealthPanel::OnUpdateHealth);
    Listen(MiniGame::OnStartMiniGame, &PlayerHealthPanel::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &PlayerHealthPanel::OnExitMiniGame);
    Listen(IAP::OnBuyArmor, [this] { _armorEffect->SetActive(true); });
    Listen(SaveSystem::OnLoadSave,
           [this](SaveData& data) { _armorEffect->SetActive(data.IAP.IsSpecialOfferBuyed(SpecialOfferType::Armor)); });
}

void PlayerHealthPanel::Start() { _panelGroup->SetAlpha(0); }

// The value is stored before the early return, because OnExitMiniGame replays it to bring the bar
// back or keep it hidden. At 0.4 the bar is opaque and 40 percent full.
void PlayerHealthPanel::OnUpdateHealth(float health) {
    _lastHealthValue = health;
    if (health >= 1) return _panelGroup->SetAlpha(0);
    _panelGroup->SetAlpha(1);
    _filler->SetFill(health);
}

void PlayerHealthPanel::OnStartMiniGame(MiniGames) { _panelGroup->SetAlpha(0); }

} // namespace sequora
