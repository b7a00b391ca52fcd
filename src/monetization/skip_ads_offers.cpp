/*
 * Decides when the ticket shop opens, carries its purchases through and flashes the ticket count.
 * Finished rewards are counted, and at a set interval a delayed check opens the window if the
 * cooldown has passed and no tickets are left. A card's press raises a static event that the
 * window turns into a purchase; success grants the pack and opens the information window, whose
 * closing also hides the shop.
 */
#include "monetization/skip_ads_offers.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/fades.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/offers/buy_information_ui.h"

using engine::Time;

namespace sequora {
namespace {

constexpr float FadeTime = 0.5f;

// Fetched anew on each call, so a delayed check sees the tickets held at that moment.
const SkipAdsSaveData& Tickets() { return SaveSystem::Data().SkipAds; }

} // namespace

void SkipAdsPanel::OnEnable() { Listen(_buyButton->OnClick, &SkipAdsPanel::OnBuyClick); }

void SkipAdsPanel::Initialize(const SkipAdsOfferSO& offer) {
    _offer = offer;
    _amount->SetText(offer.IsInfinite ? "∞" : engine::ToText(offer.Amount));
    _icon->SetSprite(offer.Icon);
    _buyButtonPrice->SetText(IAP::PriceText(offer.IAP, offer.Price));
}

void SkipAdsPanel::OnBuyClick() {
    OnBuySkipAdsOfferClick.Raise(_offer);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

void SkipAdsOffers::OnEnable() {
    Listen(AdsSystem::OnRewardFinished, &SkipAdsOffers::OnRewardFinished);
    Listen(SkipAdsPanel::OnBuySkipAdsOfferClick, &SkipAdsOffers::OnBuyClick);
    Listen(_closeButton->OnClick, &SkipAdsOffers::Hide);
    Listen(_buyInfoUI->OnCloseUI, &SkipAdsOffers::OnBuyInfoClose);
}

void SkipAdsOffers::OnRewardFinished(RewardedPlacementTypes) {
    ++_rewardedCount;
    // Below 1 counts as 1, which never leaves a remainder of 1.
    const int every = std::max(_settings->ShowEveryXRewarded, 1);
    // With an interval of 3, rewards 1, 4 and 7 get past this line.
    if (_rewardedCount % every != 1) return;
    // The conditions are tested after the delay, not now, so tickets gained in the meantime keep
    // the window closed.
    StartRoutine(VLQLibrary::DelayedCall([this] { TryToShowSkipAdsOffers(); }, _settings->DelayToShowSkipAds));
}

// The last-shown time starts at the lowest float, so the cooldown does not hold back the first
// offer. The comparison is strict: with a cooldown of 60 and a window shown at 100, time 160 is
// still too early.
bool SkipAdsOffers::IsReadyToShowOffer() const {
    return Time::Now() - _lastShowedSkipAdsOfferTime > _settings->MinCooldownBwOffer && !Tickets().IsInfiniteSkipAds &&
           Tickets().SkipAdsAmount <= 0;
}

void SkipAdsOffers::TryToShowSkipAdsOffers() {
    if (IsReadyToShowOffer()) ShowSkipAdsOffer();
}

std::vector<SkipAdsTypes> SkipAdsOffers::GetOffersList() const {
    using enum SkipAdsTypes;
    // Each case gives three packs, one for each card. Every step up drops the smallest pack and
    // adds a bigger one.
    switch (Tickets().BuyedSkipAds.size()) {
    case 0: return {Small, Medium, Big};
    case 1: return {Medium, Big, Extra};
    default: return {Big, Extra, Infinite};
    }
}

void SkipAdsOffers::ShowSkipAdsOffer() {
    // The cooldown counts from the opening of the window, not from its closing.
    _lastShowedSkipAdsOfferTime = Time::Now();
    const std::vector<SkipAdsTypes> offers = GetOffersList();
    for (std::size_t index = 0; index < _skipAdsPanels.size() && index < offers.size(); ++index)
        _skipAdsPanels[index]->Initialize(_settings->Offer(offers[index]));
    Show();
}

void SkipAdsOffers::Show() {
    _isShown = true;
    Window::Show();
}

void SkipAdsOffers::Hide() {
    _isShown = false;
    Window::Hide();
}

void SkipAdsOffers::OnBuyClick(const SkipAdsOfferSO& offer) {
    // The event is static and not tied to this window's state, so presses that arrive while it is
    // hidden are dropped.
    if (!_isShown || _isBuying) return;
    _isBuying = true;
    _currentBuyedSkipAdsOffer = offer.Type;
    // The window may be gone when the store answers, so the handle is checked before any member is
    // touched.
    IAP::Instance()->MakePurchase(offer.IAP, offer.Price, [this, self = engine::Handle<SkipAdsOffers>(*this)] {
        if (!self) return;
        IAP::Instance()->OnBuySkipAdsSpecialOffer(_currentBuyedSkipAdsOffer);
        _buyInfoUI->Show();
    });
    // The store answers in a later frame; a cancelled purchase leaves the packs on offer.
    StartRoutine(VLQLibrary::DelayedCall([this] { _isBuying = false; }, 0));
}

void SkipAdsOffers::OnBuyInfoClose() {
    if (_isShown) Hide();
}

void SkipAdsCounterPanel::OnEnable() {
    Listen(SkipAdsSaveData::OnUpdateSkipAdsAmount, &SkipAdsCounterPanel::OnUpdateSkipAdsAmount);
    // A loaded count is written without a flash, and remembered so that an update to the same
    // number does not punch the text.
    Listen(SaveSystem::OnLoadSave, [this](SaveData& data) {
        _lastAmount = data.SkipAds.SkipAdsAmount;
        _skipAdsCounter->SetText(engine::ToText(_lastAmount));
    });
}

void SkipAdsCounterPanel::OnUpdateSkipAdsAmount(int amount) {
    // Otherwise the earlier flash would reach its fade-out and hide the new count too soon.
    _showRoutine.Stop();
    _showRoutine = StartRoutine(UpdateCounterRoutine(amount));
}

// The first fade is not awaited, so the wait includes it: 0.25 seconds fading in, 2 at full alpha
// and 0.25 fading out, 2.5 in all.
engine::Routine SkipAdsCounterPanel::UpdateCounterRoutine(int amount) {
    _panelGroup->SetAlpha(0);
    StartRoutine(VLQLibrary::DOFade(_panelGroup, 1, _appearTime));
    UpdateAmount(amount);
    co_await engine::Seconds(_appearTime + _showTime);
    co_await VLQLibrary::DOFade(_panelGroup, 0, _appearTime);
}

void SkipAdsCounterPanel::UpdateAmount(int amount) {
    if (amount == _lastAmount) return;
    _skipAdsCounter->SetText(engine::ToText(amount));
    // Finishing a running punch first lets the next one start from the resting scale, not from a
    // stretched one.
    engine::tween::Complete(_skipAdsCounter->Owner());
    engine::tween::PunchScale(_skipAdsCounter->Owner(), {.Strength = engine::Vec3(0.15f), .Duration = 1});
    _lastAmount = amount;
}

} // namespace sequora
