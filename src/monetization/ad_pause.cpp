/*
 * Shows and hides the ad break. AdsSystem raises the request, TryToShowAdPause decides whether the
 * moment allows it, and Continue asks AdsSystem for an interstitial and pays if it agrees. Pause
 * menu events keep _isPauseActive up to date, and _isActive tells whether the break is on screen.
 */
#include "monetization/ad_pause.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "foundation/game_controller.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/offers/offer_settings.h"
#include "ui/pause/pause_ui.h"

namespace sequora {

void AdPause::Start() {
    _header->SetText(engine::Localize("AdPause_Header"));
    _desc->SetText(engine::Localize("AdPause_Desc"));
    _continueText->SetText(engine::Localize("Pause_Continue"));
}

void AdPause::OnEnable() {
    Listen(_continueButton->OnClick, &AdPause::OnContinueButtonClick);
    Listen(AdsSystem::OnNeedToShowAdPause, &AdPause::TryToShowAdPause);
    Listen(AdsSystem::OnShowInterstitial, [this](InterstitialPlacementTypes) {
        // The event comes for every interstitial, so the check keeps Hide from disabling the
        // cursor when the break isn't up.
        if (_isActive) Hide();
    });
    Listen(PauseUI::OnEnterPauseUI, [this] { _isPauseActive = true; });
    Listen(PauseUI::OnExitPauseUI, [this] { _isPauseActive = false; });
}

void AdPause::TryToShowAdPause() {
    if (!_isActive && !_isPauseActive && OfferPromptsSO::IsPrompting()) Show();
}

void AdPause::Show() {
    _isActive = true;
    // A fade left over from an earlier showing would go on changing the alpha that is reset next.
    _fade.Kill();
    _group->SetAlpha(0);
    _fade = engine::tween::Fade(*_group, 1, FadeTime);
    _canvas->SetEnabled(true);
    _group->SetTakesInput(true);
    if (const auto controller = GameController::Instance()) controller->EnableCursor();
}

void AdPause::Hide() {
    _isActive = false;
    _canvas->SetEnabled(false);
    // The break can be closed within the second that the fade takes, so the fade may still be
    // running.
    _fade.Kill();
    _group->SetTakesInput(false);
    if (const auto controller = GameController::Instance()) controller->DisableCursor();
}

void AdPause::OnContinueButtonClick() {
    if (!_isActive) return;
    const auto ads = AdsSystem::Instance();
    if (ads && ads->TryToShowInterstitial(InterstitialPlacementTypes::AdPause, InterstitialDelay)) {
        // Saved before the payment, as the break has always done.
        SaveSystem::Instance()->Save(false, false);
        // The ad has only been scheduled here, InterstitialDelay seconds ahead, so the payment
        // doesn't wait for it to be watched.
        SaveSystem::Resources().AddCurrency(Reward, ResourceTypes::SoftCurrency);
    }
    // Restarts the idle count even if no ad went out; otherwise the next idle check could ask for
    // the break again.
    if (ads) ads->ClearAdsTimer();
    Hide();
}

} // namespace sequora
