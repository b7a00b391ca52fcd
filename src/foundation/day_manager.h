#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Ends the day: advances the day number and lets every day-bound feature run its night.
class DayManager final : public engine::Behaviour {
public:
    /// With the new stored day number, which counts from 0.
    static inline engine::Event<int> OnNewDay;
    /// The same, once every listener of OnNewDay has booked its earnings, costs and notices.
    static inline engine::Event<int> OnCompleteComposingNewDayEvents;

    static DayManager& Build(engine::Object& object) { return object.Add<DayManager>(); }

private:
    void OnEnable() override;
    /// The night, inside the sleep button's click: the sleep screen is listening for the night's notices.
    void OnStartSleep();
};

} // namespace sequora
