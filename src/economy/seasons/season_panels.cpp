/*
 * Shows a seasonal hunt's progress and pays its prize, for Halloween or Christmas as _season says.
 * Counter updates from the season's event handler redraw the tally, which then fades on its own.
 * When the handler reports the hunt complete, the prize window takes its reward afresh from
 * SeasonSettings and fades in with an x2 offer. A plain press and a watched ad both end in
 * OnClaimButtonClicked, which pays whatever amounts the window holds at that moment.
 */
#include "economy/seasons/season_panels.h"

#include "economy/seasons/season_event_handler.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/iap.h"
#include "monetization/rewarded_button_panel.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = GlobalConstants::AnimationDuration02;

// None counts as Christmas in the choices below, since only Halloween is tested for.
bool IsHalloween(SeasonTypes season) { return season == SeasonTypes::Halloween; }

} // namespace

// The counter

void SeasonCounterPanel::Start() {
    _hideDuration = SeasonSettings::Load().CounterHideDuration;
    tween::Kill(*_panelGroup);
    _panelGroup->SetAlpha(0);
}

// _season must be set before this runs, as it alone picks which handler's event is heard.
void SeasonCounterPanel::OnEnable() {
    if (IsHalloween(_season))
        Listen(HalloweenEventHandler::OnUpdateCounter, &SeasonCounterPanel::OnUpdateCounter);
    else
        Listen(ChristmasEventHandler::OnUpdateCounter, &SeasonCounterPanel::OnUpdateCounter);
}

void SeasonCounterPanel::OnUpdateCounter(int destroyed, int total) {
    // The casts keep the fraction: 3 of 12 fills 0.25, where integer division would give 0. A hunt
    // with no targets shows a full bar instead of dividing by zero.
    _filler->SetFill(total > 0 ? static_cast<float>(destroyed) / static_cast<float>(total) : 1);
    _amount->SetText(Format("{0}/{1}", destroyed, total));
    Group& group = *_panelGroup;
    // A fade left from the last target would otherwise go on pulling the alpha down under the new
    // tally.
    tween::Kill(group);
    group.SetAlpha(1);
    tween::Fade(group, 0, FadeTime).SetDelay(_hideDuration);
    // Matches the delay plus the fade above: shown at 10 s with a 3 s hold, it is gone at 13 s
    // plus FadeTime.
    _goneAt = Time::Now() + _hideDuration + FadeTime;
    _lastShown = Handle<SeasonCounterPanel>(*this);
}

float SeasonCounterPanel::SecondsLeftShown() {
    // _lastShown is static and may outlive its panel, so its life is checked before anything is
    // read through it.
    if (!_lastShown.IsSameLife() || !_lastShown->IsShown()) return 0;
    return std::max(0.0f, _lastShown->_goneAt - Time::Now());
}

bool SeasonCounterPanel::IsShown() const { return _panelGroup->Alpha() > 0; }

// The prize

void SeasonPrizeWindow::Start() {
    const std::string_view name = IsHalloween(_season) ? "Halloween" : "Christmas";
    _headerText->SetText(Localize(Format("{0}_UI_Header", name)));
    _descText->SetText(Localize(Format("{0}_UI_Desc", name)));
    _claimButtonText->SetText(Localize("Collection_Claim"));
    _currentReward = Prize();
    _consumableRewardAmount = SeasonSettings::Load().ConsumableRewardAmount;
    Refresh();
}

void SeasonPrizeWindow::OnEnable() {
    Listen(_claimButton->OnClick, &SeasonPrizeWindow::OnClaimButtonClicked);
    if (IsHalloween(_season))
        Listen(HalloweenEventHandler::OnCompleteTarget, &SeasonPrizeWindow::OnCompleteHalloweenEvent);
    else
        Listen(ChristmasEventHandler::OnCompleteTarget, &SeasonPrizeWindow::OnCompleteHalloweenEvent);
}

CurrencyData SeasonPrizeWindow::Prize() const {
    const SeasonSettings& settings = SeasonSettings::Load();
    return IsHalloween(_season) ? settings.HalloweenReward : settings.Christmas.QuestReward;
}

void SeasonPrizeWindow::Refresh() {
    _rewardMoneyText->SetText(Format("{0}$", _currentReward.Amount));
    _rewardSprayText->SetText(Format("x{0}", _consumableRewardAmount));
    _rewardSyringeText->SetText(Format("x{0}", _consumableRewardAmount));
}

void SeasonPrizeWindow::OnCompleteHalloweenEvent() {
    // Each showing offers the prize afresh, and is claimed once.
    _currentReward = Prize();
    _consumableRewardAmount = SeasonSettings::Load().ConsumableRewardAmount;
    Refresh();
    _x2Reward->TryToActivate([this] { UpgradeReward(); });
    Fade(true);
}

void SeasonPrizeWindow::UpgradeReward() {
    // A plain claim may have closed the window before the ad reports back; nothing is doubled or
    // paid then.
    if (!_isShown) return;
    // Doubling must come before the claim, which pays these fields: 1000 money and 3 of each tool
    // become 2000 and 6.
    _currentReward.Amount *= 2;
    _consumableRewardAmount *= 2;
    Refresh();
    OnClaimButtonClicked();
}

void SeasonPrizeWindow::OnClaimButtonClicked() {
    if (!_isShown) return;
    _x2Reward->Deactivate();
    OnClaimButtonClick.Raise();
    SaveData& data = SaveSystem::Data();
    (IsHalloween(_season) ? data.Halloween.IsEventComplete : data.Christmas.IsEventComplete) = true;
    GlobalEventsManager::Earn(IsHalloween(_season) ? ProfitTypes::Halloween : ProfitTypes::Christmas, _currentReward);
    IAP::AddConsumable(ToolTypes::Spray, _consumableRewardAmount);
    IAP::AddConsumable(ToolTypes::Syringe, _consumableRewardAmount);
    if (SoundSystem::Instance()) SoundSystem::Instance()->TryToClick();
    if (VibrateSystem::Instance()) VibrateSystem::Instance()->TryToTaptic(TapticTypes::Click);
    // Clears _isShown at once, so a second press during the fade-out pays nothing.
    Fade(false);
}

void SeasonPrizeWindow::Fade(bool isShown) {
    _isShown = isShown;
    Group& group = *_panelGroup;
    tween::Kill(group);
    group.SetTakesInput(isShown);
    // Real time lets the window open and close even while the game's clock stands still.
    tween::Fade(group, isShown ? 1 : 0, FadeTime).OnRealTime();
}

} // namespace sequora
