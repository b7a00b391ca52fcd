/*
 * Draws a card's price button and reports its presses. Initialize stores the good and the price,
 * then picks one look: a store price, a rent's ads or an in-game price, with the coupon over an
 * upgrade. The store and rent looks read _good.Price, while the in-game look reads the price
 * passed in. A press counts only when the button is bound and active; it starts a short pop and
 * raises OnBuyButtonClick without waiting for the pop to end.
 */
#include "economy/shop/buy_button.h"

#include "economy/shop/shop_prices.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/iap.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float PressScale = 1.05f;
constexpr float PressHalfTime = 0.1f;
/// Shine positions per second, over the run from -0.25 to 1.
constexpr float ShineSpeed = 0.5f;
// One pass covers 1.25 at 0.5 a second, so the shine comes round every 2.5 seconds.
constexpr float ShineStart = -0.25f;

void SetAlpha(Graphic& graphic, float alpha) {
    Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace

void BuyButton::OnEnable() { Listen(_button->OnClick, &BuyButton::OnBuyButtonClicked); }

void BuyButton::OnDestroy() {
    _shineRoutine.Stop();
    if (_button) tween::Complete(_button->Owner());
}

void BuyButton::Initialize(const GoodData& good, CurrencyData price, bool isUpgrade, int watchedRewardeds) {
    _good = good;
    _price = price;
    _isUpgrade = isUpgrade;
    _rewardedCounter = watchedRewardeds;
    // Set before a look is chosen, because the shine's loop runs only while this is true.
    _isActive = true;
    _isBound = true;
    // Both are hidden first because ShowGameCurrency leaves them alone; ShowStore and ShowRewarded
    // turn their own back on.
    _priceIAPText->Owner().SetActive(false);
    _rewardedMarksContainer->SetActive(false);
    if (!isUpgrade) {
        _actionText->SetText(Localize("UpgradeButton_Buy"));
        if (good.Price.IsRewarded()) {
            _actionText->SetText(Localize("UpgradeButton_Rent"));
            ShowRewarded();
        } else if (good.Price.IsIAP()) {
            _actionText->SetText("");
            ShowStore();
        } else {
            ShowGameCurrency();
        }
        // A card bound earlier to an upgrade may still carry the coupon's cross and dimmed price;
        // this clears both.
        ShowCoupon(false);
        return;
    }
    _actionText->SetText(Localize("UpgradeButton_Upgrade"));
    ShowGameCurrency();
    ShowCoupon(SaveSystem::Data().Shop.HasFreeUpgradeCoupon());
}

void BuyButton::ShowGameCurrency() {
    _shineRoutine.Stop();
    _buttonBackground->SetShineLocation(0);
    _priceGameMoneyText->SetText(PriceText(_price));
    _priceGameMoneyText->Owner().SetActive(true);
    const bool isHard = _price.CurrencyType == ResourceTypes::HardCurrency;
    _hardCurrencyImage->Owner().SetActive(isHard);
    _softCurrencyImage->Owner().SetActive(!isHard);
}

void BuyButton::ShowCoupon(bool isShown) {
    _couponCrossedLine->SetActive(isShown);
    _freeCouponText->Owner().SetActive(isShown);
    if (isShown) _freeCouponText->SetText(Localize("Rewarded_FreeMoney"));
    const float alpha = isShown ? _couponBackInfoAlpha : 1;
    SetAlpha(*_priceGameMoneyText, alpha);
    SetAlpha(*_hardCurrencyImage, alpha);
}

void BuyButton::ShowStore() {
    _priceGameMoneyText->Owner().SetActive(false);
    _hardCurrencyImage->Owner().SetActive(false);
    _softCurrencyImage->Owner().SetActive(false);
    _priceIAPText->Owner().SetActive(true);
    _priceIAPText->SetText(IAP::IsStoreAvailable() ? IAP::PriceText(_good.Price.IAPName, _good.Price.IAPPrice)
                                                   : Localize("IAP_NotInitialized"));
    _buttonBackground->SetShineLocation(0);
    _shineRoutine.Stop();
    if (Owner().IsActive()) _shineRoutine = StartRoutine(ShineEffect());
}

Routine BuyButton::ShineEffect() {
    while (_isActive) {
        _buttonBackground->SetShineLocation(_shineEffect);
        // Scaled by the frame's time, so the speed does not hang on the frame rate. The position
        // is a member, so a restarted routine goes on from where the last one stopped.
        _shineEffect += ShineSpeed * Time::Delta();
        if (_shineEffect >= 1) _shineEffect = ShineStart;
        co_await NextFrame();
    }
}

void BuyButton::ShowRewarded() {
    _shineRoutine.Stop();
    _priceGameMoneyText->Owner().SetActive(false);
    _hardCurrencyImage->Owner().SetActive(false);
    _softCurrencyImage->Owner().SetActive(false);
    // Marks from an earlier binding go first, or they would pile up beside the new ones.
    for (const Handle<Object>& mark : _rewardedMarks) mark->Destroy();
    _rewardedMarks.clear();
    _rewardedMarksContainer->SetActive(true);
    const bool hasTickets = SaveSystem::Data().SkipAds.HasSkipAds();
    for (int ad = 0; ad < _good.Price.Rewarded; ++ad) {
        Object& mark = _rewardedMarksContainer->AddChild("RewardedMark");
        mark.Add<Rect>().SetBox(box::Sized(30));
        // Watched ads come first: with 3 ads and 1 watched, mark 0 is watched and marks 1 and 2
        // show a ticket or an ad.
        const bool isWatched = ad < _rewardedCounter;
        mark.Add<Image>(isWatched ? "economy/watched" : (hasTickets ? "economy/ticket" : "economy/ad"),
                        isWatched ? _watchedMarkColor : _markColor)
            .SetKeepsAspect(true);
        _rewardedMarks.push_back(mark);
    }
}

// Initialize sets _isActive again but touches neither the blocker nor the control, which is how a
// lock outlasts a new binding.
void BuyButton::Lock() {
    _blocker->SetActive(true);
    _button->SetInteractable(false);
    _isActive = false;
}

void BuyButton::Unlock() {
    _blocker->SetActive(false);
    _button->SetInteractable(true);
    _isActive = true;
}

void BuyButton::OnBuyButtonClicked() {
    if (!_isActive || !_isBound) return;
    Object& face = _button->Owner();
    // Ends a pop still running from an earlier press before the next one starts on the same face.
    tween::Complete(face);
    // Grows for 0.1 s and shrinks for 0.1 s, on real time so that it plays even while the game's
    // clock is stopped.
    tween::Scale(face, PressScale, PressHalfTime).OnRealTime().OnComplete(*this, [this] {
        if (VibrateSystem::Instance()) VibrateSystem::Instance()->TryToTaptic(TapticTypes::Click);
        tween::Scale(_button->Owner(), 1, PressHalfTime).OnRealTime();
    });
    // A copy: a listener may rebuild this very card.
    const GoodData good = _good;
    OnBuyButtonClick.Raise(good, _price, _isUpgrade);
}

} // namespace sequora
