/*
 * Checks the JSON sheets of every language folder, with English as the reference. ReadLanguage
 * turns a folder into sheets of keys and texts, and the Check functions compare them with English
 * or look within them, adding each problem to a Faults object and going on, so that one run
 * reports them together. The first test runs the checks on the real folders, the second on a
 * made-up language with planted faults.
 */
#include "engine/canvas/shaped_text.h"
#include "engine/canvas/utf8.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "foundation/startup/languages.h"
#include "support/world_test.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace sequora {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// A relative path, so the tests must run from the folder that holds content.
const fs::path Strings = "content/strings";

using Sheet = std::map<std::string, std::string>;
/// A language's sheets by file name.
using Sheets = std::map<std::string, Sheet>;

/// Every fault of one language, each naming its sheet and key.
class Faults {
public:
    explicit Faults(std::string language) : _language(std::move(language)) {}

    template <class... Args> void Add(fmt::format_string<Args...> format, Args&&... arguments) {
        _lines.push_back(_language + "/" + fmt::format(format, std::forward<Args>(arguments)...));
    }

    std::string Report() const {
        // Caps the report of a badly broken language: 75 faults print as 60 lines and then "...
        // and 15 more".
        constexpr std::size_t Shown = 60;
        std::string report;
        for (std::size_t index = 0; index < std::min(Shown, _lines.size()); ++index) report += _lines[index] + "\n";
        if (_lines.size() > Shown) report += fmt::format("... and {} more\n", _lines.size() - Shown);
        return report;
    }

    bool IsEmpty() const { return _lines.empty(); }

private:
    std::string _language;
    std::vector<std::string> _lines;
};

/// The line of the first byte that is not well-formed UTF-8, or 0.
int FirstBadLine(std::string_view bytes) {
    int line = 1;
    for (std::size_t index = 0; index < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[index]);
        if (lead == '\n') ++line;
        // The lead byte gives the length of the sequence. Length 0 marks bytes that can't start
        // one: 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could begin only overlong forms,
        // and from 0xF5 up the code would pass 0x10FFFF.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        // Also stops at a sequence cut off by the end of the text, before the loop below would
        // read past it.
        if (length == 0 || index + length > bytes.size()) return line;
        // The mask strips the length bits from the lead byte. For length 2 it is 0x1F, so 0xC3
        // 0xA9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(bytes[index + next]);
            if ((byte & 0xC0) != 0x80) return line;
            code = code << 6 | (byte & 0x3F);
        }
        // The smallest code that needs each length, indexed by that length. 0xE0 0x80 0xAF decodes
        // to 0x2F, below the 0x800 of three bytes, and is refused as overlong. Surrogates are
        // refused too, since UTF-8 may not encode them.
        constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return line;
        index += length;
    }
    return 0;
}

// A sheet gets its entry with its first text, so a file that is refused, or that holds no text,
// has no entry and CheckTexts reports it as missing if English has it.
Sheets ReadLanguage(const std::string& language, Faults& faults) {
    Sheets sheets;
    for (const fs::directory_entry& entry : fs::directory_iterator(Strings / language)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") {
            faults.Add("{}: is not a sheet (SHEET.json)", name);
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Tested before parsing so that the fault can name the line to look at.
        if (const int line = FirstBadLine(bytes)) {
            faults.Add("{}: line {} is not valid UTF-8", name, line);
            continue;
        }
        // With exceptions off, malformed input gives a discarded value, which is not an object, so
        // the test below covers bad syntax as well as a top-level array.
        const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
        if (!json.is_object()) {
            faults.Add("{}: is not one JSON object", name);
            continue;
        }
        for (const auto& [key, value] : json.items())
            if (value.is_string())
                sheets[name][key] = value.get<std::string>();
            else
                faults.Add("{}: \"{}\" is not a text", name, key);
    }
    return sheets;
}

/// The placeholders and tags of a text, as a sorted list, since a language may put them in another order.
std::vector<std::string> MarksOf(const std::string& text) {
    // Matches {0} and {1:.1f} whole, so a changed number format counts as a difference too. It is
    // static so that the regex is built once and not for each text.
    static const std::regex mark(R"(\{\d+(:[^{}]*)?\}|</?b>|<color=[^<>]*>|</color>)");
    std::vector<std::string> marks;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), mark); found != std::sregex_iterator(); ++found)
        marks.push_back(found->str());
    // Repeats are kept, so a mark that English uses twice must appear twice. The slash sorts
    // before the letters, which puts closing tags ahead of opening ones in the messages.
    std::ranges::sort(marks);
    return marks;
}

std::string Joined(const std::vector<std::string>& marks) {
    std::string joined;
    for (const std::string& mark : marks) joined += (joined.empty() ? "" : " ") + mark;
    return joined.empty() ? "none" : joined;
}

std::string CodeOf(char32_t code) { return fmt::format("U+{:04X}", static_cast<std::uint32_t>(code)); }

/// Characters that none of the baked fonts, fallbacks included, can draw in some typeface.
std::set<char32_t> MissingGlyphs(const std::string& text) {
    std::set<char32_t> missing;
    for (const Typeface face : {Typeface::Body, Typeface::Bold, Typeface::Heading}) {
        // The whole text is shaped, not looked up code by code, so the current language can affect
        // the letter forms and must be set before this runs.
        const ShapedText shaped(text, {.Face = face});
        for (const ShapedText::Letter& letter : shaped.Letters())
            if (letter.Shape->IsMissing) missing.insert(letter.Code);
    }
    return missing;
}

/// "NPC_Name_Male_12" is the twelfth of the list "NPC_Name_Male_".
std::map<std::string, std::set<int>> NumberedLists(const Sheet& sheet) {
    // The first group is greedy and runs to the last underscore. A key with anything after its
    // digits belongs to no list.
    static const std::regex numbered(R"((.*_)(\d+))");
    std::map<std::string, std::set<int>> lists;
    std::smatch parts;
    for (const auto& [key, text] : sheet)
        if (std::regex_match(key, parts, numbered)) lists[parts[1]].insert(std::stoi(parts[2]));
    return lists;
}

// Compares the size and numbering of the lists that English has. A missing name sheet adds nothing
// here, as CheckTexts reports it. English must hold the sheet if the other language does, because
// at throws for an absent key.
void CheckNameLists(const Sheets& english, const Sheets& sheets, Faults& faults) {
    constexpr std::string_view NameSheet = "npc_names.json";
    const auto own = sheets.find(std::string(NameSheet));
    if (own == sheets.end()) return;
    const auto expected = NumberedLists(english.at(std::string(NameSheet)));
    const auto lists = NumberedLists(own->second);
    for (const auto& [prefix, englishNumbers] : expected) {
        const auto found = lists.find(prefix);
        const std::set<int> numbers = found == lists.end() ? std::set<int>{} : found->second;
        const int count = static_cast<int>(numbers.size());
        if (count != static_cast<int>(englishNumbers.size()))
            faults.Add("{}: the list {}N has {} entries, and English has {}", NameSheet, prefix, count,
                       englishNumbers.size());
        // The numbers are distinct, so starting at 1 and ending at the count rules out gaps: {1,
        // 3} has two entries but ends at 3. The count is tested first because an empty set has no
        // first or last element to read.
        if (count > 0 && (*numbers.begin() != 1 || *numbers.rbegin() != count))
            faults.Add("{}: the list {}N is not numbered 1 to {} without gaps", NameSheet, prefix, count);
    }
}

// Looks both ways: first for sheets and keys that English lacks, then for those the language
// lacks. Texts are compared only for keys that both have.
void CheckTexts(const Sheets& english, const Sheets& sheets, Faults& faults) {
    for (const auto& [name, sheet] : sheets)
        if (!english.contains(name)) faults.Add("{}: English has no such sheet", name);
    for (const auto& [name, englishSheet] : english) {
        const auto own = sheets.find(name);
        if (own == sheets.end()) {
            faults.Add("{}: the sheet is missing", name);
            continue;
        }
        for (const auto& [key, text] : own->second)
            if (!englishSheet.contains(key)) faults.Add("{}: \"{}\" is a key that English lacks", name, key);
        for (const auto& [key, englishText] : englishSheet) {
            const auto found = own->second.find(key);
            if (found == own->second.end()) {
                faults.Add("{}: \"{}\" is missing", name, key);
                continue;
            }
            const std::string& text = found->second;
            if (text.empty() && !englishText.empty()) faults.Add("{}: \"{}\" is empty", name, key);
            if (MarksOf(text) != MarksOf(englishText))
                faults.Add("{}: \"{}\" has the placeholders and tags {}, and English has {}", name, key,
                           Joined(MarksOf(text)), Joined(MarksOf(englishText)));
        }
    }
}

/// The table keeps the first sheet's text of a key that two sheets hold, so the other text is never seen.
void CheckKeysAreInOneSheet(const Sheets& sheets, Faults& faults) {
    // Sheets is an ordered map, so the sheet whose name sorts first claims a key: more.json comes
    // before shop.json, and the fault is reported against shop.json. On a repeat, emplace keeps
    // the earlier entry and returns it, which gives the name for the message.
    std::map<std::string, std::string> sheetOf;
    for (const auto& [name, sheet] : sheets)
        for (const auto& [key, text] : sheet)
            if (const auto [first, isNew] = sheetOf.emplace(key, name); !isNew)
                faults.Add("{}: \"{}\" is also in {}, whose text wins", name, key, first->second);
}

void CheckGlyphs(const Sheets& sheets, Faults& faults) {
    for (const auto& [name, sheet] : sheets)
        for (const auto& [key, text] : sheet)
            for (const char32_t code : MissingGlyphs(text)) {
                std::string character;
                utf8::Append(character, code);
                faults.Add("{}: \"{}\" has {} ({}), which no font draws", name, key, character, CodeOf(code));
            }
}

using TranslationsTest = WorldTest;

TEST_F(TranslationsTest, EveryLanguageHasEnglishsKeysPlaceholdersAndNameListsAndEveryCharacterIsDrawn) {
    Faults englishFaults("English");
    const Sheets english = ReadLanguage("English", englishFaults);
    ASSERT_FALSE(english.empty());
    // Against itself the sizes can't differ, so this tests only that English numbers its lists
    // without gaps.
    CheckNameLists(english, english, englishFaults);
    CheckKeysAreInOneSheet(english, englishFaults);
    CheckGlyphs(english, englishFaults);
    EXPECT_TRUE(englishFaults.IsEmpty()) << englishFaults.Report();

    for (const fs::directory_entry& folder : fs::directory_iterator(Strings)) {
        const std::string language = folder.path().filename().string();
        if (language == "English") continue;
        Faults faults(language);
        if (!ParseEnum<Languages>(language)) faults.Add(": is not the name of one of the game's languages");
        const Sheets sheets = ReadLanguage(language, faults);
        CheckTexts(english, sheets, faults);
        CheckNameLists(english, sheets, faults);
        CheckKeysAreInOneSheet(sheets, faults);
        Localization::SetLanguage(language); // for the forms of its own characters
        CheckGlyphs(sheets, faults);
        // An expectation, not an assertion, so one faulty language doesn't keep the next from
        // being checked.
        EXPECT_TRUE(faults.IsEmpty()) << faults.Report();
    }
}

/// The checks themselves, on a made-up language: each fault is found, and named by sheet and key.
TEST_F(TranslationsTest, TheChecksNameTheSheetTheKeyAndTheCharacter) {
    const Sheets english = {
        {"shop.json", {{"Buy", "Buy {0} for {1:.1f}"}, {"Tip", "<b>Tip</b>"}, {"Title", "Shop"}}},
        {"npc_names.json", {{"NPC_Name_Male_1", "Ann"}, {"NPC_Name_Male_2", "Bob"}, {"NPC_Name_Male_3", "Cy"}}}};
    // Planted here are a lost closing tag, an extra key, an emoji, a gap in the name list and a
    // second sheet with the key Title. Buy only swaps its placeholders, which must pass.
    const Sheets sheets = {
        {"shop.json",
         {{"Buy", "{1:.1f} で {0} を買う"}, {"Tip", "<b>Tip"}, {"Extra", "?"}, {"Title", "Tienda \U0001F6D2"}}},
        {"npc_names.json", {{"NPC_Name_Male_1", "Ana"}, {"NPC_Name_Male_3", "Cé"}}},
        {"more.json", {{"Title", "Más"}}}};
    Faults faults("Test");
    CheckTexts(english, sheets, faults);
    CheckNameLists(english, sheets, faults);
    CheckKeysAreInOneSheet(sheets, faults);
    CheckGlyphs(sheets, faults);
    const std::string report = faults.Report();
    for (const std::string_view line : {
             "Test/shop.json: \"Tip\" has the placeholders and tags <b>, and English has </b> <b>",
             "Test/shop.json: \"Extra\" is a key that English lacks",
             "Test/shop.json: \"Title\" has \U0001F6D2 (U+1F6D2), which no font draws",
             "Test/npc_names.json: \"NPC_Name_Male_2\" is missing",
             "Test/npc_names.json: the list NPC_Name_Male_N has 2 entries, and English has 3",
             "Test/npc_names.json: the list NPC_Name_Male_N is not numbered 1 to 2 without gaps",
             "Test/more.json: English has no such sheet",
             "Test/shop.json: \"Title\" is also in more.json, whose text wins",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    EXPECT_EQ(report.find("\"Buy\""), std::string::npos) << "placeholders may change places:\n" << report;
    EXPECT_EQ(FirstBadLine("{\n\"a\": \"\xC3\xA9\"\n}"), 0);
    // 0xC3 needs a continuation byte, but a bracket follows it. One line break comes before it, so
    // the answer is 2.
    EXPECT_EQ(FirstBadLine("{\n\"a\": \"\xC3(\"\n}"), 2);
    EXPECT_EQ(FirstBadLine("\xE0\x80\xAF"), 1) << "an overlong form";
}

} // namespace
} // namespace sequora
