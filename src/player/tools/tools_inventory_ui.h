#pragma once

#include "engine/scene/behaviour.h"
#include "player/tools/tool_types.h"

namespace sequora {

/// The row of tool buttons.
class ToolsInventoryUI final : public engine::Behaviour {
public:
    static inline engine::Event<ToolTypes> OnClickInventoryButton;
    static inline engine::Event<> OnStopConsumeSpray;
};

} // namespace sequora
