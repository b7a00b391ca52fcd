/*
 * Finds a body by its key or draws one at random. Check demands a filled list for the draws and
 * unique keys for the lookup.
 */
#include "npc/appearance/npc_mesh_settings.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const NPCMeshListSettingsSO& NPCMeshListSettingsSO::Load() {
    return engine::LoadSettings<NPCMeshListSettingsSO>("npc/bodies");
}

void NPCMeshListSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(!MeshConfigs.empty(), "MeshConfigs", "must hold a body");
    for (const NPCMeshSettingsSO& body : MeshConfigs) {
        in.Require(!body.Key.empty(), "Key", "must not be empty");
        // The lookup returns the first body with the key. If the second and fifth share one, the
        // fifth gets the second's address back and fails.
        in.Require(GetConfigByKey(body.Key) == &body, "Key", "must be unique: " + body.Key);
        in.Require(body.AgeRange.x < body.AgeRange.y, "AgeRange", "must hold at least one year");
    }
}

const NPCMeshSettingsSO* NPCMeshListSettingsSO::GetConfigByKey(std::string_view key) const {
    const auto found = std::ranges::find(MeshConfigs, key, &NPCMeshSettingsSO::Key);
    return found == MeshConfigs.end() ? nullptr : &*found;
}

const NPCMeshSettingsSO& NPCMeshListSettingsSO::GetRandomConfig() const { return engine::Random().Pick(MeshConfigs); }

const NPCMeshSettingsSO&
NPCMeshListSettingsSO::GetRandomConfigExcept(const std::vector<const NPCMeshSettingsSO*>& inUse) const {
    const NPCMeshSettingsSO* pick = &GetRandomConfig();
    // The cap ends the loop even when each body is in use; the last draw is then returned although
    // it is in the list.
    for (int redraw = 0; redraw < 50 && engine::Contains(inUse, pick); ++redraw) pick = &GetRandomConfig();
    return *pick;
}

} // namespace sequora
