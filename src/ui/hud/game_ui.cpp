/*
 * Keeps the HUD in step with the game by listening to events. Pause, station, tutorial and shop
 * events hide or show the canvas or the pause button, a save brings up a short note, and health
 * reports drive the flash and the shade. The pause button has several reasons to be hidden, so a
 * handler that ends one of them may have to check the others before showing it.
 */
#include "ui/hud/game_ui.h"

#include "economy/shop/currency_shop_events.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/input/application.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/vibrate_system.h"
#include "player/health/player_health_handler.h"
#include "player/stations/mini_game.h"
#include "ui/pause/pause_ui.h"
#include "ui/tutorial/tutorial.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace sequora {

// No keys give 0 and a single key is constant. With keys {0, 0.55, 0.3, 0} and time 0.5, `at` is
// 1.5, so the result lies halfway between 0.55 and 0.3: 0.425.
float EvaluateCurve(const std::vector<float>& keys, float time) {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front();
    const float at = Clamp01(time) * static_cast<float>(keys.size() - 1);
    // The cap keeps index + 1 inside the list. At time 1 with four keys, `at` is 3 but the index
    // stays 2, and the full remaining step lands on the last key.
    const auto index = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], at - static_cast<float>(index));
}

void GameUI::OnEnable() {
    Listen(_pauseButton->OnClick, &GameUI::OnPauseButtonPressed);
    if (_shopButton) Listen(_shopButton->OnClick, &GameUI::OnShopButtonPressed);
    Listen(OnPauseClick, &GameUI::OnOpenPauseUI);
    Listen(PauseUI::OnExitPauseUI, &GameUI::OnClosePauseUI);
    Listen(MiniGame::OnStartMiniGame, &GameUI::OnEnterMiniGame);
    Listen(MiniGame::OnExitMiniGame, &GameUI::OnExitMiniGame);
    Listen(SaveSystem::OnSave, &GameUI::OnSaveGame);
    Listen(Tutorial::OnStartTutorial, &GameUI::OnStartTutorial);
    // A change of state shares the start's handler, so each step of the tutorial hides the pause
    // button again.
    Listen(Tutorial::OnUpdateTutorialState, &GameUI::OnStartTutorial);
    Listen(Tutorial::OnFinishTutorial, &GameUI::OnFinishTutorial);
    Listen(CurrencyShopEvents::OnOpenCurrencyShop, &GameUI::OnEnterCurrencyShop);
    Listen(CurrencyShopEvents::OnExitCurrencyShop, &GameUI::OnExitCurrencyShop);
    Listen(PlayerHealthHandler::OnUpdateHealth, &GameUI::OnUpdatePlayerHealth);
}

void GameUI::Start() {
    _appVersion->SetText("v. " + Application::Current().Version);
    _savePanel->SetAlpha(0);
    _savePanelText->SetText(Localize("Pause_SaveDone"));
}

void GameUI::OnPauseButtonPressed() { OnPauseClick.Raise(); }

void GameUI::OnShopButtonPressed() {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

// The old button is let go before the new one is taken, and the same button twice is ignored, so
// one press gives one pulse. While disabled nothing is subscribed, as OnEnable does that later.
void GameUI::SetShopButton(Button& button) {
    if (_shopButton.Get() == &button) return;
    if (_shopButton) StopListening(_shopButton->OnClick);
    _shopButton = button;
    if (IsEnabled()) Listen(_shopButton->OnClick, &GameUI::OnShopButtonPressed);
}

bool GameUI::IsPauseButtonShown() const { return _pauseButton->Owner().IsActiveSelf(); }

void GameUI::SetPauseButtonShown(bool isShown) { _pauseButton->Owner().SetActive(isShown); }

void GameUI::OnOpenPauseUI() { _gameUICanvas->SetEnabled(false); }

void GameUI::OnClosePauseUI() { _gameUICanvas->SetEnabled(true); }

void GameUI::OnEnterMiniGame(MiniGames) {
    _isMiniGameOpen = true;
    SetPauseButtonShown(false);
}

void GameUI::OnExitMiniGame(MiniGames) {
    _isMiniGameOpen = false;
    if (!Tutorial::IsUnderWay()) SetPauseButtonShown(true);
}

void GameUI::OnStartTutorial(const TutorialStateSetting&) { SetPauseButtonShown(false); }

void GameUI::OnFinishTutorial() { SetPauseButtonShown(true); }

void GameUI::OnEnterCurrencyShop() { SetPauseButtonShown(false); }

// A shop closed while a station is still open leaves the button hidden; OnExitMiniGame brings it
// back.
void GameUI::OnExitCurrencyShop() {
    if (!Tutorial::IsUnderWay() && !_isMiniGameOpen) SetPauseButtonShown(true);
}

void GameUI::OnSaveGame(bool shouldShowMessage) {
    // A save made while the note is up does not restart it.
    if (!shouldShowMessage || _isSaveMessageShowed) return;
    _isSaveMessageShowed = true;
    tween::Kill(*_savePanel);
    tween::Fade(*_savePanel, 1, AnimationTime);
    // Queued behind the first fade: 0.3 seconds in and 1 second held make a delay of 1.3, and the
    // note is gone at 1.6.
    tween::Fade(*_savePanel, 0, AnimationTime).SetDelay(AnimationTime + SaveMessageDelay);
    // A little after the note has faded out.
    StartRoutine(VLQLibrary::DelayedCall([this] { _isSaveMessageShowed = false; },
                                         AnimationTime + SaveMessageDelay + AnimationTime + 0.03f));
}

void GameUI::OnGetDamage() {
    // The flash before is finished first, so that two tweens never write the same alpha.
    _damageImageTween.Complete();
    _damageImageTween = tween::Value(*this, 0.f, 1.f, _damageImageDuration, [this](float time) {
        _damageImage->SetAlpha(EvaluateCurve(_damageImageAlphaCurve, time));
    });
}

// Health is a fraction with 1 as full. At 0.25 and a maximum alpha of 0.6 the shade goes to 0.75 *
// 0.6 = 0.45.
void GameUI::OnUpdatePlayerHealth(float health) {
    if (health >= 1) {
        // Without this, a fade still running would bring the shade back after it is cleared.
        tween::Kill(*_playerHealthImage);
        return _playerHealthImage->SetAlpha(0);
    }
    OnGetDamage();
    tween::Kill(*_playerHealthImage);
    tween::Fade(*_playerHealthImage, Clamp01(1 - health) * _healthImageMaxAlpha, GlobalConstants::AnimationDuration02);
}

} // namespace sequora
