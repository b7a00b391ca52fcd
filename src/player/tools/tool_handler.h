#pragma once

#include "engine/scene/behaviour.h"
#include "player/tools/tool_types.h"

namespace sequora {

/// Base of everything that the player holds.
class ToolHandler : public engine::Behaviour {
public:
    /// A tool has been taken in hand.
    static inline engine::Event<ToolTypes> OnActivateToolType;
};

} // namespace sequora
