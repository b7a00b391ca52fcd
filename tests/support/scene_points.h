#pragma once

#include "engine/core/handle.h"

#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace sequora {
class NPCManager;
}

/// The day's queue for a test's world: ten places in a row, the first `front` metres past the gate and each next
/// 1.4 metres behind, and the NPC manager that fills them. Returns the manager.
engine::Handle<sequora::NPCManager> BuildQueue(float front = 8.2f);

/// `count` places named `name`Point0, `name`Point1..., a metre apart along a row `z` metres past the gate.
std::vector<engine::Handle<engine::Object>> PointRow(std::string_view name, int count, float z);
