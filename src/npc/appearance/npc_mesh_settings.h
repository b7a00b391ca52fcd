#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "npc/npc_identity_types.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One of the bodies that people come in.
struct NPCMeshSettingsSO {
    /// What the save knows it by.
    std::string Key;
    /// The baked person, such as "people/anna". Empty only in tests: a bare skeleton with every point.
    std::string Model;
    NPCGenderStates Gender = NPCGenderStates::Male;
    /// Whole years from x up to y, which is excluded.
    engine::Vec2 AgeRange{20, 60};
    /// A fixed name, from the texts SpecialNameCode + "_Name" and + "_Surname".
    bool HasSpecialName = false;
    std::string SpecialNameCode;
    /// A sound said on arriving at the check point.
    bool HasSpecialGreeting = false;
    std::string SpecialGreeting;
    bool HatDisabled = false;
    bool GlassesDisabled = false;
    bool MaskDisabled = false;
    ENGINE_FIELDS(Key, Model, Gender, AgeRange, HasSpecialName, SpecialNameCode, HasSpecialGreeting, SpecialGreeting,
                  HatDisabled, GlassesDisabled, MaskDisabled)

    const std::string& NPCMeshKey() const { return Key; }
};

/// settings/npc/bodies.json: every body.
struct NPCMeshListSettingsSO {
    std::vector<NPCMeshSettingsSO> MeshConfigs;
    ENGINE_FIELDS(MeshConfigs)

    static const NPCMeshListSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// Null if no body has that key.
    const NPCMeshSettingsSO* GetConfigByKey(std::string_view key) const;
    const NPCMeshSettingsSO& GetRandomConfig() const;
    /// One that is not in the list, as far as 50 redraws find one.
    const NPCMeshSettingsSO& GetRandomConfigExcept(const std::vector<const NPCMeshSettingsSO*>& inUse) const;
};

} // namespace sequora
