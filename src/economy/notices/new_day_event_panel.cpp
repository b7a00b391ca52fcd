#include "economy/notices/new_day_event_panel.h"

#include "economy/notices/new_day_events_settings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"

using namespace engine;

namespace sequora {

void NewDayEventPanel::Initialize(NewDayEventTypes kind, int value) {
    _icon->SetSprite(_settings->GetIcon(kind));
    _name->SetText(_settings->GetName(kind));
    const std::string desc = _settings->GetDesc(kind);
    _desc->SetText(desc);
    _desc->Owner().SetActive(!desc.empty());
    _specialFx->SetActive(_settings->IsSpecial(kind));
    // No poster sends a negative number; should one come, it reads as today rather than as a countdown.
    if (value <= 0) {
        ShowToday();
        return;
    }
    _todayContainer->SetActive(false);
    _leftDaysContainer->SetActive(true);
    _leftDaysDescText->SetText(Localize("SleepUI_NewDayEvent_DaysLeft") + ":");
    _leftDaysAmountText->SetText(Format("{0}", value));
    // The countdown to the convoy would offer a rewarded video that evacuates the camp at once; with no video to
    // offer, the row shows the days left alone, as it does when a video is not ready.
}

void NewDayEventPanel::EvacuationNow() {
    log::Info("Calling the convoy at once");
    OnEvacuationNow.Raise();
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
