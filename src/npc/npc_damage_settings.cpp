/*
 * Loads the table of damage by bone and looks up a bone's entry by name, with the first entry as
 * the fallback.
 */
#include "npc/npc_damage_settings.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {

const NPCDamageSettingsSO& NPCDamageSettingsSO::Load() {
    return engine::LoadSettings<NPCDamageSettingsSO>("npc/damage");
}

void NPCDamageSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(!Bones.empty(), "Bones", "must not be empty: the first entry is what any other bone takes");
}

// The match is exact, and the first of two entries with the same name wins. The fallback to
// front() needs the non-empty list that Check requires.
float NPCDamageSettingsSO::GetDamage(std::string_view boneName) const {
    const auto found = std::ranges::find(Bones, boneName, &BoneDamage::BoneName);
    return found != Bones.end() ? found->Damage : Bones.front().Damage;
}

} // namespace sequora
