/*
 * Shows the daily rewards as a set of cells and lets the player claim the current one. Open fills
 * the cells from the record's day number and the settings, then fades the panel in. A pressed cell
 * raises an event with its number, and the window answers with an info box that fades away by
 * itself. The claim only closes the window and raises OnClaimDailyRewardClick; paying is left to
 * the listener. _isShown is set by Open and cleared by the claim, so a second press during the
 * fade does nothing.
 */
#include "economy/daily/daily_reward_window.h"

#include "economy/daily/daily_reward_save_data.h"
#include "economy/daily/daily_reward_system.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = GlobalConstants::AnimationDuration02;

void Click() {
    if (VibrateSystem::Instance()) VibrateSystem::Instance()->TryToTaptic(TapticTypes::Light);
    if (SoundSystem::Instance()) SoundSystem::Instance()->TryToClick();
}

std::string TypeKey(DailyRewardTypes type, std::string_view part) {
    return Format("DailyReward_Type_{0}_{1}", type, part);
}

} // namespace

// A day

void DailyRewardCell::OnEnable() { Listen(_button->OnClick, &DailyRewardCell::OnClick); }

void DailyRewardCell::Initialize(const DailyReward& reward, DailyRewardStatus status, int number) {
    _number = number;
    const bool isActive = status == DailyRewardStatus::Active;
    _icon->SetSprite(DailyRewardSettings::Load().GetIcon(reward.Type));
    _outline->Owner().SetActive(isActive);
    _amount->Owner().SetActive(reward.HasCount());
    if (reward.HasCount()) _amount->SetText(Format("{0}", reward.Count));
    _day->SetText(Format("{0}", number + 1));
    _claimed->SetActive(status == DailyRewardStatus::Claimed);
    if (!isActive) return;
    _background->SetColor(_presentColor);
    _background->Owner().SetLocalScale(Vec3(_activeScale));
}

void DailyRewardCell::OnClick() {
    OnClickDailyRewardCell.Raise(_number);
    Click();
    // Finishing a running punch first brings the scale back to rest, so quick presses do not add
    // up. The punch scales the cell's own object, while today's larger scale sits on the
    // background below it, so neither overwrites the other.
    tween::Complete(Owner());
    tween::PunchScale(Owner(), {.Strength = Vec3(0.05f), .Duration = 0.2f});
}

// The window

void DailyRewardWindow::OnEnable() {
    Listen(_claimButton->OnClick, &DailyRewardWindow::OnClaimClick);
    Listen(DailyRewardSystem::OnCallToOpenDailyRewardWindow, &DailyRewardWindow::Open);
    Listen(DailyRewardCell::OnClickDailyRewardCell, &DailyRewardWindow::ShowInfo);
}

void DailyRewardWindow::Open(DailyRewardSaveData& record) {
    const DailyRewardSettings& settings = DailyRewardSettings::Load();
    _currentDay = record.ActiveDayNumber;
    for (std::size_t number = 0; number < _cells.size(); ++number) {
        const int day = static_cast<int>(number);
        const bool hasReward = settings.HasRewardForDay(day);
        // Cells beyond the end of the list are hidden: with 5 rewards, cells 5 and 6 disappear.
        // Skipping them also keeps GetReward from throwing.
        _cells[number]->Owner().SetActive(hasReward);
        if (!hasReward) continue;
        // With _currentDay at 2, cells 0 and 1 are claimed, 2 is active and the later ones are
        // still to come.
        const DailyRewardStatus status = day < _currentDay    ? DailyRewardStatus::Claimed
                                         : day == _currentDay ? DailyRewardStatus::Active
                                                              : DailyRewardStatus::Future;
        _cells[number]->Initialize(settings.GetReward(day), status, day);
    }
    // After the last reward there is no current one, and GetReward would throw.
    if (settings.HasRewardForDay(_currentDay)) ShowCurrentReward(settings.GetReward(_currentDay));
    _isShown = true;
    // A fade-out still running would otherwise go on pulling the panel's alpha down.
    tween::Kill(*_panelGroup);
    _panelGroup->SetTakesInput(true);
    tween::Fade(*_panelGroup, 1, FadeTime).OnRealTime();
}

void DailyRewardWindow::ShowCurrentReward(const DailyReward& reward) {
    _currentIcon->SetSprite(DailyRewardSettings::Load().GetIcon(reward.Type));
    switch (reward.Type) {
    case DailyRewardTypes::SoftCurrency:
        _currentName->SetText(Format("{0} x{1}", Localize(TypeKey(reward.Type, "Name")), reward.Count));
        break;
    case DailyRewardTypes::Spray:
    case DailyRewardTypes::Syringe: _currentName->SetText(Format("{0} x{1}", reward.GoodName(), reward.Count)); break;
    case DailyRewardTypes::Katana:
    case DailyRewardTypes::Flamethrower: _currentName->SetText(reward.GoodName()); break;
    }
}

void DailyRewardWindow::ShowInfo(int number) {
    const DailyRewardSettings& settings = DailyRewardSettings::Load();
    if (!settings.HasRewardForDay(number)) return;
    const DailyReward& reward = settings.GetReward(number);
    const std::string description = Localize(TypeKey(reward.Type, "Desc"));
    _infoText->SetText(reward.IsGood() ? Format("{0}\n{1}", reward.GoodName(), description) : description);
    // Above the cell, or below it where that would be too low.
    Rect& info = Rect::Of(_infoGroup->Owner());
    Object& space = *info.Owner().Parent();
    // The cell is measured in the space of the info box's parent, because the box's anchored
    // position is set in that space.
    const Vec2 centre = Rect::Of(_cells.at(number)->Owner()).AreaIn(space).Center();
    float y = centre.y + _infoOffset;
    // The limit lies a quarter of the height below the middle. In a space 1000 high it is -250: a
    // cell at -400 would put the box at -280, which is too low, so it goes to -520 instead.
    if (y < -0.25f * Rect::Of(space).Size().y) y = centre.y - _infoOffset;
    info.SetAnchoredPosition({centre.x, y});
    // Completing the previous sequence leaves the box at alpha 0, so the info for a newly pressed
    // cell fades in from hidden.
    tween::Complete(*_infoGroup);
    tween::Sequence(*_infoGroup)
        .Append(tween::Fade(*_infoGroup, 1, FadeTime))
        .AppendInterval(_infoDuration)
        .Append(tween::Fade(*_infoGroup, 0, FadeTime));
}

void DailyRewardWindow::OnClaimClick() {
    if (!_isShown) return;
    _isShown = false;
    _claimButton->Owner().SetActive(false);
    tween::Kill(*_panelGroup);
    _panelGroup->SetTakesInput(false);
    tween::Fade(*_panelGroup, 0, FadeTime).OnRealTime();
    // Raised after _isShown and the panel's input are off, so listeners already see the window as
    // closed.
    OnClaimDailyRewardClick.Raise();
    Click();
}

} // namespace sequora
