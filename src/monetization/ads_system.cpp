/*
 * Decides when interstitials, rewarded ads and banners may run, and passes the allowed ones to the
 * publisher's ads. An interstitial goes from TryToShowInterstitial through a delayed call to an
 * answer that Update completes; a rewarded ad goes through a delay, may be skipped, and ends in
 * OnRewardedWatched. Both restart _lastInterstitialTime, which the idle checks compare with
 * AdPauseCooldown before asking for an ad break. Events from stations, offers and the shop set the
 * flags that hold the break back, and hide or restore the banner.
 */
#include "monetization/ads_system.h"

#include "economy/shop/currency_shop_events.h"
#include "engine/core/time.h"
#include "engine/storage/json.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/startup/initializer.h"
#include "monetization/offers/offer_windows.h"
#include "monetization/skip_ads_save_data.h"
#include "player/stations/mini_game.h"
#include "services/publisher/ads.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {

using engine::Time;
using publisher::Ads;
using publisher::AdType;
namespace {

constexpr float FirstIdleCheck = 20;
constexpr float IdleCheckPeriod = 5;

std::string NameOf(auto placement) { return std::string(engine::EnumName(placement)); }

} // namespace

void AdsSettings::Check(const engine::JsonIn& in) const {
    in.Require(RewardedSoftCurrency >= 0, "RewardedSoftCurrency", "must not be negative");
}

AdsData& AdsSystem::Data() { return SaveSystem::Ads(); }

void AdsSystem::AfterInit() {
    SingletonBehaviourDontDestroy::AfterInit();
    StartRoutine(IdleChecks());
}

void AdsSystem::OnEnable() {
    Listen(SaveSystem::OnLoadSave, [](SaveData& data) {
        // TryToShowBanner refuses new banners once ads are removed; this takes down one already up
        // when the save loads.
        if (!data.Ads.IsAdsEnabled) Ads::HideBanner();
    });
    Listen(Tutorial::OnFinishTutorial, [this] { _tutorialFinishTime = Time::Now(); });
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames kind) {
        // Every mini game holds back the idle ad break, but only Buy hides the banner.
        _isStationOpen = true;
        if (kind == MiniGames::Buy) HideBanner();
    });
    Listen(MiniGame::OnExitMiniGame, [this](MiniGames kind) {
        _isStationOpen = false;
        if (kind == MiniGames::Buy) TryToShowBanner(BannerPlacementTypes::Banner_Default);
    });
    Listen(SpecialOffersUI::OnShowSpecialOffer, [this] {
        _isSpecialOfferOpen = true;
        HideBanner();
    });
    // Hidden, rather than closed: a purchase hides the window without closing it.
    Listen(SpecialOffersUI::OnHideSpecialOffer, [this] {
        _isSpecialOfferOpen = false;
        TryToShowBanner(BannerPlacementTypes::Banner_Default);
    });
    Listen(InitialOfferUI::OnHideInitialOffer, [this] { TryToShowBanner(BannerPlacementTypes::Banner_Default); });
    Listen(CurrencyShopEvents::OnOpenCurrencyShop, [this] {
        // Must be noted first, since HideBanner clears _isBannerActive. Closing the shop then
        // restores the banner only if it was up before.
        _wasBannerActiveBeforeCurrencyShop = _isBannerActive;
        HideBanner();
    });
    Listen(CurrencyShopEvents::OnExitCurrencyShop, [this] {
        if (_wasBannerActiveBeforeCurrencyShop) TryToShowBanner(BannerPlacementTypes::Banner_Default);
    });
}

void AdsSystem::Update() {
    // The ad's callback only sets _isAnswered. The exchange clears it as it is read, so each
    // answer is completed once, here in the update.
    if (!std::exchange(_isAnswered, false)) return;
    _isPending = false;
    // Counted again from the close, so the time spent in the ad isn't taken for idle time.
    _lastInterstitialTime = Time::Now();
    SaveSystem::Data().Analytics.AddInterstitial(_lastInterstitialPlacement);
    OnInterstitialClosed.Raise();
}

bool AdsSystem::IsReadyToShowInterstitial() const {
    // The tutorial states are compared by their order in the enum: EnterSleep_Day1 itself still
    // blocks the ad.
    return Data().IsAdsEnabled && !_isPending &&
           SaveSystem::Data().Tutorial.CurrentState > TutorialStates::EnterSleep_Day1 &&
           Ads::IsAdReady(AdType::Interstitial);
}

bool AdsSystem::TryToShowInterstitial(InterstitialPlacementTypes type, float delay) {
    if (!IsReadyToShowInterstitial()) return false;
    // Set before the delay, so a second request is refused while the first waits or plays. Update
    // clears it when the ad answers.
    _isPending = true;
    _lastInterstitialPlacement = type;
    _lastInterstitialTime = Time::Now();
    // Listeners hear this before the ad appears; AdPause uses it to put its screen away.
    OnShowInterstitial.Raise(type);
    Ads::SkipNextAppOpen();
    // The caller gets true once the ad is scheduled, not once it has been shown. The callback's
    // result is ignored: either answer completes the interstitial.
    StartRoutine(VLQLibrary::DelayedCall(
        [this, placement = NameOf(type)] { Ads::ShowInterstitial([this](bool) { _isAnswered = true; }, placement); },
        delay));
    return true;
}

bool AdsSystem::IsReadyToShowRewarded() const { return !Tutorial::IsUnderWay() && Ads::IsAdReady(AdType::Rewarded); }

void AdsSystem::TryToShowRewarded(RewardedPlacementTypes type, const engine::Behaviour& owner,
                                  std::function<void()> actionOnRewarded) {
    if (!IsReadyToShowRewarded()) {
        ShowNotReadyNotice();
        return;
    }
    _lastRewardedPlacement = type;
    OnShowRewarded.Raise(type);
    // The owner travels with the action, so that OnRewardedWatched can tell whether it still
    // exists after the delay and the ad.
    RewardedRequest request{type, owner, std::move(actionOnRewarded)};
    StartRoutine(VLQLibrary::DelayedCall(
        [this, request = std::move(request)]() mutable { ShowRewardedAfterDelay(std::move(request)); }, RewardedDelay));
}

void AdsSystem::ShowRewardedAfterDelay(RewardedRequest request) {
    const engine::Handle<Initializer> initializer = Initializer::Instance();
    // Either case grants the reward without an ad. The skip is tried first, so that call is made
    // in a Test build too.
    if (SaveSystem::Data().SkipAds.TryToUseSkipAds() || (initializer && initializer->BuildType() == BuildTypes::Test)) {
        OnRewardedWatched(request);
        return;
    }
    Ads::SkipNextAppOpen();
    const std::string placement = NameOf(request.Placement);
    // A rewarded ad that is closed early never answers, so nothing here waits for it.
    Ads::ShowRewarded(
        [self = engine::Handle<AdsSystem>(*this), request = std::move(request)](bool isWatched) {
            // The answer may come after this system is gone, hence the handle instead of a bare
            // this.
            if (isWatched && self) self->OnRewardedWatched(request);
        },
        placement);
}

void AdsSystem::OnRewardedWatched(const RewardedRequest& request) {
    // If the owner has gone, its action is dropped, but the ad is still counted and announced
    // below.
    if (request.Action && request.Owner) request.Action();
    if (SaveSystem::Instance()) SaveSystem::Data().Analytics.AddRewarded(request.Placement);
    // A rewarded ad also restarts the idle count, so an ad break doesn't follow straight after it.
    _lastInterstitialTime = Time::Now();
    OnRewardFinished.Raise(request.Placement);
}

void AdsSystem::TryToShowBanner(BannerPlacementTypes type) {
    if (!IsReadyToShowBanner()) return;
    _isBannerActive = true;
    Ads::ShowBanner(NameOf(type));
    OnShowBanner.Raise(type);
}

void AdsSystem::HideBanner() {
    // Cleared whether or not a banner was up; OnHideBanner is raised either way.
    _isBannerActive = false;
    OnHideBanner.Raise();
    Ads::HideBanner();
}

bool AdsSystem::IsReadyToShowBanner() const { return Data().IsAdsEnabled; }

void AdsSystem::ClearAdsTimer() { _lastInterstitialTime = Time::Now(); }

void AdsSystem::ShowNotReadyNotice() {
    // One notice at a time: asking again while it shows neither adds another nor extends it.
    if (_notice) return;
    engine::Object& notice = Owner().AddChild("AdNotReady");
    BuildNotReadyNotice(notice);
    _notice = notice;
    StartRoutine(VLQLibrary::DelayedCall(
        [this] {
            // The notice may have been destroyed with its parent or by other code before the delay
            // ends.
            if (_notice) _notice->Destroy();
            _notice = nullptr;
        },
        NoticeSeconds));
}

engine::Routine AdsSystem::IdleChecks() {
    // The first check comes after 20 seconds, then one every 5, so a break can be asked for up to
    // about 5 seconds after it falls due.
    co_await engine::Seconds(FirstIdleCheck);
    while (true) {
        UpdateAFKInterstitial();
        co_await engine::Seconds(IdleCheckPeriod);
    }
}

void AdsSystem::UpdateAFKInterstitial() {
    const float now = Time::Now();
    const SaveData& data = SaveSystem::Data();
    // The cooldown must have passed since the last ad, since the clock's zero and since the
    // tutorial ended. If it were 300, an ad at 1000 and a tutorial finished at 900 would allow a
    // break after 1300. Raising the event doesn't restart the count, so it repeats at each check
    // until an ad or ClearAdsTimer does; AdPause ignores the repeats while it is up.
    if (now - _lastInterstitialTime > AdPauseCooldown && now > AdPauseCooldown && IsReadyToShowInterstitial() &&
        data.Tutorial.IsCompleted && !_isSpecialOfferOpen && now - _tutorialFinishTime >= AdPauseCooldown &&
        !_isStationOpen)
        OnNeedToShowAdPause.Raise();
}

} // namespace sequora
