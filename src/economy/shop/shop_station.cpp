#include "economy/shop/shop_station.h"

#include "economy/shop/shop.h"
#include "economy/shop/shop_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "monetization/ads_system.h"
#include "monetization/offers/offer_windows.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float SoundHolderLife = 1;
constexpr float ColliderReturnDelay = 1;
/// Real seconds after leaving before the interstitial is asked for, so that an offer shown on leaving comes first.
constexpr float InterstitialCheckDelay = 0.4f;
constexpr float InterstitialDelay = 0.2f;

} // namespace

void ShopStation::OnEnable() {
    MiniGame::OnEnable();
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames) { _isAnyStationInUse = true; });
    Listen(MiniGame::OnExitMiniGame, [this](MiniGames) { _isAnyStationInUse = false; });
    Listen(SmartOffersUI::OnShowSmartOffer, [this](SmartOfferType) { OnShowSmartOffer(); });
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
    StartRoutine([](ShopStation& station) -> Routine {
        co_await RealSeconds(InterstitialCheckDelay);
        // An offer shown on leaving takes the place of this exit's interstitial.
        if (station._isSmartOfferShowed)
            station._isSmartOfferShowed = false;
        else if (const auto ads = AdsSystem::Instance())
            ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitShop, InterstitialDelay);
    }(*this));
}

void ShopSoundSystem::OnEnable() {
    Listen(Shop::OnUpgrade, [this](const GoodData&, CurrencyData) { OnUpgrade(); });
}

void ShopSoundSystem::OnUpgrade() {
    if ((Settings::Instance() && !Settings::Instance()->Sound()) || _upgradeSounds.empty()) return;
    // The draw stops short of the last take, as it always has; a single take is played every time.
    const int count = static_cast<int>(_upgradeSounds.size());
    const AudioClip& clip = _upgradeSounds[count > 1 ? Random().Range(0, count - 1) : 0];
    _source->Stop();
    _source->SetVolume(1);
    _source->SetClip(clip);
    _source->Play();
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
