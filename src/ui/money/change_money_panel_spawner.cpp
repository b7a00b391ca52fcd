/*
 * Collects earnings and costs in a queue and shows them as popups from the front. The event
 * handlers only append; a polling routine picks the front entry and starts a second routine that
 * shows it and removes it once the popup is gone. _isShowPanel ties the two together, and _isHeld,
 * set by the lesson window, keeps new popups back.
 */
#include "ui/money/change_money_panel_spawner.h"

#include "engine/canvas/group.h"
#include "engine/canvas/rect.h"
#include "engine/core/time.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/fades.h"
#include "foundation/routines/movement.h"
#include "ui/tutorial/tutorial_widgets.h"

using namespace engine;

namespace sequora {

void ChangeMoneyPanelSpawner::OnEnable() {
    Listen(GlobalEventsManager::OnEarn, &ChangeMoneyPanelSpawner::OnEarn);
    Listen(GlobalEventsManager::OnSpend, &ChangeMoneyPanelSpawner::OnSpend);
    Listen(LessonWindow::OnShowLessonWindow, [this] { _isHeld = true; });
    Listen(LessonWindow::OnHideLessonWindow, [this] { _isHeld = false; });
}

void ChangeMoneyPanelSpawner::Start() { StartRoutine(CheckResourceEvents()); }

// Whatever the currency, a popup reads in dollars.
void ChangeMoneyPanelSpawner::OnEarn(ProfitTypes kind, CurrencyData price) {
    _updateEvents.emplace_back(ProfitData{kind, price.Amount});
}

void ChangeMoneyPanelSpawner::OnSpend(LossesTypes kind, CurrencyData price) {
    _updateEvents.emplace_back(LossData{kind, price.Amount});
}

Routine ChangeMoneyPanelSpawner::CheckResourceEvents() {
    while (true) {
        co_await Seconds(CheckCooldown);
        // The entry stays in the queue while its popup is up, so without _isShowPanel the next
        // look, 0.25 seconds later, would show the same entry again.
        if (_isShowPanel || _isHeld || _updateEvents.empty()) continue;
        _isShowPanel = true;
        StartRoutine(ShowMoneyPanel(_updateEvents.front()));
    }
}

Routine ChangeMoneyPanelSpawner::ShowMoneyPanel(MoneyChange entry) {
    ChangeMoneyPanel& panel = Instantiate(_moneyPanel, Owner());
    const Handle<Object> popup = panel.Owner();
    const Vec3 place = _spawnPoint->LocalPosition();
    popup->SetLocalPosition(place);
    panel.Initialize(entry);

    // A hold that begins during the wait ends it early, and the usual slide and fade follow.
    for (float shown = 0; shown < _showDuration && !_isHeld; shown += Time::Delta()) co_await NextFrame();
    StartRoutine(VLQLibrary::DOFadePanelGroup(panel.Group(), 0, HideTime));
    StartRoutine(VLQLibrary::DOLocalMove(popup, place - Vec3(0, _panelHideOffset, 0), HideTime));
    // Half a second of fade and slide plus half a second of gap; destroying the popup sooner would
    // cut both routines short.
    co_await Seconds(HideTime + GapAfterHide);
    popup->Destroy();
    // Earnings booked meanwhile went to the back, so the front is still the entry just shown.
    _updateEvents.pop_front();
    _isShowPanel = false;
}

} // namespace sequora
