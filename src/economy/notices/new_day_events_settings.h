#pragma once

#include "engine/core/fields.h"
#include "foundation/money/day_result_types.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// How one kind of notice looks on the sleep screen.
struct NewDayEventData {
    NewDayEventTypes Type{};
    std::string Icon;       ///< A sprite.
    std::string LocalName;  ///< A text key.
    std::string LocalDesc;  ///< A text key; may be empty.
    bool IsSpecial = false; ///< The row stands out: something arrives today, or something went wrong.
    ENGINE_FIELDS(Type, Icon, LocalName, LocalDesc, IsSpecial)
};

/// settings/economy/new_day_events.json. A kind that it lacks borrows the first entry's icon and name.
struct NewDayEventsSettingsSO {
    std::vector<NewDayEventData> Events;
    ENGINE_FIELDS(Events)

    static const NewDayEventsSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    const std::string& GetIcon(NewDayEventTypes kind) const;
    /// Localized.
    std::string GetName(NewDayEventTypes kind) const;
    /// Localized; empty when the kind has no description.
    std::string GetDesc(NewDayEventTypes kind) const;
    bool IsSpecial(NewDayEventTypes kind) const;

private:
    const NewDayEventData* Find(NewDayEventTypes kind) const;
};

/// The six features that arrive on a day of their own.
enum class DayEventToOpenTypes { Pistol, Baggage, Thermometer, Stethoscope, Spray, Syringe };

/// One arrival: the stored day number, from 0, on which it comes.
struct DayEventData {
    DayEventToOpenTypes Type{};
    int DayNumber = 0;
    ENGINE_FIELDS(Type, DayNumber)
};

/// settings/economy/unlocks.json: the days on which the tools and the pistol arrive, in the order in which the
/// night's countdowns are posted. The bags come on the first day that the baggage generator packs any.
struct UnlockDaysSettings {
    std::vector<DayEventData> Unlocks;
    ENGINE_FIELDS(Unlocks)

    static const UnlockDaysSettings& Load();
    void Check(const engine::JsonIn& in) const;

    /// Every arrival, the bags' after the pistol's.
    std::vector<DayEventData> Arrivals() const;
};

} // namespace sequora
