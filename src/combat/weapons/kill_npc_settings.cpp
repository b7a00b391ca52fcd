#include "combat/weapons/kill_npc_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const KillNPCSettings& KillNPCSettings::Load() { return engine::LoadSettings<KillNPCSettings>("combat/kill_rewards"); }

} // namespace sequora
