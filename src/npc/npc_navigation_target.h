#pragma once

namespace sequora {

/// Where an NPC walks. The order differs from ZoneTypes: convert with GlobalFunctions::ConvertZoneTarget.
enum class NPCNavigationTarget { QueuePoint, CheckZone, Sequora, Camp, Elimination, RecheckZone, Player };

} // namespace sequora
