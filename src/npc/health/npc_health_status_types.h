#pragma once

namespace sequora {

enum class NPCHealthStatusTypes { Healthy, Suspicious, Infected, Zombie };

/// What a suspicious NPC becomes overnight.
enum class SuspiciousDirections { None, Healthy, Infected };

} // namespace sequora
