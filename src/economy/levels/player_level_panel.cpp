/*
 * Keeps the level display in step with events and passes the player's click on. PlayerLevelSystem
 * reports the level, the experience and a level ready to be claimed; the panel stores that reward
 * and hands it on through OnLevelUpClick when the button is pressed. Whether the panel is seen is
 * a separate matter: the tutorial, mini games and the currency shop show or hide the whole group
 * while the contents go on being updated. Once the highest level is reached, _isOnMaxLevel stays
 * set and experience no longer moves the bar.
 */
#include "economy/levels/player_level_panel.h"

#include "economy/levels/player_level_system.h"
#include "economy/shop/currency_shop_events.h"
#include "economy/shop/shop.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/math.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

// Both fills run to the same value. The slow one takes five times as long, so it trails behind the
// fast one after a change.
constexpr float FastFillTime = 0.1f;
constexpr float SlowFillTime = 0.5f;

} // namespace

void PlayerLevelPanel::Start() {
    _levelUpButtonText->SetText(Localize("Rewarded_CollectionExtraReward"));
    // The highest level may already have been set before Start runs. Without this check its
    // caption would be overwritten by the ordinary one.
    if (!_isOnMaxLevel) _nextLevelText->SetText(Localize("LevelSystem_Level"));
}

void PlayerLevelPanel::OnEnable() {
    Listen(_levelUpButton->OnClick, &PlayerLevelPanel::OnLevelUpButtonClicked);
    Listen(SaveSystem::OnLoadSave, &PlayerLevelPanel::OnLoadSave);
    Listen(PlayerLevelSystem::OnUpdateLevel, &PlayerLevelPanel::OnUpdateLevel);
    Listen(PlayerLevelSystem::OnUpdateExp, &PlayerLevelPanel::OnUpdateExp);
    Listen(PlayerLevelSystem::OnLevelUp, &PlayerLevelPanel::OnLevelUp);
    // Raised last in a claim, after the experience and level events, so the bar that OnLevelUp
    // took away returns with the new values already given to it.
    Listen(PlayerLevelSystem::OnAddSkillPoint, [this] {
        if (!_isOnMaxLevel) _fillerPanel->SetActive(true);
    });
    Listen(PlayerLevelSystem::OnReachMaxLevel, &PlayerLevelPanel::SetOnMaxLevelState);
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames) { Hide(); });
    Listen(MiniGame::OnExitMiniGame, &PlayerLevelPanel::OnExitMiniGame);
    Listen(Tutorial::OnFinishTutorial, [this] {
        _isTutorial = false;
        Show();
    });
    Listen(CurrencyShopEvents::OnOpenCurrencyShop, [this] {
        // Remembers whether the panel was open, so that leaving the shop does not bring up a panel
        // that the tutorial or a mini game had hidden.
        _wasOpen = _isOpen;
        Hide();
    });
    Listen(CurrencyShopEvents::OnExitCurrencyShop, [this] {
        if (_wasOpen) Show();
    });
}

void PlayerLevelPanel::OnLoadSave(SaveData& data) {
    if (!data.Tutorial.IsCompleted) {
        _isTutorial = true;
        Hide();
        return;
    }
    Show();
    // OnUpdateLevel may set the same state for the same save. That does no harm, since
    // SetOnMaxLevelState only writes fixed values.
    if (data.PlayerLevel.IsMaxLevel()) SetOnMaxLevelState();
}

void PlayerLevelPanel::OnLevelUpButtonClicked() {
    // The button goes before the event is raised, so one offer is passed on by one click. The bar
    // stays away until OnAddSkillPoint.
    _levelUpButton->Owner().SetActive(false);
    OnLevelUpClick.Raise(_reward, _level);
    if (SoundSystem::Instance()) SoundSystem::Instance()->TryToClick();
    if (VibrateSystem::Instance()) VibrateSystem::Instance()->TryToTaptic(TapticTypes::Click);
}

// The highest level keeps its own display, whatever comes after.
void PlayerLevelPanel::OnUpdateLevel(int level) {
    if (level >= GlobalConstants::MaxPlayerLevel) {
        SetOnMaxLevelState();
        return;
    }
    // Levels are stored from 0: a stored 4 shows 5 as the current level and 6 as the next.
    _currentLevelText->SetText(Format("{0}", level + 1));
    _nextLevelNumberText->SetText(Format("{0}", level + 2));
}

void PlayerLevelPanel::OnUpdateExp(float exp, float required) {
    if (_isOnMaxLevel) return;
    // 40 of 100 gives 0.4, and 130 of 100 is held at 1. A requirement of 0 counts as full and
    // avoids the division.
    const float progress = required > 0 ? Clamp01(exp / required) : 1;
    // A tween still running from the last gain would go on writing its old target over the new
    // one, so both are stopped first, also before the direct SetFill below.
    tween::Kill(*_fillerFast);
    tween::Kill(*_fillerSlow);
    if (_isTutorial) {
        _fillerFast->SetFill(progress);
        _fillerSlow->SetFill(progress);
        return;
    }
    tween::Fill(*_fillerFast, progress, FastFillTime);
    tween::Fill(*_fillerSlow, progress, SlowFillTime);
}

// May come several times for the same level, as each gain repeats the offer until it is clicked.
// Repeating it only stores the same offer again and leaves the button up.
void PlayerLevelPanel::OnLevelUp(const PlayerLevelReward& reward, int level) {
    _reward = reward;
    _level = level;
    // The bar and the button fill the same box, so one has to go when the other comes.
    _fillerPanel->SetActive(false);
    _levelUpButton->Owner().SetActive(true);
}

void PlayerLevelPanel::OnExitMiniGame(MiniGames) {
    // Either sign of a tutorial keeps the panel hidden: the tutorial's own state, or the flag set
    // when the save was loaded.
    if (!Tutorial::IsUnderWay() && !_isTutorial) Show();
}

// The flag is set first so that later experience events are ignored, and the tweens are killed so
// that none refills the bar after it is emptied.
void PlayerLevelPanel::SetOnMaxLevelState() {
    _isOnMaxLevel = true;
    tween::Kill(*_fillerFast);
    tween::Kill(*_fillerSlow);
    _fillerFast->SetFill(0);
    _fillerSlow->SetFill(0);
    _fillerPanelBg->SetEnabled(false);
    _levelUpButton->Owner().SetActive(false);
    _currentLevelText->SetText(Format("{0}", GlobalConstants::MaxPlayerLevel));
    _nextLevelText->SetText(Localize("LevelSystem_LevelMax"));
    _nextLevelNumberText->SetText("");
}

// Changes only the group's alpha and input. The object stays active, so its listeners keep the
// level and the bar current while nothing is seen.
void PlayerLevelPanel::Show() {
    _isOpen = true;
    _panelGroup->SetAlpha(1);
    _panelGroup->SetTakesInput(true);
}

void PlayerLevelPanel::Hide() {
    _isOpen = false;
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
}

} // namespace sequora
