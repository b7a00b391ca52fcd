/*
 * Keeps the crosshair, the two joysticks and two small buttons in step with events from the
 * vision, interactions, mini games, saves, ads and the tutorial. What the player looks at sets the
 * crosshair's sprite, size, alpha and text, and looking away brings back a default that depends on
 * the chosen tool. Flags remember whether a mini game or the tutorial is running. Show reads them,
 * so a handler must change its flag before it calls Show.
 */
#include "player/controls/control_ui.h"

#include "economy/daily/daily_reward_system.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/tween.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "player/controls/cursor_settings.h"
#include "player/controls/joystick.h"
#include "player/interaction/interaction_handler.h"
#include "player/stations/mini_game.h"
#include "player/tools/tools_inventory_ui.h"
#include "player/vision/vision.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {

void ControlUI::OnEnable() {
    Listen(_closeBannerButton->OnClick, [] { OnCloseBannerButtonClick.Raise(); });
    Listen(_dailyRewardButton->OnClick, &ControlUI::OnDailyRewardClick);
    // The gift stays hidden until the daily reward status says that one is ready.
    _dailyRewardButton->Owner().SetActive(false);

    Listen(InteractionHandler::OnStartLookAtSomething, &ControlUI::SetCursor);
    Listen(Vision::OnLookAtCollectable, &ControlUI::SetCursor);
    Listen(Vision::OnLookAtSymptom, &ControlUI::SetCursor);
    Listen(Vision::OnLookAtNPC, &ControlUI::SetCursor);
    Listen(InteractionHandler::OnStopLookAtSomething, &ControlUI::ResetCursor);
    Listen(MiniGame::OnStartMiniGame, [this] {
        _isMiniGameActive = true;
        Hide();
    });
    Listen(MiniGame::OnExitMiniGame, [this] {
        // Were Show called first, it would still see a mini game and leave the joysticks off and
        // the gift invisible.
        _isMiniGameActive = false;
        Show();
    });
    Listen(SaveSystem::OnLoadSave, &ControlUI::OnLoadSave);
    Listen(AdsSystem::OnShowBanner, &ControlUI::OnShowBanner);
    Listen(AdsSystem::OnHideBanner, [this] { _closeBannerButton->Owner().SetActive(false); });
    Listen(DailyRewardSystem::OnInitializeDailyRewardStatus,
           [this](bool isReady) { _dailyRewardButton->Owner().SetActive(isReady); });
    // The joysticks are not switched off here: the flag only keeps Show from switching them on,
    // for instance when a mini game ends during the tutorial.
    Listen(Tutorial::OnStartTutorial, [this] { _isTutorialActive = true; });
    Listen(Tutorial::OnUpdateTutorialState, [this] { _isTutorialActive = true; });
    Listen(Tutorial::OnFinishTutorial, [this] {
        _isTutorialActive = false;
        Show();
    });
    Listen(ToolsInventoryUI::OnClickInventoryButton, &ControlUI::OnChangeTool);
}

void ControlUI::SetCursor(CursorIconTypes icon, const std::string& text) {
    SetCursorText(text);
    _cursorImage->SetSprite(_cursorSettings->GetIcon(icon));
    FitCursor(icon);
}

void ControlUI::SetCursorText(const std::string& text) {
    // The vision says again and again what is looked at: only a new name starts the reading time afresh.
    if (text == _cursorText->GetText()) return;
    _cursorText->SetText(text);
    // The fade of the previous name must end here, or it would go on to dim the new one.
    tween::Kill(*_cursorText);
    _cursorText->SetAlpha(1);
    // A name stays at full alpha for 1.5 seconds, then sinks to 0.25 over 0.4 seconds. An empty
    // text has nothing to dim.
    if (!text.empty())
        tween::Fade(*_cursorText, CursorTextDimmedAlpha, 0.4f).SetDelay(CursorTextReadSeconds).OnRealTime();
}

void ControlUI::ResetCursor() {
    SetCursorText({});
    _cursorImage->SetSprite(_cursorSettings->GetIcon(_currentDefaultCursorType));
    FitCursor(_currentDefaultCursorType);
}

// Stops the running tweens first, so that two never pull the size or the alpha towards different
// goals when the target changes quickly.
void ControlUI::FitCursor(CursorIconTypes icon) {
    const float duration = _cursorSettings->ChangeCursorSizeDuration;
    tween::Kill(*_cursorImageTransform);
    tween::Kill(*_cursorImage);
    tween::Resize(*_cursorImageTransform, _cursorSettings->GetSize(icon), duration);
    tween::Fade(*_cursorImage, _cursorSettings->GetAlpha(icon), duration);
}

// The crosshair is redrawn only when the default itself changes, from Empty to Aim or back. A
// change between two tools that are not weapons leaves it alone, so the icon of something being
// looked at survives.
void ControlUI::OnChangeTool(ToolTypes type) {
    if (type == ToolTypes::Weapon) {
        if (_currentDefaultCursorType == CursorIconTypes::Empty) {
            _cursorImage->SetSprite(_cursorSettings->GetIcon(CursorIconTypes::Aim));
            FitCursor(CursorIconTypes::Aim);
        }
        // Set after the comparison above, which needs the old default.
        _currentDefaultCursorType = CursorIconTypes::Aim;
        return;
    }
    if (_currentDefaultCursorType == CursorIconTypes::Aim) {
        _cursorImage->SetSprite(_cursorSettings->GetIcon(CursorIconTypes::Empty));
        FitCursor(CursorIconTypes::Empty);
    }
    _currentDefaultCursorType = CursorIconTypes::Empty;
}

void ControlUI::OnLoadSave(SaveData& data) {
    // Kept for OnShowBanner, which has no save data passed to it.
    _isAdsEnabled = data.Ads.IsAdsEnabled;
    _closeBannerButton->Owner().SetActive(data.Ads.IsAdsEnabled && data.Tutorial.IsCompleted);
    FitCursor(_currentDefaultCursorType);
}

void ControlUI::OnShowBanner(BannerPlacementTypes) {
    // Without a save system the tutorial counts as unfinished, and the close button stays hidden.
    const bool isTutorialCompleted = SaveSystem::Instance() && SaveSystem::Data().Tutorial.IsCompleted;
    _closeBannerButton->Owner().SetActive(_isAdsEnabled && isTutorialCompleted);
}

void ControlUI::OnDailyRewardClick() {
    OnDailyRewardButtonClick.Raise();
    _dailyRewardButton->Owner().SetActive(false);
    if (const auto vibration = VibrateSystem::Instance()) vibration->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

void ControlUI::Show() {
    _cursor->SetActive(true);
    // The gift is hidden through its group, because the active state of its button already tells
    // whether a reward is ready and must not be lost during a mini game.
    _dailyRewardGroup->SetAlpha(_isMiniGameActive ? 0 : 1);
    _dailyRewardGroup->SetTakesInput(!_isMiniGameActive);
    // This only switches the joysticks on. During a tutorial or a mini game they keep the state
    // they had, which after Hide is off.
    if (!_isTutorialActive && !_isMiniGameActive) {
        _moveJoystick->Owner().SetActive(true);
        _rotateJoystick->Owner().SetActive(true);
    }
}

void ControlUI::Hide() {
    _cursor->SetActive(false);
    _dailyRewardGroup->SetAlpha(0);
    _dailyRewardGroup->SetTakesInput(false);
    _moveJoystick->Owner().SetActive(false);
    _rotateJoystick->Owner().SetActive(false);
}

} // namespace sequora
