#pragma once

#include "engine/core/fields.h"
#include "npc/npc_identity_types.h"

#include <string>

namespace sequora {

/// Who an NPC is, and the bribe that it offers.
struct NPCInfoSaveData {
    std::string Name = "Alex";
    std::string Surname = "Walker";
    NPCGenderStates Gender = NPCGenderStates::Male;
    NPCProffesionTypes Profession = NPCProffesionTypes::Journalist;
    int Age = 42;
    bool HasBribe = false;
    int BribeAmount = 0;
    ENGINE_FIELDS(Name, Surname, Gender, Profession, Age, HasBribe, BribeAmount)

    /// "Alex Walker"
    std::string GetNameAsString() const;
    /// "Alex Walker, 42"
    std::string GetNameAgeAsString() const;
    /// Localized; empty if the table has no such text.
    std::string GetProfessionAsString() const;
    std::string GetGenderAsString() const;
};

} // namespace sequora
