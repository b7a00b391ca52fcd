#pragma once

#include "engine/core/event.h"
#include "engine/core/format.h"

#include <string>
#include <string_view>

namespace engine {

/// The table of visible texts: every sheet in strings/LANGUAGE/ is one flat JSON object from key to text.
/// What a language lacks is taken from English, which is also the language until another is set.
class Localization {
public:
    static constexpr std::string_view Fallback = "English";

    static inline Event<> OnLanguageChanged;

    static const std::string& Language();
    static void SetLanguage(std::string_view language);

    static bool HasKey(std::string_view key);
    /// The current language has the key in its own sheets, not only through English.
    static bool HasOwnKey(std::string_view key);
    /// A key that no sheet has is logged as an error, once, and shown as it is.
    static const std::string& Get(std::string_view key);
};

inline const std::string& Localize(std::string_view key) { return Localization::Get(key); }

/// For a text that may be absent.
inline std::string LocalizeOrEmpty(std::string_view key) { return Localization::HasKey(key) ? Localize(key) : ""; }

/// The text with its "{0}" placeholders filled.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localization::Get(key), first, rest...);
}

} // namespace engine
