#include "ui/counters/resource_panel.h"

#include "economy/shop/currency_shop_events.h"
#include "economy/shop/shop_ui.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "foundation/global_constants.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/values.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/offers/offer_windows.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial.h"

#include <cmath>

using namespace engine;

namespace sequora {
namespace {

/// How long after a change its count has surely ended and the number is set once more, in seconds.
constexpr float SettleTime = 0.4f;

void PlayClickFeedback() {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Click);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

bool IsShopStation(MiniGames kind) { return kind == MiniGames::Buy || kind == MiniGames::EnergyGenerator; }

} // namespace

std::string ResourcePanel::FormatAmount(ResourceTypes type, float value) {
    const auto whole = static_cast<long long>(std::lround(value));
    return type == ResourceTypes::SoftCurrency ? Format("{0} $", whole) : Format("{0}", whole);
}

const std::string& ResourcePanel::ShownText() const { return _amountText->GetText(); }

void ResourcePanel::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &ResourcePanel::OnLoadingScene);
    Listen(PlayerResourceData::OnChangeResource, &ResourcePanel::OnResourceChanged);
    Listen(_extraMoneyButton->OnClick, [this] { OnExtraButtonClicked(); });
}

void ResourcePanel::Start() {
    StartRoutine(VLQLibrary::DelayedCall([this] { UpdateExtraMoneyButtonState(); }, UpdateButtonCooldown));
}

void ResourcePanel::OnLoadingScene(SaveData& data) {
    // A wallet from an older game may lack the currency.
    const int amount = data.Resources.Resources.try_emplace(_type, 0).first->second;
    _reportedValue = static_cast<float>(amount);
    // The first count after a load starts from what is shown, not from nothing.
    _lastValue = _reportedValue;
    ShowAmount(_reportedValue);
}

void ResourcePanel::OnResourceChanged(ResourceTypes kind, float value) {
    // Against the last amount reported rather than the one the count settled on, so that a change straight back
    // (an earning and an equal cost at once) still brings the number home.
    if (kind != _type || value == _reportedValue) return;
    UpdateValue(value);
}

void ResourcePanel::UpdateValue(float value) {
    _reportedValue = value;
    Object& number = _amountText->Owner();
    tween::Complete(number);
    tween::PunchScale(number, {.Strength = Vec3(0.1f), .Duration = AnimationTime, .Vibrato = 0, .Elasticity = 1});
    StartRoutine(VLQLibrary::Float(_lastValue, value, AnimationTime, [this](float shown) { ShowAmount(shown); }));
    StartRoutine(VLQLibrary::DelayedCall(
        [this, value] {
            ShowAmount(value);
            _lastValue = value;
        },
        SettleTime));
}

void ResourcePanel::ShowAmount(float value) {
    _amountText->SetText(FormatAmount(_type, value));
    _amountText->SetColor(value < 0 ? _negativeColor : _positiveColor);
}

void ResourcePanel::UpdateExtraMoneyButtonState() {
    _extraMoneyButton->Owner().SetActive(IsExtraButtonAllowed());
    StartRoutine(VLQLibrary::DelayedCall([this] { UpdateExtraMoneyButtonState(); }, UpdateButtonCooldown));
}

void ResourcePanel::Show() {
    tween::Kill(*_panelGroup);
    _panelGroup->SetTakesInput(true);
    tween::Fade(*_panelGroup, 1, GlobalConstants::AnimationDuration02);
}

void ResourcePanel::Hide() {
    tween::Kill(*_panelGroup);
    tween::Fade(*_panelGroup, 0, GlobalConstants::AnimationDuration02).OnComplete(*this, [this] {
        _panelGroup->SetTakesInput(false);
    });
}

void MoneyResourcePanel::OnEnable() {
    ResourcePanel::OnEnable();
    Listen(Tutorial::OnStartTutorial, [this](const TutorialStateSetting&) { _isTutorial = true; });
    Listen(Tutorial::OnFinishTutorial, [this] { _isTutorial = false; });
    Listen(SpecialOffersUI::OnShowSpecialOffer, [this](SpecialOfferType) { _isOfferShown = true; });
}

void MoneyResourcePanel::OnExtraButtonClicked() {
    PlayClickFeedback();
    // The offers answer first, with their money offer or, in a shop, the overlay; when they have nothing to show,
    // the plus still leads somewhere: to the overlay's money tab. Never both windows at once.
    _isOfferShown = false;
    OnExtraMoneyButtonClicked.Raise();
    if (!_isOfferShown && _currencyShop && !_currencyShop->IsShown()) _currencyShop->Show(ResourceTypes::SoftCurrency);
}

void HardCurrencyResourcePanel::OnEnable() {
    ResourcePanel::OnEnable();
    Listen(MiniGame::OnStartMiniGame, &HardCurrencyResourcePanel::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &HardCurrencyResourcePanel::OnExitMiniGame);
    Listen(CurrencyShopEvents::OnOpenCurrencyShop, [this] { Show(); });
    Listen(CurrencyShopEvents::OnExitCurrencyShop, [this] {
        if (!_isShopOpen) Hide();
    });
}

void HardCurrencyResourcePanel::Start() {
    ResourcePanel::Start();
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
}

void HardCurrencyResourcePanel::OnResourceChanged(ResourceTypes kind, float value) {
    if (kind != _type) return;
    Show();
    UpdateValue(value);
    if (_isShopOpen) return;
    // A later change does not put off the hide of an earlier one.
    _hideTween = tween::DelayedCall(*this, _showTime, [this] {
                     if (!_isShopOpen) Hide();
                 }).OnRealTime();
}

bool HardCurrencyResourcePanel::IsExtraButtonAllowed() const { return !Tutorial::IsUnderWay(); }

void HardCurrencyResourcePanel::OnExtraButtonClicked() {
    PlayClickFeedback();
    OnExtraHardCurrencyButtonClicked.Raise();
    if (_currencyShop && !_currencyShop->IsShown()) _currencyShop->Show(ResourceTypes::HardCurrency);
}

void HardCurrencyResourcePanel::OnStartMiniGame(MiniGames kind) {
    if (!IsShopStation(kind)) return;
    _isShopOpen = true;
    _hideTween.Kill();
    Show();
}

void HardCurrencyResourcePanel::OnExitMiniGame(MiniGames kind) {
    if (!IsShopStation(kind)) return;
    _isShopOpen = false;
    Hide();
}

} // namespace sequora
