#include "npc/identity/names_settings.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "foundation/global_constants.h"

namespace sequora {
namespace {

/// How many numbered texts the key pattern has in the current language's own sheets, so that its list is never
/// eked out with English names. Only a language with no such list at all takes English's.
int CountTexts(std::string_view pattern, NPCGenderStates gender) {
    const auto count = [&](bool (*has)(std::string_view)) {
        int found = 0;
        while (has(engine::Format(pattern, gender, found + 1))) ++found;
        return found;
    };
    const int own = count(engine::Localization::HasOwnKey);
    return own > 0 ? own : count(engine::Localization::HasKey);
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
