#include "economy/shop/shop_station.h"

#include "economy/shop/shop_ui.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/save/save_system.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float SoundHolderLife = 1;
constexpr float ColliderReturnDelay = 1;

} // namespace

void ShopStation::OnEnable() {
    MiniGame::OnEnable();
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames) { _isAnyStationInUse = true; });
    Listen(MiniGame::OnExitMiniGame, [this](MiniGames) { _isAnyStationInUse = false; });
}

void ShopStation::Start() {
    if (_sign) _sign->SetText(Localize(_signCode));
}

std::string ShopStation::GetCursorText() const { return Localize(Format("Cursor_Shop_{0}", _shopType)); }

bool ShopStation::TryToEnterMiniGame() {
    if (_isAnyStationInUse) return false;
    // The tutorial teaches the tools' counter, and shows no way out of the shop until its lesson is done.
    if (Tutorial::IsUnderWay() && _shopType != ShopTypes::Tools) return false;
    EnterMiniGameSetup();
    return true;
}

void ShopStation::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    OnEnterShop.Raise(_shopType);
}

void ShopStation::ExitShopStation() {
    if (!_isActive) return;
    if (!Tutorial::IsUnderWay()) SaveSystem::Instance()->Save(false, false);
    OnExitShop.Raise(_shopType);
    FinishMiniGame(false, SoundHolderLife);
    Invoke("ActivateInteractionCollider", ColliderReturnDelay, [this] { ActivateInteractionCollider(); });
    _isSmartOfferShowed = false;
}

void CurrencyShopStation::OnEnable() {
    ShopStation::OnEnable();
    Listen(CurrencyShopUI::OnExitCurrencyShopButtonClicked, [this](bool) {
        ExitShopStation();
        OnExitCurrencyShop.Raise();
    });
}

void CurrencyShopStation::EnterMiniGameSetup() {
    ShopStation::EnterMiniGameSetup();
    OnEnterCurrencyShop.Raise();
}

void CurrencyShopStation::ExitShopStation() {
    if (!_isActive) return;
    SaveSystem::Instance()->Save(false, false);
    FinishMiniGame(true, SoundHolderLife);
}

} // namespace sequora
