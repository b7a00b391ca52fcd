#pragma once

#include "engine/core/fields.h"

namespace sequora {

struct DaySaveData {
    /// From 0; the player sees one more.
    int Number = 0;
    bool QueueIsSpawnedToday = false;
    /// How many came today.
    int QueueSize = 1;
    ENGINE_FIELDS(Number, QueueIsSpawnedToday, QueueSize)
};

} // namespace sequora
