#pragma once

#include "engine/core/fields.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct BoneDamage {
    std::string BoneName;
    float Damage = 0;
    ENGINE_FIELDS(BoneName, Damage)
};

/// The hit points that a weapon of strength 1 takes, by the bone that it hits.
struct NPCDamageSettingsSO {
    std::vector<BoneDamage> Bones;
    ENGINE_FIELDS(Bones)

    static const NPCDamageSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// A bone that is not listed counts as the first.
    float GetDamage(std::string_view boneName) const;
};

} // namespace sequora
