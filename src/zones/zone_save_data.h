#pragma once

#include "engine/core/fields.h"

namespace sequora {

struct ZoneSaveData {
    /// How many NPCs the zone holds; 0 until the zone has first been loaded.
    int Size = 0;
    ENGINE_FIELDS(Size)
};

} // namespace sequora
