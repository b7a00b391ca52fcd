#pragma once

#include <string_view>

namespace sequora {

/// The names are also those of the folders of texts.
enum class Languages {
    Russian,
    German,
    English,
    Spanish,
    Turkish,
    Portuguese,
    French,
    Polish,
    Italian,
    Romanian,
    Indonesian,
    Chinese,
    Korean,
    Japanese,
};

/// The game language for a device language such as "Ukrainian"; English if there is no nearer one.
Languages LanguageForDevice(std::string_view deviceLanguage);

} // namespace sequora
