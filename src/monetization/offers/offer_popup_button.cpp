/*
 * Listens for offer windows being closed and turns the latest refusal into a button press that
 * raises the matching call event. Each Initialize stores a type together with its family, and
 * OnButtonClick picks the event by that family. Show and Hide keep the shown flag, the fade and
 * the taking of touches in step. TakeOwnCall ties a press to the close that follows it, so that
 * the timed recall is not cut short.
 */
#include "monetization/offers/offer_popup_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "monetization/offers/offer_data.h"
#include "monetization/offers/offer_settings.h"
#include "monetization/offers/offer_windows.h"
#include "player/stations/mini_game.h"

namespace sequora {

void OfferPopupButton::OnEnable() {
    Listen(SpecialOffersUI::OnCloseSpecialOffer, &OfferPopupButton::OnCloseSpecialOffer);
    Listen(StarterOffersUI::OnCloseStarterOffer, &OfferPopupButton::OnCloseStarterOffer);
    Listen(SmartOffersUI::OnCloseSmartOffer, &OfferPopupButton::OnCloseSmartOffer);
    Listen(MiniGame::OnStartMiniGame, &OfferPopupButton::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &OfferPopupButton::OnExitMiniGame);
    Listen(_button->OnClick, &OfferPopupButton::OnButtonClick);
}

// Reading the flag also clears it, so one press accounts for one close event.
bool OfferPopupButton::TakeOwnCall() { return std::exchange(_isCallOfferByThis, false); }

void OfferPopupButton::OnCloseSpecialOffer(SpecialOfferType type) {
    // TakeOwnCall has to be asked first: behind the Money test it would be skipped for that type,
    // and the flag left set would swallow a later close.
    if (TakeOwnCall() || type == SpecialOfferType::Money) return;
    Initialize(type);
}

void OfferPopupButton::OnCloseStarterOffer(StarterOfferType type) {
    // After a press the recall is already timed; Initialize would bring the button back at once
    // and kill that timer.
    if (!TakeOwnCall()) Initialize(type);
}

void OfferPopupButton::OnCloseSmartOffer(SmartOfferType type) {
    if (!TakeOwnCall()) Initialize(type);
}

void OfferPopupButton::Initialize(SpecialOfferType type) {
    const SpecialOfferDataObject* offer = _specialOffers->GetOffer(type);
    _label->SetText(offer ? engine::Localize(offer->NameCode) : std::string());
    _currentSpecialOfferType = type;
    _currentOfferType = OfferTypes::Special;
    Show();
}

void OfferPopupButton::Initialize(StarterOfferType type) {
    const StarterOfferDataObject* offer = _starterOffers->GetOffer(type);
    _label->SetText(offer ? engine::Localize(offer->NameCode) : std::string());
    _currentStarterOfferType = type;
    _currentOfferType = OfferTypes::Starter;
    Show();
}

void OfferPopupButton::Initialize(SmartOfferType type) {
    _label->SetText(engine::Localize(_smartOffers->GetOffer(type).NameCode));
    _currentSmartOfferType = type;
    _currentOfferType = OfferTypes::Smart;
    Show();
}

void OfferPopupButton::Show() {
    _isShowed = true;
    _recallTween.Kill();
    // Stops a fade begun by Hide, whose completion would switch off the pulse of a button that is
    // showing again.
    _fade.Kill();
    SetAttention(true);
    _group->SetTakesInput(true);
    _fade = engine::tween::Fade(*_group, 1, _settings->ShowTime);
}

void OfferPopupButton::Hide() {
    _isShowed = false;
    _fade.Kill();
    _group->SetTakesInput(false);
    _fade = engine::tween::Fade(*_group, 0, _settings->ShowTime).OnComplete(*this, [this] { SetAttention(false); });
}

void OfferPopupButton::SetAttention(bool isOn) {
    _pulse.Kill();
    // A killed pulse can leave the object at, say, 1.07; the next one has to start from 1 to swing
    // between 1 and 1.12.
    _attention->SetLocalScale(engine::Vec3(1));
    if (isOn)
        _pulse = engine::tween::Scale(*_attention, 1.12f, 0.6f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(engine::Tween::Forever, engine::LoopKind::Yoyo);
}

void OfferPopupButton::OnButtonClick() {
    if (!_isShowed) return;
    switch (_currentOfferType) {
    case OfferTypes::Smart: OnOfferPopupCallSmartOffer.Raise(_currentSmartOfferType); break;
    case OfferTypes::Starter: OnOfferPopupCallStarterOffer.Raise(_currentStarterOfferType); break;
    case OfferTypes::Special: OnOfferPopupCallSpecialOffer.Raise(_currentSpecialOfferType); break;
    }
    _isCallOfferByThis = true;
    Hide();
    _recallTween.Kill();
    // Counted in real time, because the starter and smart windows pause the game while they are
    // open.
    _recallTween =
        engine::tween::DelayedCall(*this, _settings->RecallCooldown, [this] { RecallOfferButton(); }).OnRealTime();
}

void OfferPopupButton::RecallOfferButton() { Show(); }

void OfferPopupButton::OnStartMiniGame(MiniGames) {
    // Saved before Hide, which clears _isShowed.
    _isShowedBeforeMiniGame = _isShowed;
    _recallTween.Kill();
    Hide();
}

void OfferPopupButton::OnExitMiniGame(MiniGames) {
    if (_isShowedBeforeMiniGame) Show();
}

} // namespace sequora
