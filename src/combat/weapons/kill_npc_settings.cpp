/*
 * Hands out the kill rewards and penalties read from the settings.
 */
#include "combat/weapons/kill_npc_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const KillNPCSettingsSO& KillNPCSettingsSO::Load() {
    return engine::LoadSettings<KillNPCSettingsSO>("combat/kill_rewards");
}

} // namespace sequora
