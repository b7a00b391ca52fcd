#pragma once

#include "engine/scene/world.h"
#include "foundation/global_constants.h"
#include "npc/npc_identity_types.h"
#include "npc/recent_picks.h"

#include <string>

namespace sequora {

struct NameEntity {
    std::string Name;
    std::string Surname;

    /// Two people clash if they share a first name or a surname.
    bool IsEqual(const NameEntity& other) const { return Name == other.Name || Surname == other.Surname; }
};

/// Draws names in the game's language from the texts "NPC_Name_Male_1", "NPC_Surname_Male_1" and so on, numbered
/// from 1 without gaps. Nobody shares a first name or a surname with the last seven people, as far as 50 redraws go.
/// The memory lasts as long as the world: `engine::World::Get<NamesSettingsSO>()`.
class NamesSettingsSO final : public engine::Module {
public:
    NameEntity GetRandomName(NPCGenderStates gender);

private:
    struct Clashes {
        bool operator()(const NameEntity& a, const NameEntity& b) const { return a.IsEqual(b); }
    };

    RecentPicks<NameEntity, Clashes> _lastUsedNames{GlobalConstants::NamesMemoryQueueSize, 50};
};

/// The professions that can be drawn: all but the last, which is kept for a character of its own.
NPCProffesionTypes GetRandomProfession();

} // namespace sequora
