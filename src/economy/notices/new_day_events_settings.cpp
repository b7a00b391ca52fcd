/*
 * Loads and checks two settings files: how each kind of notice looks, and on which day each
 * feature arrives. The getters look a kind up through Find and settle for a fallback when it is
 * not listed. Arrivals joins the stored unlock days with the bags' day, which belongs to the
 * baggage generator's settings.
 */
#include "economy/notices/new_day_events_settings.h"

#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "engine/storage/settings.h"
#include "npc/baggage/baggage_generator.h"

#include <algorithm>

namespace sequora {

const NewDayEventsSettingsSO& NewDayEventsSettingsSO::Load() {
    return engine::LoadSettings<NewDayEventsSettingsSO>("economy/new_day_events");
}

void NewDayEventsSettingsSO::Check(const engine::JsonIn& in) const {
    // GetIcon and GetName fall back on Events.front(), which needs at least one entry.
    in.Require(!Events.empty(), "Events", "must have at least one entry");
    for (const NewDayEventData& entry : Events) {
        in.Require(!entry.Icon.empty(), "Events", "each entry needs an icon");
        in.Require(!entry.LocalName.empty(), "Events", "each entry needs a name");
        // Counts the entry's own kind over the whole list, so a duplicate fails while a kind that
        // is absent passes.
        in.Require(std::ranges::count(Events, entry.Type, &NewDayEventData::Type) == 1, "Events",
                   "must list each kind once");
    }
}

const NewDayEventData* NewDayEventsSettingsSO::Find(NewDayEventTypes kind) const {
    const auto found = std::ranges::find(Events, kind, &NewDayEventData::Type);
    return found == Events.end() ? nullptr : &*found;
}

const std::string& NewDayEventsSettingsSO::GetIcon(NewDayEventTypes kind) const {
    const NewDayEventData* entry = Find(kind);
    // Both branches are lvalues, so the conditional copies nothing and the returned reference
    // points into Events, not at a temporary.
    return (entry ? *entry : Events.front()).Icon;
}

std::string NewDayEventsSettingsSO::GetName(NewDayEventTypes kind) const {
    const NewDayEventData* entry = Find(kind);
    return engine::Localize((entry ? *entry : Events.front()).LocalName);
}

std::string NewDayEventsSettingsSO::GetDesc(NewDayEventTypes kind) const {
    const NewDayEventData* entry = Find(kind);
    // Unlike the name, a description is not borrowed from the first entry: an unlisted kind gets
    // none.
    return entry && !entry->LocalDesc.empty() ? engine::Localize(entry->LocalDesc) : std::string();
}

bool NewDayEventsSettingsSO::IsSpecial(NewDayEventTypes kind) const {
    const NewDayEventData* entry = Find(kind);
    return entry && entry->IsSpecial;
}

const UnlockDaysSettings& UnlockDaysSettings::Load() {
    return engine::LoadSettings<UnlockDaysSettings>("economy/unlocks");
}

void UnlockDaysSettings::Check(const engine::JsonIn& in) const {
    for (const DayEventToOpenTypes kind : engine::EnumValues<DayEventToOpenTypes>) {
        // Baggage must not appear here, because Arrivals adds it and a second entry would post its
        // notices twice. Any other feature needs exactly one entry: none fails, and so do two.
        if (kind == DayEventToOpenTypes::Baggage)
            in.Require(std::ranges::count(Unlocks, kind, &DayEventData::Type) == 0, "Unlocks",
                       "must leave the bags' day to the baggage generator");
        else
            in.Require(std::ranges::count(Unlocks, kind, &DayEventData::Type) == 1, "Unlocks",
                       "must give each arrival one day");
    }
    for (const DayEventData& unlock : Unlocks) in.Require(unlock.DayNumber >= 0, "Unlocks", "days count from 0");
}

std::vector<DayEventData> UnlockDaysSettings::Arrivals() const {
    std::vector<DayEventData> arrivals = Unlocks;
    const auto pistol = std::ranges::find(arrivals, DayEventToOpenTypes::Pistol, &DayEventData::Type);
    // Pistol, Spray becomes Pistol, Baggage, Spray; with no pistol in the list the bags go first.
    // The insertion is made in the copy, so Unlocks stays as loaded.
    arrivals.insert(pistol == arrivals.end() ? arrivals.begin() : pistol + 1,
                    {DayEventToOpenTypes::Baggage, BaggageGeneratorSO::Load().MinDayToAddBaggage});
    return arrivals;
}

} // namespace sequora
