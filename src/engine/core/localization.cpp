/*
 * Keeps the current language's texts in one table module, loaded from that language's folder of
 * sheets. A language change rebuilds the table, fills its gaps from English and then tells the
 * listeners. References to found texts point into the table, so they do not survive a change.
 */
#include "engine/core/localization.h"

#include "engine/core/log.h"
#include "engine/storage/settings.h"

#include <set>

namespace engine {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

/// Adds what `texts` does not have yet.
void AddSheets(Texts& texts, std::string_view language) {
    const std::filesystem::path folder = World::Current().Options().ContentFolder / "strings" / language;
    std::error_code noSuchLanguage;
    const std::filesystem::directory_iterator entries(folder, noSuchLanguage);
    // The set sorts the paths, as directory order is unspecified. Merging keeps a key already
    // present, so the first sheet by path wins. A folder that cannot be opened yields no sheets.
    for (const auto& sheet : std::set<std::filesystem::path>(begin(entries), end(entries)))
        texts.merge(ReadAuthoredFile<Texts>(sheet));
}

struct Table final : Module {
    std::string Language{Localization::Fallback};
    Texts Entries;
    /// What the language itself lacks and English gives.
    std::set<std::string, std::less<>> BorrowedKeys;
    std::set<std::string, std::less<>> MissingKeys;

    Table() { AddSheets(Entries, Language); }
};

} // namespace

const std::string& Localization::Language() { return World::Get<Table>().Language; }

void Localization::SetLanguage(std::string_view language) {
    Table& table = World::Get<Table>();
    if (table.Language == language) return;
    table.Language = language;
    table.Entries.clear();
    table.BorrowedKeys.clear();
    AddSheets(table.Entries, table.Language);
    Texts english;
    AddSheets(english, Fallback);
    // Must run before the merge, after which borrowed and own keys look alike.
    for (const auto& [key, text] : english)
        if (!table.Entries.contains(key)) table.BorrowedKeys.insert(key);
    table.Entries.merge(english);
    OnLanguageChanged.Raise();
}

bool Localization::HasKey(std::string_view key) { return World::Get<Table>().Entries.contains(key); }

bool Localization::HasOwnKey(std::string_view key) {
    const Table& table = World::Get<Table>();
    return table.Entries.contains(key) && !table.BorrowedKeys.contains(key);
}

const std::string& Localization::Get(std::string_view key) {
    Table& table = World::Get<Table>();
    if (const auto entry = table.Entries.find(key); entry != table.Entries.end()) return entry->second;
    // A set never moves its elements, so the returned reference stays valid as more keys are
    // added.
    const auto [missing, isNew] = table.MissingKeys.emplace(key);
    if (isNew) log::Error("no text for the key \"{}\"", key);
    return *missing;
}

} // namespace engine
