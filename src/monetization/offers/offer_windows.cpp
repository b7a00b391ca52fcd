/*
 * Fills the offer windows with localized text, prices and bonuses, and runs them from opening to
 * closing. Init marks the window active, stores the type and the opening time, announces the
 * offer, sets the parts and ends in Present. A buy press is only passed on through an event and
 * leaves the window open. A refusal hides the window and then raises its close events, while Close
 * hides it without them. Special, initial and subscription windows vanish at once; starter and
 * smart ones fade and pause the game while open.
 */
#include "monetization/offers/offer_windows.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/iap.h"
#include "monetization/offers/offer_data.h"
#include "platform/link_opener.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Localize;
using engine::Time;

namespace sequora {
namespace {

// The shine runs from -0.25 to 1 at 0.5 a second, so one sweep of 1.25 takes 2.5 seconds; starting
// below 0 leaves a short gap between sweeps.
constexpr float ShineStart = -0.25f;

void PlayClick() {
    // Either system may be absent, in which case its half of the feedback is skipped.
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

std::string PriceText(ShopProductNames product, float price) {
    // The price is rounded to a whole number before it is passed on: 4.99 goes in as 5.
    return IAP::PriceText(product, static_cast<int>(std::lround(price)));
}

std::string CurrencyLine(int amount) { return engine::Format("{0}: {1}$", Localize("Offer_CurencyAmount"), amount); }

std::string HexOf(engine::Color color) {
    const auto byte = [](float channel) {
        // Clamping keeps each channel to two hex digits, so six digits and the terminator fit in
        // the 8 bytes. Red 1, green 0.5 and blue 0 give 255, 128 and 0, that is "FF8000".
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

} // namespace

std::string BonusList(const std::vector<std::string>& keys, const std::vector<int>& counts, int countThreshold,
                      int currencyBonus) {
    std::string list;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        list += Localize(keys[index]);
        // A count is written only from the threshold up, and a key without a count stands alone.
        // Counts 1 and 3 with a threshold of 2 give the first name bare and the second followed by
        // ": 3".
        if (index < counts.size() && counts[index] >= countThreshold) list += engine::Format(": {0}", counts[index]);
        list += "\n";
    }
    if (currencyBonus > 0) list += CurrencyLine(currencyBonus);
    return list;
}

// The frame

void OfferWindow::SetParts(const Parts& parts) {
    // Has to run before OnEnable, which reads the buy button. The close button and the shine may
    // be missing from a window; the code shared by all windows tests for them.
    _canvas = parts.Canvas;
    _picture = parts.Picture;
    _name = parts.Name;
    _description = parts.Description;
    _bonusHeader = parts.BonusHeader;
    _bonusList = parts.BonusList;
    _buyButton = parts.BuyButton;
    _shineImage = parts.Shine;
    _price = parts.Price;
    _buyAction = parts.BuyAction;
    _closeButton = parts.CloseButton;
    _sale = parts.Sale;
    _saleText = parts.SaleText;
}

void OfferWindow::OnEnable() {
    Listen(_buyButton->OnClick, &OfferWindow::OnBuyClick);
    if (_closeButton) Listen(_closeButton->OnClick, &OfferWindow::OnCloseClick);
}

void OfferWindow::Present() {
    if (_canvas) _canvas->SetEnabled(true);
    // _isActive must be true by now, or the routine ends before its first step.
    StartRoutine(ShineEffect());
}

float OfferWindow::SecondsOpen() const { return Time::Now() - _showOfferTime; }

void OfferWindow::OnBuyClick() {
    // A window on its way out takes no presses.
    if (!_isActive) return;
    if (HasSoundOnBuy()) PlayClick();
    OnBuyButton.Raise();
}

void OfferWindow::OnCloseClick() {
    if (!_isActive) return;
    // Cleared before Hide, so that a second press during a fade does nothing. Hide comes before
    // RaiseClose, so listeners hear that the window is hidden before they hear that the offer was
    // refused.
    _isActive = false;
    Hide();
    RaiseClose();
}

// Puts the window away without RaiseClose, so the popup button does not take the offer for one
// that was turned down.
void OfferWindow::Close() {
    _isActive = false;
    Hide();
}

engine::Routine OfferWindow::ShineEffect() {
    // Clearing _isActive is what ends this loop, on the next frame after the window is closed.
    while (_isActive) {
        if (_shineImage) _shineImage->SetShineLocation(_shineEffect);
        _shineEffect += 0.5f * Time::Delta();
        if (_shineEffect >= 1) _shineEffect = ShineStart;
        co_await engine::NextFrame();
    }
}

void OfferWindow::FillBonuses(const std::vector<std::string>& keys, const std::vector<int>& counts, int threshold,
                              int currencyBonus, const std::string& headerKey, bool isHeaderAlwaysShown) {
    const bool hasBonuses = !keys.empty() || currencyBonus > 0;
    // The header goes with the list, unless the caller wants it to stand over an empty one, as the
    // starter window does.
    _bonusHeader->SetText(hasBonuses || isHeaderAlwaysShown ? Localize(headerKey) : std::string());
    _bonusList->SetText(hasBonuses ? BonusList(keys, counts, threshold, currencyBonus) : std::string());
}

// Special offers

void SpecialOffersUI::OnEnable() {
    OfferWindow::OnEnable();
    // Declining in words takes the same path as the close button, with the same guard and the same
    // events.
    Listen(_noThanksButton->OnClick, &SpecialOffersUI::OnCloseClick);
}

void SpecialOffersUI::Init(SpecialOfferType type, const SpecialOfferDataObject& data) {
    Window::Show();
    // The type and the opening time are set before the event and stay untouched until Hide, which
    // reports both.
    _isActive = true;
    _type = type;
    _showOfferTime = Time::Now();
    OnShowSpecialOffer.Raise(type);
    _name->SetText(Localize(data.NameCode));
    _description->SetText(Localize(data.DescCode));
    _price->SetText(PriceText(data.InAppProductName, data.Price));
    FillBonuses(data.BonusesDescriptionsCode, data.Counts, 1, data.GameCurrencyBonus, "Offer_BonusesHeader", false);
    const auto index = static_cast<std::size_t>(engine::ToInt(type));
    // Pictures are found by the enum's value, so their order must follow SpecialOfferType; a type
    // past the end of the list gets no picture.
    _picture->SetSprite(index < _pictures.size() ? _pictures[index] : std::string());
    // The removal of ads is declined in words, rather than closed.
    const bool isRemoveAds = type == SpecialOfferType::RemoveAds;
    _closeButton->Owner().SetActive(!isRemoveAds);
    // Exactly one of the two buttons is on, so there is one way to refuse at any time. Both are
    // set on every opening, as the window is reused for other types.
    _noThanksButton->Owner().SetActive(isRemoveAds);
    _sale->SetActive(data.HasSale);
    if (data.HasSale) _saleText->SetText(engine::Format("{0}: {1}%", Localize("Offers_Sale_Sign"), data.SalePercent));
    if (_shineImage) _shineImage->SetShineLocation(0);
    Present();
    _effect->SetActive(true);
}

void SpecialOffersUI::Hide() {
    Window::Hide();
    OnHideSpecialOffer.Raise(_type, SecondsOpen());
    _canvas->SetEnabled(false);
    _effect->SetActive(false);
}

// Starter and smart offers

void FadingOfferWindow::FadeIn() {
    // A window that is reopened while it fades out must not be put away by the end of that fade.
    _fade.Kill();
    // Starts from 0 even if a fade out was cut off halfway. The pause below is undone by
    // ResumeGame in Hide, so the two must stay paired.
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(true);
    PauseGame();
    _fade = engine::tween::Fade(*_panelGroup, 1, FadeTime);
}

void FadingOfferWindow::Hide() {
    RaiseHide();
    ResumeGame();
    _fade.Kill();
    // A window on its way out lets touches through at once: what lies under it can be used while it fades.
    _panelGroup->SetTakesInput(false);
    _fade = engine::tween::Fade(*_panelGroup, 0, FadeTime);
}

void StarterOffersUI::Init(const StarterOfferDataObject& data) {
    _isActive = true;
    _type = data.Type;
    _showOfferTime = Time::Now();
    FadeIn();
    OnShowStarterOffer.Raise(_type);
    _name->SetText(Localize(data.NameCode));
    _description->SetText(Localize(data.DescCode));
    _picture->SetSprite(data.Icon);
    _price->SetText(PriceText(data.InAppProductName, data.Price));
    FillBonuses(data.BonusesDescriptionsCode, data.Counts, 1, data.GameCurrencyBonus, "Offer_BonusesHeader", true);
    Present();
}

void StarterOffersUI::RaiseClose() {
    // Two events for one refusal: the first says only that the window was closed, the second also
    // names the offer.
    OnCloseButton.Raise();
    OnCloseStarterOffer.Raise(_type);
}

void SmartOffersUI::Init(const SmartOfferDataObject& data) {
    _isActive = true;
    _type = data.Type;
    _showOfferTime = Time::Now();
    FadeIn();
    OnShowSmartOffer.Raise(_type);
    _name->SetText(Localize(data.NameCode));
    _picture->SetSprite(data.Icon);
    _price->SetText(PriceText(data.InAppProductName, data.Price));
    _bonusHeader->SetText(Localize("SmartOffer_Bonuses_Header"));
    // With a threshold of 2, a single item is listed by name alone, without ": 1".
    std::string list = BonusList(data.BonusesDescriptionsCode, data.Counts, 2, data.GameCurrencyBonus);
    // The soft currency line ends without a line break, unlike the lines of the keys, so one is
    // added only when both currencies are granted. 500 soft and 20 hard give two lines, "500$" and
    // then "20", each after its label.
    if (data.GameCurrencyBonus > 0 && data.HardCurrencyBonus > 0) list += "\n";
    if (data.HardCurrencyBonus > 0)
        list += engine::Format("{0}: {1}", Localize("Offer_HardCurencyAmount"), data.HardCurrencyBonus);
    _bonusList->SetText(list);
    Present();
}

void SmartOffersUI::RaiseClose() {
    OnCloseSmartOffer.Raise(_type);
    // Reached only by a refusal, since Close skips RaiseClose. Listeners of the event above run
    // before the saved data is told.
    SaveSystem::Data().IAP.OnCloseSmartOffer(_type);
}

// The initial offer

void InitialOfferUI::Init(InitialOfferType type, const InitialOfferDataObject& data) {
    Window::Show();
    _isActive = true;
    _type = type;
    _showOfferTime = Time::Now();
    OnShowInitialOffer.Raise(type);
    // Its name and its lines of what it grants say it all.
    _name->SetText(Localize(data.NameCode));
    _price->SetText(PriceText(data.InAppProductName, data.Price));
    _buyAction->SetText(Localize("InitialOffer_BuyNow"));
    const std::size_t keys = data.BonusesDescriptionsCode.size();
    // Rows take the keys first and then the money. Two keys, counts of {3}, a bonus of 500 and
    // four rows give the first name with ": 3", the second name bare, the money line and an empty
    // row. The keys and the money line together must fit the rows, as nothing is drawn beyond
    // them.
    for (std::size_t index = 0; index < _bonusLines.size(); ++index) {
        std::string line;
        if (index < keys) {
            line = Localize(data.BonusesDescriptionsCode[index]);
            if (index < data.Counts.size() && data.Counts[index] >= 1)
                line += engine::Format(": {0}", data.Counts[index]);
        } else if (index == keys && data.GameCurrencyBonus > 0) {
            line = CurrencyLine(data.GameCurrencyBonus);
        }
        _bonusLines[index]->SetText(line);
        // Set both ways, because a row hidden for one offer may be needed by the next.
        _bonusLines[index]->Owner().SetActive(!line.empty());
    }
    if (_shineImage) _shineImage->SetShineLocation(0);
    Present();
}

void InitialOfferUI::Hide() {
    Window::Hide();
    OnHideInitialOffer.Raise(_type, SecondsOpen());
    _canvas->SetEnabled(false);
}

// The subscription

void SubscriptionOfferUI::OnEnable() {
    OfferWindow::OnEnable();
    Listen(_privacyButton->OnClick, &SubscriptionOfferUI::OnPrivacyButtonClicked);
}

void SubscriptionOfferUI::Init(SubscriptionOfferType type, const SubscriptionOfferDataObject& data) {
    Window::Show();
    _isActive = true;
    _type = type;
    _showOfferTime = Time::Now();
    OnShowSubscriptionOffer.Raise(type);
    // Made once and used in the terms and in the price line, so the two show the same price.
    const std::string price = PriceText(data.InAppProductName, data.Price);
    _name->SetText(Localize("Subscription_Header"));
    _secondHeader->SetText(Localize("Subscription_Desc"));
    _buyAction->SetText(Localize("Subscription_SubForFree"));
    _description->SetText(Localize("Subscription_FullInfo_1") + " " + price + " " +
                          Localize("Subscription_FullInfo_2") + " " + price + ". " +
                          Localize("Subscription_FullInfo_3"));
    _privacyText->SetText(Localize("Subscription_PrivacyPolicy"));
    _price->SetText(Localize("Subscription_Info_Prefix") + " " + price + " " + Localize("Subscription_Info_Suffix"));
    // Gives only the opening tag, such as "<color=#FF8000>"; each line below has to close it. The
    // index is not tested, so _colors needs an entry for each of 0 to 3.
    const auto colour = [this](int index) {
        return "<color=#" + HexOf(_colors[static_cast<std::size_t>(index)]) + ">";
    };
    _bonusLines[0]->SetText(colour(0) + Localize("Subscription_Bonus_1") + "</color>");
    _bonusLines[1]->SetText(Localize("Subscription_Bonus_2_Prefix") + colour(1) + " " +
                            Localize("Subscription_Bonus_2_Mid") + "</color> " +
                            Localize("Subscription_Bonus_2_Suffix"));
    _bonusLines[2]->SetText("+" + colour(2) + Localize("Subscription_Bonus_3_Prefix") + "</color> " +
                            Localize("Subscription_Bonus_3_Suffix"));
    _bonusLines[3]->SetText(colour(3) + Localize("Subscription_Bonus_4_Prefix") + "</color> " +
                            Localize("Subscription_Bonus_4_Suffix"));
    if (_shineImage) _shineImage->SetShineLocation(0);
    Present();
}

void SubscriptionOfferUI::Hide() {
    Window::Hide();
    OnHideSubscriptionOffer.Raise(_type, SecondsOpen());
    _canvas->SetEnabled(false);
}

void SubscriptionOfferUI::OnPrivacyButtonClicked() {
    // Without an address nothing is opened, but the button still answers the press.
    if (!_privacyAddress.empty()) platform::LinkOpener::Current().Open(_privacyAddress);
    engine::Object& button = _privacyButton->Owner();
    // Finishes a punch that is still running, so that the new one starts from the button's resting
    // scale; otherwise quick presses could leave it the wrong size.
    engine::tween::Complete(button);
    engine::tween::PunchScale(button, {.Strength = engine::Vec3(0.1f), .Duration = 2, .Vibrato = 10, .Elasticity = 1});
    PlayClick();
}

} // namespace sequora
