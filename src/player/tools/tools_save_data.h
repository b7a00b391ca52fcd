#pragma once

#include "engine/core/fields.h"
#include "engine/core/lists.h"
#include "player/tools/tool_types.h"

#include <vector>

namespace sequora {

/// The kinds of tool that the player has opened, in that order.
struct ToolsSaveData {
    std::vector<ToolTypes> Tools;
    ENGINE_FIELDS(Tools)

    bool IsOpen(ToolTypes type) const { return engine::Contains(Tools, type); }
    void OpenTool(ToolTypes type) { engine::AddUnique(Tools, type); }
};

} // namespace sequora
