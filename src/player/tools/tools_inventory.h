#pragma once

#include "engine/scene/behaviour.h"
#include "player/tools/tool_types.h"

#include <vector>

namespace sequora {

class ToolHandler;

/// Owns the hand tools, and makes exactly one the tool in hand.
class ToolsInventory final : public engine::Behaviour {
public:
    /// The handlers in the order in which a switch tells them; a kind with none leaves the hands empty.
    static ToolsInventory& Build(engine::Object& object, std::vector<engine::Handle<ToolHandler>> handlers);

    ToolTypes ActiveToolType() const { return _activeToolType; }
    /// Makes that kind the tool in hand, and puts every other away. A consumable comes with its first model in stock.
    void OnChangeTool(ToolTypes type);
    /// Makes that kind the tool in hand; for the weapon, also the number-th of those bought or rented.
    void OnClickContextToolButton(ToolTypes type, int number);
    /// Null if no handler serves the kind.
    ToolHandler* Handler(ToolTypes type) const;

private:
    void OnEnable() override;

    std::vector<engine::Handle<ToolHandler>> _handlers;
    ToolTypes _activeToolType = ToolTypes::Scanner;
};

} // namespace sequora
