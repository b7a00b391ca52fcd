#include "economy/shop/shop_button.h"

#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "platform/remote_config.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view RemoteKey = "AppleReview";
/// Seconds between tries while the remote configuration is not ready, and between looks while the button waits.
constexpr float ConfigRetry = 10;
constexpr float StateRetry = 2;

/// The remote value, read once it is ready; until then it is tried again every ten seconds.
template <class Owner> void ReadConfig(Owner& owner, int& value, void (Owner::*again)()) {
    const std::optional<int> read = platform::ReadRemoteInteger(RemoteKey, value);
    value = read.value_or(0);
    if (!read) owner.StartRoutine(VLQLibrary::DelayedCall([&owner, again] { (owner.*again)(); }, ConfigRetry));
}

/// The training is over only once the save says so: until the save is read, the tutorial has not yet said whether
/// it runs, and a button shown then would stay over its lessons.
bool IsAllowed(int remoteValue) {
    return SaveSystem::Data().Tutorial.IsCompleted && !Tutorial::IsUnderWay() && remoteValue != 0;
}

} // namespace

// The shop button

void ShopButton::Awake() {
    _button->SetInteractable(false);
    _image->SetEnabled(false);
}

void ShopButton::Start() {
    UpdateShopConfig();
    UpdateButtonState();
}

void ShopButton::OnEnable() { Listen(_button->OnClick, &ShopButton::OpenShopRemotely); }

void ShopButton::OpenShopRemotely() {
    if (IsShown()) _shopStation->TryToEnterMiniGame();
}

bool ShopButton::IsShown() const { return _button->IsInteractable(); }

void ShopButton::UpdateShopConfig() { ReadConfig(*this, _remoteConfigValue, &ShopButton::UpdateShopConfig); }

void ShopButton::UpdateButtonState() {
    const bool isShown = IsAllowed(_remoteConfigValue);
    _button->SetInteractable(isShown);
    _image->SetEnabled(isShown);
    // Once shown, it stays.
    if (!isShown) StartRoutine(VLQLibrary::DelayedCall([this] { UpdateButtonState(); }, StateRetry));
}

// The offer buttons

void ShopOfferButtons::Awake() { _container->SetActive(false); }

void ShopOfferButtons::Start() {
    UpdateShopConfig();
    UpdateButtonState();
}

void ShopOfferButtons::OnEnable() {
    Listen(_removeAdsButton->OnClick, [] { OnRemoveAdsButton.Raise(); });
    Listen(_extraCashButton->OnClick, [this] {
        if (!_overlay->IsShown()) _overlay->Show(ResourceTypes::SoftCurrency);
    });
}

bool ShopOfferButtons::IsShown() const { return _container->IsActive(); }

void ShopOfferButtons::UpdateShopConfig() {
    ReadConfig(*this, _remoteConfigValue, &ShopOfferButtons::UpdateShopConfig);
}

void ShopOfferButtons::UpdateButtonState() {
    const bool isShown = IsAllowed(_remoteConfigValue);
    _container->SetActive(isShown);
    if (!isShown) StartRoutine(VLQLibrary::DelayedCall([this] { UpdateButtonState(); }, StateRetry));
}

} // namespace sequora
