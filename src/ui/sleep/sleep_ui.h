#pragma once

#include "engine/core/color.h"
#include "foundation/money/day_results_save_data.h"
#include "player/stations/mini_game_ui.h"

#include <utility>
#include <vector>

namespace engine {
class Group;
class Text;
} // namespace engine

namespace sequora {

class NewDayEventPanel;
class RewardedButtonPanel;
class SleepUpgradePage;

/// One line of the day's results: a kind of earning or cost, how often it came, and what it came to.
struct DayResultPanel {
    engine::Handle<engine::Object> Object;
    engine::Handle<engine::Text> Info;
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Text> Amount;
};

/// The bed's panel, and the only place where a day ends. Its first page lists what the day earned and cost, and
/// empties the day's record as it does; the sleep button runs the night; the second page lists the night's notices
/// and wakes the player. A fresh panel is made for every visit to the bed.
class SleepUI final : public MiniGameUI {
public:
    /// The whole night runs inside this event.
    static inline engine::Event<> OnSleepButtonClicked;
    /// The player leaves the bed after a night.
    static inline engine::Event<> OnWakeButtonClicked;
    /// The player wakes with full health.
    static inline engine::Event<> OnHeal;

    static SleepUI& Build(engine::Object& object);

    /// The rewarded offer's success: full health, then the wake step.
    void WakeUpHealthy();

private:
    void OnEnable() override;
    void Start() override;

    void Initialize();
    void FillResults();
    void FillProfits(const std::vector<ProfitData>& profits);
    void FillLosses(const std::vector<LossData>& losses);
    void OnSleepButtonClick();
    void OnNewDayEvent(NewDayEventTypes kind, int value);
    void OnCompleteComposingNewDayEvents(int day);
    void OnWakeButtonClick();
    void ExitSleepMode();

    engine::Handle<engine::Button> _sleepButton;
    engine::Handle<engine::Object> _sleepButtonTutorialFinger;
    engine::Handle<engine::Button> _wakeButton;
    engine::Handle<engine::Button> _wakeButtonForRewarded;
    engine::Handle<engine::Object> _wakeButtonTutorialFinger;
    engine::Handle<RewardedButtonPanel> _wakeUpRewardedButton;
    /// After waking: the upgrades that the player can pay for now.
    engine::Handle<SleepUpgradePage> _upgradePage;

    engine::Handle<engine::Group> _resultPanelGroup;
    engine::Handle<engine::Text> _dayNumber;
    std::vector<DayResultPanel> _profitPanels;
    std::vector<DayResultPanel> _lossesPanels;
    /// Shown in place of the rows of a column with nothing to list.
    engine::Handle<engine::Object> _noProfits;
    engine::Handle<engine::Object> _noLosses;
    engine::Handle<engine::Text> _profitTotalText;
    engine::Handle<engine::Text> _lossesTotalText;
    engine::Handle<engine::Text> _dayTotalText;
    engine::Color _colorIfDayIsProfit;
    engine::Color _colorIfDayIsLoss;

    engine::Handle<engine::Group> _newDayPanelGroup;
    engine::Handle<engine::Text> _newDayNumber;
    std::vector<engine::Handle<NewDayEventPanel>> _eventPanels;
    /// Shown in place of the notices of a night with none.
    engine::Handle<engine::Object> _noNotices;

    /// The night's notices, one of each kind, in the order in which they came.
    std::vector<std::pair<NewDayEventTypes, int>> _newDayEvents;
    int _totalProfit = 0;
    int _totalLosses = 0;
    bool _hasWoken = false;
};

} // namespace sequora
