#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The night's summary, with the buttons to sleep and to wake.
class SleepUI final : public engine::Behaviour {
public:
    /// The whole night runs inside this event.
    static inline engine::Event<> OnSleepButtonClicked;
    static inline engine::Event<> OnWakeButtonClicked;
};

} // namespace sequora
