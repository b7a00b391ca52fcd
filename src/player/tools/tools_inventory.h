#pragma once

#include "engine/scene/behaviour.h"
#include "player/tools/tool_types.h"

namespace sequora {

/// Owns the hand tools, and makes exactly one the tool in hand.
class ToolsInventory final : public engine::Behaviour {
public:
    ToolTypes ActiveToolType() const { return _activeToolType; }

private:
    ToolTypes _activeToolType = ToolTypes::Scanner;
};

} // namespace sequora
