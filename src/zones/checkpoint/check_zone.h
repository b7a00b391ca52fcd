#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The spot at which the next NPC of the queue is inspected.
class CheckZone final : public engine::Behaviour {
public:
    /// The next NPC is to walk to this point.
    static inline engine::Event<engine::Object&> OnCallToCheckZone;
};

} // namespace sequora
