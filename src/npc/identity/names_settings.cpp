#include "npc/identity/names_settings.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "foundation/global_constants.h"

namespace sequora {
namespace {

/// How many numbered texts the key pattern has in the current language.
int CountTexts(std::string_view pattern, NPCGenderStates gender) {
    int count = 0;
    while (engine::Localization::HasKey(engine::Format(pattern, gender, count + 1))) ++count;
    return count;
}

std::string DrawText(std::string_view pattern, NPCGenderStates gender, int count) {
    return engine::Localize(engine::Format(pattern, gender, engine::Random().Range(0, count) + 1));
}

constexpr std::string_view NamePattern = "NPC_Name_{0}_{1}";
constexpr std::string_view SurnamePattern = "NPC_Surname_{0}_{1}";

} // namespace

NameEntity NamesSettingsSO::GetRandomName(NPCGenderStates gender) {
    const int names = CountTexts(NamePattern, gender);
    const int surnames = CountTexts(SurnamePattern, gender);
    if (names == 0 || surnames == 0) return {"Alex", "Walker"};
    return _lastUsedNames.Pick([&] {
        return NameEntity{DrawText(NamePattern, gender, names), DrawText(SurnamePattern, gender, surnames)};
    });
}

NPCProffesionTypes GetRandomProfession() {
    return static_cast<NPCProffesionTypes>(engine::Random().Range(0, engine::EnumCount<NPCProffesionTypes> - 1));
}

} // namespace sequora
