#pragma once

namespace sequora {

/// Where an NPC is, or where a decision sends it.
enum class ZoneTypes { Queue, Check, Camp, Sequora, Elimination, Recheck };

/// The pose that an NPC takes on a zone's point.
enum class ZoneTargetPointAnimationType { Stay, Sit, Lie };

} // namespace sequora
