#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The screen button that calls the next NPC to the check point.
class NextButtonUI final : public engine::Behaviour {
public:
    static inline engine::Event<> OnNextButton;
};

} // namespace sequora
