/*
 * Drives two windows: one hands out the reward for a new level, the other lets the player spend
 * skill points. The first keeps its own copy of the reward, may double it through the rewarded
 * button, and passes the result on through OnClaimButtonClick once per showing. The second holds
 * the player's choices as pending points, by skill in _usedSkillPoints and in total in
 * _skillPointsCounter, and changes the saved record only on the claim. These two must move
 * together, because the total both limits further choices and is the amount spent.
 */
#include "economy/levels/level_up_window.h"

#include "economy/levels/player_level_panel.h"
#include "economy/levels/player_level_system.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/rewarded_button_panel.h"
#include "services/play_store_services_handler.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = GlobalConstants::AnimationDuration02;
/// The level past which applying skill points asks for a review.
constexpr int ReviewLevel = 10;

void Click(TapticTypes pulse) {
    if (SoundSystem::Instance()) SoundSystem::Instance()->TryToClick();
    if (VibrateSystem::Instance()) VibrateSystem::Instance()->TryToTaptic(pulse);
}

// Input changes at once and not at the end of the fade, so a closing window takes no more presses
// while it can still be seen.
void Fade(Group& group, bool isShown) {
    tween::Kill(group);
    group.SetTakesInput(isShown);
    tween::Fade(group, isShown ? 1 : 0, FadeTime).OnRealTime();
}

std::string_view IconOf(const PlayerLevelReward& reward) {
    switch (reward.Type) {
    case PlayerLevelRewardTypes::SoftCurrency: return "kit/money";
    case PlayerLevelRewardTypes::HardCurrency: return "economy/hard";
    default: return reward.Icon;
    }
}

} // namespace

// The level-up window

void LevelUpWindow::Start() { _claimButtonText->SetText(Localize("Rewarded_CollectionExtraReward")); }

void LevelUpWindow::OnEnable() {
    Listen(_claimButton->OnClick, &LevelUpWindow::OnClaimButtonClicked);
    Listen(PlayerLevelPanel::OnLevelUpClick, &LevelUpWindow::OnLevelUpButtonClick);
}

void LevelUpWindow::OnLevelUpButtonClick(const PlayerLevelReward& reward, int level) {
    // A copy, because UpgradeReward doubles the amount and must not change the sender's reward.
    _reward = reward;
    _level = level;
    Initialize();
    Show();
}

void LevelUpWindow::Initialize() {
    // The text shows one more than the level passed in: 4 reads as 5.
    _levelUpText->SetText(Format("{0} {1} {2}", Localize("LevelUp_YouGot"), _level + 1, Localize("LevelUp_Level")));
    _rewardIcon->Owner().SetActive(_reward.Type != PlayerLevelRewardTypes::RestoreEnergy);
    // A reward without an amount has nothing to double, so the rewarded button is switched off and
    // the steps for the amount are skipped.
    if (!_reward.HasAmount()) {
        _rewardText->SetText(Localize("LevelUp_Reward_FullRecovery"));
        _x2Reward->Deactivate();
        return;
    }
    _rewardText->SetText(Format("x{0}", _reward.Amount));
    _rewardIcon->SetSprite(IconOf(_reward));
    _x2Reward->TryToActivate([this] { UpgradeReward(); }, "x2");
}

void LevelUpWindow::UpgradeReward() {
    // The rewarded button calls back later, perhaps when the plain claim has already gone through;
    // the reward must not be doubled and paid again then. Otherwise an amount of 50 becomes 100,
    // is shown as x100 and is claimed straight away.
    if (_isClaimed) return;
    _reward.Amount *= 2;
    _rewardText->SetText(Format("x{0}", _reward.Amount));
    OnClaimButtonClicked();
}

void LevelUpWindow::Show() {
    _isShown = true;
    _isClaimed = false;
    Fade(*_panelGroup, true);
}

void LevelUpWindow::Hide() {
    _isShown = false;
    Fade(*_panelGroup, false);
}

void LevelUpWindow::OnClaimButtonClicked() {
    if (_isClaimed) return;
    // Set before the event is raised, so that a second press, or a call from within a listener,
    // returns at the check above.
    _isClaimed = true;
    _x2Reward->Deactivate();
    // Listeners get a local copy, which stays the same even if one of them causes _reward to be
    // replaced.
    const PlayerLevelReward reward = _reward;
    OnClaimButtonClick.Raise(reward);
    Click(TapticTypes::Click);
    Hide();
}

// A skill

void SkillPanel::OnEnable() {
    Listen(_plusButton->OnClick, [this] { Press(*_plusButton, OnPlusButton); });
    Listen(_minusButton->OnClick, [this] { Press(*_minusButton, OnMinusButton); });
}

void SkillPanel::Initialize(PlayerSkillTypes kind) {
    _type = kind;
    _skillName->SetText(Localize(Format("Skill_Name_{0}", kind)));
    _skillDescription->SetText(Localize(Format("Skill_Desc_{0}", kind)));
    _skillDescription->SetAlpha(0);
    // Both buttons stay hidden until UpdateUI knows how many points there are to spend.
    ChangePlusButtonStatus(false);
    ChangeMinusButtonStatus(false);
}

void SkillPanel::ChangePlusButtonStatus(bool isShown) { _plusButton->Owner().SetActive(isShown); }

void SkillPanel::ChangeMinusButtonStatus(bool isShown) { _minusButton->Owner().SetActive(isShown); }

void SkillPanel::UpdateValue(float value, bool fast) {
    // A fill animation still running would overwrite the new value, even one that is set at once.
    tween::Kill(*_filler);
    if (fast)
        _filler->SetFill(value);
    else
        tween::Fill(*_filler, value, FadeTime);
}

void SkillPanel::ChangeDescriptionStatus(bool isShown) {
    tween::Kill(*_skillDescription);
    tween::Fade(*_skillDescription, isShown ? 1 : 0, FadeTime);
}

void SkillPanel::Press(Button& button, Event<PlayerSkillTypes>& event) {
    tween::Kill(button.Owner());
    tween::PunchScale(button.Owner(), {.Strength = Vec3(0.05f), .Duration = 0.2f});
    Click(TapticTypes::Light);
    event.Raise(_type);
}

// The skills window

void SkillsWindow::Start() {
    _freePointsPrefix = Localize("Skill_Window_FreePoints");
    const PlayerLevelSettings& settings = PlayerLevelSettings::Load();
    // Panels take their skill by position, while the plus and minus handlers index the pending
    // points by the skill's value. GetSkillType therefore has to give each position the skill with
    // that same value, or UpdateUI would show one skill's points on another's panel.
    for (std::size_t number = 0; number < _skillPanels.size(); ++number)
        _skillPanels[number]->Initialize(settings.GetSkillType(static_cast<int>(number)));
}

void SkillsWindow::OnEnable() {
    Listen(_claimButton->OnClick, &SkillsWindow::OnClaimButtonClick);
    Listen(PlayerLevelSystem::OnAddSkillPoint, &SkillsWindow::Show);
    Listen(SkillPanel::OnPlusButton, &SkillsWindow::OnPlusSkillButton);
    Listen(SkillPanel::OnMinusButton, &SkillsWindow::OnMinusSkillButton);
}

void SkillsWindow::Show() {
    // Each opening starts with no pending points, so choices left unclaimed are dropped. The list
    // gets one entry per panel, as UpdateUI reads it by panel number.
    _usedSkillPoints.assign(_skillPanels.size(), 0);
    _skillPointsCounter = 0;
    _isShown = true;
    UpdateUI(true);
    Fade(*_panelGroup, true);
}

void SkillsWindow::Hide() {
    _isShown = false;
    Fade(*_panelGroup, false);
}

void SkillsWindow::UpdateUI(bool fast) {
    const PlayerLevelSaveData& record = SaveSystem::Data().PlayerLevel;
    for (std::size_t number = 0; number < _skillPanels.size(); ++number) {
        SkillPanel& panel = *_skillPanels[number];
        const int pending = _usedSkillPoints[number];
        // The pending points are passed along with the saved skill, so the bar previews the
        // upgrade while the record stays as it is.
        panel.UpdateValue(record.GetSkillNormalizedValue(panel.Type(), pending), fast);
        panel.ChangeMinusButtonStatus(pending > 0);
        // The limit is shared by all skills. With 3 saved points and 2 pending, each panel still
        // shows its plus and the text says 1; the third press hides the plus on all of them.
        panel.ChangePlusButtonStatus(_skillPointsCounter < record.SkillPoints);
        panel.ChangeDescriptionStatus(pending > 0);
    }
    _freePointsText->SetText(Format("{0}: {1}", _freePointsPrefix, record.SkillPoints - _skillPointsCounter));
    _claimButton->SetInteractable(_skillPointsCounter > 0);
}

void SkillsWindow::OnPlusSkillButton(PlayerSkillTypes kind) {
    // The handler checks the limit itself and does not rely on the button being hidden, so the
    // total cannot pass the saved points here.
    if (!_isShown || _skillPointsCounter >= SaveSystem::Data().PlayerLevel.SkillPoints) return;
    ++_usedSkillPoints.at(ToInt(kind));
    ++_skillPointsCounter;
    UpdateUI(false);
}

void SkillsWindow::OnMinusSkillButton(PlayerSkillTypes kind) {
    // Checked for this skill and not for the total, so a minus cannot take back a point placed on
    // another skill.
    if (!_isShown || _usedSkillPoints.at(ToInt(kind)) <= 0) return;
    --_usedSkillPoints.at(ToInt(kind));
    --_skillPointsCounter;
    UpdateUI(false);
}

void SkillsWindow::OnClaimButtonClick() {
    if (!_isShown || _skillPointsCounter <= 0) return;
    PlayerLevelSaveData& record = SaveSystem::Data().PlayerLevel;
    for (std::size_t number = 0; number < _usedSkillPoints.size(); ++number) {
        if (_usedSkillPoints[number] <= 0) continue;
        // The index turns back into the skill it was counted under in OnPlusSkillButton.
        record.UpgradeSkill(static_cast<PlayerSkillTypes>(number), _usedSkillPoints[number]);
        _usedSkillPoints[number] = 0;
    }
    tween::PunchScale(_claimButton->Owner(), {.Strength = Vec3(0.05f), .Duration = 0.2f});
    Click(TapticTypes::Light);
    // The total equals the sum of the entries just applied: 2 points on one skill and 1 on another
    // spend 3. It has to be read before it is reset.
    record.SpendSkillPoint(_skillPointsCounter);
    _skillPointsCounter = 0;
    Hide();
    // Saved after both the upgrades and the spending, so that the file does not hold one without
    // the other.
    SaveSystem::Instance()->Save(false, false);
    // Only a player well into the game is asked for a review.
    if (SaveSystem::Data().PlayerLevel.Level > ReviewLevel)
        if (const auto services = PlayStoreServicesHandler::Instance()) services->CallRateUs();
}

} // namespace sequora
