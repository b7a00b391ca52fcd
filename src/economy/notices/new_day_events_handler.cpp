/*
 * Turns each new day's number into notices about the features still to come. The handler holds a
 * list of arrivals given to it at Build, hears DayManager's new-day event, and posts to
 * GlobalEventsManager one notice for each arrival that is due today or later, in list order.
 */
#include "economy/notices/new_day_events_handler.h"

#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"

namespace sequora {

NewDayEventsHandler& NewDayEventsHandler::Build(engine::Object& object, std::vector<DayEventData> unlocks) {
    NewDayEventsHandler& handler = object.Add<NewDayEventsHandler>();
    // Filling the list after Add is early enough, since it is read only when a new day is raised.
    handler._unlocks = std::move(unlocks);
    return handler;
}

void NewDayEventsHandler::OnEnable() { Listen(DayManager::OnNewDay, &NewDayEventsHandler::OnNewDay); }

void NewDayEventsHandler::OnNewDay(int dayNumber) {
    // An arrival on day 5 posts a countdown of 2 on day 3, its today notice with 0 on day 5, and
    // nothing from day 6 on.
    for (const DayEventData& unlock : _unlocks) {
        if (unlock.DayNumber == dayNumber)
            GlobalEventsManager::NewDayEvent(TodayNotice(unlock.Type), 0);
        else if (unlock.DayNumber > dayNumber)
            GlobalEventsManager::NewDayEvent(DaysToNotice(unlock.Type), unlock.DayNumber - dayNumber);
    }
}

NewDayEventTypes NewDayEventsHandler::DaysToNotice(DayEventToOpenTypes feature) {
    using enum NewDayEventTypes;
    switch (feature) {
    case DayEventToOpenTypes::Pistol: return DayToPistol;
    case DayEventToOpenTypes::Baggage: return DayToBaggage;
    case DayEventToOpenTypes::Thermometer: return DayToThermometer;
    case DayEventToOpenTypes::Stethoscope: return DayToStethoscope;
    case DayEventToOpenTypes::Spray: return DayToSpray;
    case DayEventToOpenTypes::Syringe: return DayToSyringe;
    }
    // Reached only by a value outside the enum, as the switch names all six features.
    return DayToPistol;
}

NewDayEventTypes NewDayEventsHandler::TodayNotice(DayEventToOpenTypes feature) {
    using enum NewDayEventTypes;
    switch (feature) {
    case DayEventToOpenTypes::Pistol: return TodayPistol;
    case DayEventToOpenTypes::Baggage: return TodayBaggage;
    case DayEventToOpenTypes::Thermometer: return TodayThermometer;
    case DayEventToOpenTypes::Stethoscope: return TodayStethoscope;
    case DayEventToOpenTypes::Spray: return TodaySpray;
    case DayEventToOpenTypes::Syringe: return TodaySyringe;
    }
    return TodayPistol;
}

} // namespace sequora
