#include "npc/inspection/npc_inspection.h"

#include "npc/inspection/npc_inspection_ui.h"
#include "npc/npc.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {

// The NPC faces +Z. The close-up stands across the desk, a little above the eyes, with the NPC between the panels.
NPCInspection& NPCInspection::Build(Object& object, sequora::NPC& npc) {
    NPCInspection& inspection = object.Add<NPCInspection>();
    inspection._npc = npc;
    inspection._interactionCollider = AddLookVolume(object, Layers::MiniGame, {0.7f, 1.8f, 0.5f}, {0, 0.9f, 0});
    inspection._sequoraZoneCollider = AddLookVolume(object, Layers::MiniGame, {0.8f, 1.9f, 0.8f}, {0, 0.95f, 0});
    inspection._sequoraZoneCollider->SetEnabled(false);
    inspection.AddCloseUp({-0.05f, 1.7f, 1.45f}, {-0.05f, 1.4f, 0}, 50);
    inspection._miniGameUITemplate = {"NPCInspectionUI", NPCInspectionUI::Build};
    return inspection;
}

} // namespace sequora
