#include "economy/shop/shop_button.h"

#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "platform/remote_config.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view RemoteKey = "AppleReview";
/// Seconds between tries while the remote configuration is not ready, and between looks while the button waits.
constexpr float ConfigRetry = 10;
constexpr float StateRetry = 2;

} // namespace

void RemotelyShownButtons::Start() {
    UpdateShopConfig();
    UpdateButtonState();
}

void RemotelyShownButtons::StandBackAtStations() {
    const auto standBack = [this](bool isAtStation) {
        _group->SetAlpha(isAtStation ? 0 : 1);
        _group->SetTakesInput(!isAtStation);
    };
    Listen(MiniGame::OnStartMiniGame, [standBack](MiniGames) { standBack(true); });
    Listen(MiniGame::OnExitMiniGame, [standBack](MiniGames) { standBack(false); });
}

void RemotelyShownButtons::UpdateShopConfig() {
    const std::optional<int> read = platform::ReadRemoteInteger(RemoteKey, _remoteConfigValue);
    _remoteConfigValue = read.value_or(0);
    if (!read) StartRoutine(VLQLibrary::DelayedCall([this] { UpdateShopConfig(); }, ConfigRetry));
}

void RemotelyShownButtons::UpdateButtonState() {
    // The training is over only once the save says so: until the save is read, the tutorial has not yet said
    // whether it runs, and a button shown then would stay over its lessons.
    const bool isShown = SaveSystem::Data().Tutorial.IsCompleted && !Tutorial::IsUnderWay() && _remoteConfigValue != 0;
    SetShown(isShown);
    // Once shown, they stay.
    if (!isShown) StartRoutine(VLQLibrary::DelayedCall([this] { UpdateButtonState(); }, StateRetry));
}

// The shop button

void ShopButton::Awake() { SetShown(false); }

void ShopButton::OnEnable() {
    Listen(_button->OnClick, &ShopButton::OpenShopRemotely);
    StandBackAtStations();
}

void ShopButton::OpenShopRemotely() {
    if (IsShown()) _shopStation->TryToEnterMiniGame();
}

bool ShopButton::IsShown() const { return _button->IsInteractable(); }

void ShopButton::SetShown(bool isShown) {
    _button->SetInteractable(isShown);
    _image->SetEnabled(isShown);
    // Its round face too: an empty disc would stand under the training's lessons.
    _button->Owner().SetActive(isShown);
}

// The offer buttons

void ShopOfferButtons::Awake() { _container->SetActive(false); }

void ShopOfferButtons::OnEnable() {
    StandBackAtStations();
    Listen(_removeAdsButton->OnClick, [] { OnRemoveAdsButton.Raise(); });
    Listen(_extraCashButton->OnClick, [this] {
        if (!_overlay->IsShown()) _overlay->Show(ResourceTypes::SoftCurrency);
    });
}

bool ShopOfferButtons::IsShown() const { return _container->IsActive(); }

void ShopOfferButtons::SetShown(bool isShown) { _container->SetActive(isShown); }

} // namespace sequora
