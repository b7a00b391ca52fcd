/*
 * Maps a device's language name to a game language: a few are folded together by hand, the rest
 * must match an enumerator's name, so "German" gives German and "Swedish" gives English.
 */
#include "foundation/startup/languages.h"

#include "engine/core/enum.h"

namespace sequora {

Languages LanguageForDevice(std::string_view deviceLanguage) {
    if (deviceLanguage == "Belarusian" || deviceLanguage == "Ukrainian") return Languages::Russian;
    if (deviceLanguage == "ChineseSimplified" || deviceLanguage == "ChineseTraditional") return Languages::Chinese;
    return engine::ParseEnum<Languages>(deviceLanguage).value_or(Languages::English);
}

} // namespace sequora
