#pragma once

#include "engine/core/event.h"
#include "zones/zone_save_data.h"

namespace sequora {

struct EliminationZoneSaveData : ZoneSaveData {
    /// With the new count.
    static inline engine::Event<int> OnUpdateEliminateValue;

    /// Every NPC who has died, whatever the cause.
    int Eliminated = 0;
    ENGINE_FIELDS(Size, Eliminated)

    void OnEliminateNPC() { OnUpdateEliminateValue.Raise(++Eliminated); }
};

} // namespace sequora
