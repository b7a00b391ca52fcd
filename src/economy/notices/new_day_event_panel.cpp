/*
 * Fills one row of the day's events with an icon, a name, a description and either "today" or the
 * number of days left. A countdown to the convoy can also offer a button that calls the evacuation
 * at once. Pressing it raises OnEvacuationNow and turns the same row into the convoy's success,
 * shown as today.
 */
#include "economy/notices/new_day_event_panel.h"

#include "economy/notices/new_day_events_settings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/rewarded_button_panel.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

// False for an empty list, so without anyone in the camp there is nobody to evacuate and no
// button.
bool IsAnyoneInCamp() {
    const auto& npcs = SaveSystem::Data().NPC.NPCList;
    return std::ranges::any_of(npcs, [](const auto& npc) { return npc->Location.Zone == ZoneTypes::Camp; });
}

} // namespace

// May be called again on the same row: both branches set the two containers and the button, so
// nothing of an earlier event's countdown remains.
void NewDayEventPanel::Initialize(NewDayEventTypes kind, int value) {
    _icon->SetSprite(_settings->GetIcon(kind));
    _name->SetText(_settings->GetName(kind));
    const std::string desc = _settings->GetDesc(kind);
    _desc->SetText(desc);
    // An event without a description switches its text object off instead of leaving a blank one
    // active.
    _desc->Owner().SetActive(!desc.empty());
    _specialFx->SetActive(_settings->IsSpecial(kind));
    // No poster sends a negative number; should one come, it reads as today rather than as a countdown.
    if (value <= 0) {
        HideEvacuationNow();
        ShowToday();
        return;
    }
    _todayContainer->SetActive(false);
    _leftDaysContainer->SetActive(true);
    _leftDaysDescText->SetText(Localize("SleepUI_NewDayEvent_DaysLeft") + ":");
    _leftDaysAmountText->SetText(Format("{0}", value));
    // All three must hold: the event is the countdown to the convoy, the tutorial is completed and
    // someone is in the camp. The list of NPCs is searched last, only when the first two hold.
    const bool canCallNow =
        kind == NewDayEventTypes::DaysToConvoy && SaveSystem::Data().Tutorial.IsCompleted && IsAnyoneInCamp();
    // A button that is already active is not activated a second time. TryToActivate runs only for
    // an inactive one, and if it refuses, the button is hidden.
    if (canCallNow &&
        (_evacuationNowButton->IsActive() || _evacuationNowButton->TryToActivate([this] { EvacuationNow(); })))
        _evacuationNowButton->Owner().SetActive(true);
    else
        HideEvacuationNow();
}

void NewDayEventPanel::HideEvacuationNow() {
    // Out of the row altogether, so that what the row says of the day stands at its end.
    _evacuationNowButton->Deactivate();
    _evacuationNowButton->Owner().SetActive(false);
}

void NewDayEventPanel::EvacuationNow() {
    log::Info("Вызываем ручную эвакуацию");
    // Listeners run before the row is rewritten, so the success shown below stands even if one of
    // them fills this row again.
    OnEvacuationNow.Raise();
    // Takes the button away after the press, so the same countdown does not offer the evacuation
    // again.
    HideEvacuationNow();
    _icon->SetSprite(_settings->GetIcon(NewDayEventTypes::ConvoySuccess));
    _name->SetText(_settings->GetName(NewDayEventTypes::ConvoySuccess));
    const std::string desc = _settings->GetDesc(NewDayEventTypes::ConvoySuccess);
    _desc->SetText(desc);
    _desc->Owner().SetActive(!desc.empty());
    ShowToday();
}

void NewDayEventPanel::ShowToday() {
    _todayContainer->SetActive(true);
    _leftDaysContainer->SetActive(false);
    _todayText->SetText(LocalizeOrEmpty("SleepUI_NewDayEvent_Today"));
}

} // namespace sequora
