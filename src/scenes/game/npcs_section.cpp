#include "scenes/game/sections.h"

#include "npc/npc_manager.h"
#include "npc/queue/queue_capacity_sign.h"
#include "npc/queue/queue_system.h"

namespace sequora {

/// The manager comes first, so that it has restored everyone before the queue lines them up.
void BuildNPCsSection(GameScene& scene) {
    NPCManager& manager = NPCManager::Build(scene.Add(Section::NPCs, "NPCManager"));
    QueueSystem::Build(scene.Add(Section::NPCs, "Queue"), scene.Anchors("QueuePoint"));
    QueueCapacitySign::Build(scene.AddAt(Section::NPCs, "QueueSign", "QueueSign"), manager);
}

} // namespace sequora
