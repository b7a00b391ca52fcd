#pragma once

#include "engine/scene/behaviour.h"
#include "zones/zone_types.h"

namespace sequora {

/// The decision panel of an inspection.
class NPCInspectionUI final : public engine::Behaviour {
public:
    /// With the zone that the NPC is sent to.
    static inline engine::Event<ZoneTypes> OnDecisionButtonClick;
};

} // namespace sequora
