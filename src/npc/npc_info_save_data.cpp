/*
 * Builds the display texts of an NPC from its stored name, age, profession and gender.
 */
#include "npc/npc_info_save_data.h"

#include "engine/core/localization.h"

namespace sequora {

std::string NPCInfoSaveData::GetNameAsString() const { return Name + " " + Surname; }

std::string NPCInfoSaveData::GetNameAgeAsString() const { return engine::Format("{0} {1}, {2}", Name, Surname, Age); }

// The key is a prefix plus the formatted enum value, so the localization table has to spell its
// keys the same way.
std::string NPCInfoSaveData::GetProfessionAsString() const {
    return engine::LocalizeOrEmpty(engine::Format("Profession_{0}", Profession));
}

std::string NPCInfoSaveData::GetGenderAsString() const {
    return engine::LocalizeOrEmpty(engine::Format("Gender_{0}", Gender));
}

} // namespace sequora
