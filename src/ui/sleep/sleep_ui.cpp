/*
 * Runs one visit to the bed, from the day's results through the night to the morning. Start fills
 * the first page from the save and clears that record. The sleep button raises
 * OnSleepButtonClicked; the notices that arrive while it runs are gathered, sorted and put into
 * ready-made panels, and the pages cross-fade once the event has returned. Both wake buttons and
 * the rewarded offer end in one guarded step, which goes to the upgrade page if that opens and
 * straight out otherwise. _hasWoken is never set back, so an instance serves a single night.
 */
#include "ui/sleep/sleep_ui.h"

#include "economy/notices/new_day_event_panel.h"
#include "economy/shop/sleep_upgrade_page.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/fades.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/rewarded_button_panel.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace sequora {
namespace {

constexpr float PageFadeTime = GlobalConstants::AnimationDuration02;
/// From the start of a page's fade to the moment that it takes touches.
constexpr float PageInputDelay = GlobalConstants::AnimationDuration05;

bool IsTutorialCompleted() { return SaveSystem::Data().Tutorial.IsCompleted; }

// The minus sign comes from the number itself, so callers pass losses as a negative amount.
std::string TotalText(int amount) { return Format("{0}: {1}$", Localize("DayResult_Total"), amount); }

/// Lists one row per kind, in the order of the kinds, for as many kinds as there are rows. Returns the sum of the
/// kinds that were listed.
template <class Kind>
int FillRows(const std::vector<ResourceData<Kind>>& entries, std::vector<DayResultPanel>& rows, std::string_view prefix,
             int sign) {
    int total = 0;
    std::size_t row = 0;
    // Walking the kinds rather than the entries fixes the row order, whatever order the entries
    // were recorded in. With sign -1, two entries of 30 and 20 give one row, "x2" and "-50$", and
    // add 50 to the total.
    for (const Kind kind : EnumValues<Kind>) {
        int count = 0;
        int sum = 0;
        for (const auto& entry : entries)
            if (entry.Type == kind) {
                ++count;
                sum += entry.Amount;
            }
        // A kind with no entries uses up no row. A kind that finds no row left is also kept out of
        // the total, so the total matches the rows on screen.
        if (count == 0 || row >= rows.size()) continue;
        const DayResultPanel& panel = rows[row++];
        panel.Object->SetActive(true);
        panel.Info->SetText(Localize(Format("{0}_{1}", prefix, kind)));
        panel.Count->SetText(Format("x{0}", count));
        panel.Amount->SetText(Format("{0}$", sign * sum));
        total += sum;
    }
    for (; row < rows.size(); ++row) rows[row].Object->SetActive(false);
    return total;
}

void ShowPage(const Handle<Group>& page, Behaviour& owner) {
    owner.StartRoutine(VLQLibrary::DOFadePanelGroup(page, 1, PageFadeTime));
}

} // namespace

void SleepUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(_sleepButton->OnClick, &SleepUI::OnSleepButtonClick);
    Listen(_wakeButton->OnClick, &SleepUI::OnWakeButtonClick);
    Listen(_wakeButtonForRewarded->OnClick, &SleepUI::OnWakeButtonClick);
    Listen(GlobalEventsManager::OnNewDayEvent, &SleepUI::OnNewDayEvent);
    Listen(DayManager::OnCompleteComposingNewDayEvents, &SleepUI::OnCompleteComposingNewDayEvents);
}

void SleepUI::Start() { Initialize(); }

void SleepUI::Initialize() {
    // Day.Number counts from zero: a stored 0 is shown as day 1.
    _dayNumber->SetText(Format("{0} {1}", Localize("DayResult_DayNumber"), SaveSystem::Data().Day.Number + 1));
    FillResults();
    // A profit of 120 against losses of 150 reads -30$ in the loss colour; a day that breaks even
    // takes the profit colour.
    _dayTotalText->SetText(TotalText(_totalProfit - _totalLosses));
    _dayTotalText->SetColor(_totalProfit < _totalLosses ? _colorIfDayIsLoss : _colorIfDayIsProfit);

    _resultPanelGroup->SetShown(true);
    // Both pages lie on the same spot, so the second must be unseen and deaf to touches until the
    // night is over.
    _newDayPanelGroup->SetAlpha(0);
    _newDayPanelGroup->SetTakesInput(false);

    const bool isLearning = !IsTutorialCompleted();
    _sleepButtonTutorialFinger->SetActive(isLearning);
    _wakeButtonTutorialFinger->SetActive(isLearning);
    // The offer stays hidden through the tutorial, since the sleep button turns it on just for
    // players who have completed it.
    _wakeUpRewardedButton->Owner().SetActive(false);
}

void SleepUI::FillResults() {
    DayResultsSaveData& results = SaveSystem::Data().DayResult;
    FillProfits(results.Profits);
    FillLosses(results.Losses);
    // What the screen has listed is done with, whether or not the player goes on to sleep.
    results.Clear();
}

void SleepUI::FillProfits(const std::vector<ProfitData>& profits) {
    _totalProfit = FillRows(profits, _profitPanels, "Profit", 1);
    // Rows are filled from the front, so an inactive first row means that nothing was listed. The
    // column needs at least one row for this.
    _noProfits->SetActive(!_profitPanels.front().Object->IsActiveSelf());
    _profitTotalText->SetText(TotalText(_totalProfit));
}

void SleepUI::FillLosses(const std::vector<LossData>& losses) {
    // The total is kept positive, as Initialize subtracts it; the sign is turned for display
    // alone.
    _totalLosses = FillRows(losses, _lossesPanels, "Loss", -1);
    _noLosses->SetActive(!_lossesPanels.front().Object->IsActiveSelf());
    _lossesTotalText->SetText(TotalText(-_totalLosses));
}

void SleepUI::OnSleepButtonClick() {
    // Must come before the event: the night's notices arrive while it is being raised, and
    // clearing afterwards would lose them.
    _newDayEvents.clear();
    OnSleepButtonClicked.Raise();
    _resultPanelGroup->SetTakesInput(false);

    if (IsTutorialCompleted()) {
        // A hurt player is offered to wake up healthy for an ad, beside a plain wake button that is always there
        // in case no ad is ready.
        const bool isHurt = SaveSystem::Data().Health < 1;
        _wakeUpRewardedButton->Owner().SetActive(isHurt);
        if (isHurt) _wakeUpRewardedButton->TryToActivate([this] { WakeUpHealthy(); });
        _wakeButtonForRewarded->Owner().SetActive(isHurt);
        _wakeButton->Owner().SetActive(!isHurt);
    }

    StartRoutine(VLQLibrary::DOFadePanelGroup(_resultPanelGroup, 0, PageFadeTime));
    ShowPage(_newDayPanelGroup, *this);
    // By the time this fires the player may have woken; turning input on then would bring a fading
    // page back to life.
    StartRoutine(VLQLibrary::DelayedCall(
        [this] {
            if (_hasWoken) return;
            _newDayPanelGroup->SetTakesInput(true);
            _wakeButton->SetInteractable(true);
        },
        PageInputDelay));
}

void SleepUI::OnNewDayEvent(NewDayEventTypes kind, int value) {
    if (kind == NewDayEventTypes::QueueSize || kind == NewDayEventTypes::NewDayComes) return;
    // The first notice of a kind wins, and a later one is dropped together with its value.
    if (std::ranges::find(_newDayEvents, kind, &std::pair<NewDayEventTypes, int>::first) != _newDayEvents.end()) return;
    _newDayEvents.emplace_back(kind, value);
}

void SleepUI::OnCompleteComposingNewDayEvents(int day) {
    _newDayNumber->SetText(Format("{0} {1}", Localize("DayResult_DayNumber"), day + 1));
    _noNotices->SetActive(_newDayEvents.empty());
    // Lowest value first; notices of equal value keep their order of arrival. Any notices beyond
    // the last panel are not shown.
    std::ranges::stable_sort(_newDayEvents, {}, [](const auto& notice) { return notice.second; });
    std::size_t row = 0;
    for (; row < _eventPanels.size() && row < _newDayEvents.size(); ++row) {
        _eventPanels[row]->Owner().SetActive(true);
        _eventPanels[row]->Initialize(_newDayEvents[row].first, _newDayEvents[row].second);
    }
    for (; row < _eventPanels.size(); ++row) _eventPanels[row]->Owner().SetActive(false);
}

void SleepUI::WakeUpHealthy() {
    // Raised first, so that healing is handled before the wake step can end the visit.
    OnHeal.Raise();
    OnWakeButtonClick();
}

void SleepUI::OnWakeButtonClick() {
    // Three controls lead here, and the first press decides; without this the morning could be
    // started twice.
    if (_hasWoken) return;
    _hasWoken = true;
    // The page fades out under the player's thumb: nothing on it may be pressed again.
    _newDayPanelGroup->SetTakesInput(false);
    // The morning starts as the player leaves the screen, from this page or from the upgrade page.
    if (_upgradePage && _upgradePage->TryToOpen()) {
        StartRoutine(VLQLibrary::DOFadePanelGroup(_newDayPanelGroup, 0, PageFadeTime));
        return;
    }
    ExitSleepMode();
}

void SleepUI::ExitSleepMode() {
    // The morning's listeners run while the panel is still open; the base class closes it
    // afterwards.
    OnWakeButtonClicked.Raise();
    MiniGameUI::OnExitButtonClicked();
}

} // namespace sequora
