/*
 * Cuts system fonts down to the characters the canvas needs and writes each result as
 * canvas/NAME.font. PlanFonts lists the jobs, and FontJob pairs a font file with a function that
 * yields the wanted characters. That function runs inside the job, so planning itself opens no
 * font or text. The characters come from plain Unicode ranges, from the tables of national
 * encodings as iconv knows them, and from the game's own texts; Subset then hands them to
 * HarfBuzz.
 */
#include "bake/interface/interface_plan.h"

#include "engine/canvas/utf8.h"

#include <hb-subset.h>
#include <iconv.h>

#include <set>

namespace bake {
namespace {

using Characters = std::set<char32_t>;

// Ties a HarfBuzz object to its destroy function. A null pointer is not passed to that function,
// so a failed call can be held and tested.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

const fs::path FontFolder = "/usr/share/fonts";
// Places within the one NotoSansCJK collection; they choose which regional forms the shared
// ideographs take.
constexpr int JapaneseFace = 0;
constexpr int SimplifiedChineseFace = 2;

// Both ends are included: 0x20 to 0x22FF gives 8928 characters. The codes rise, so the hint at the
// end makes each insertion cheap.
Characters Range(char32_t first, char32_t last) {
    Characters characters;
    for (char32_t code = first; code <= last; ++code) characters.insert(characters.end(), code);
    return characters;
}

/// What a two-byte national encoding holds in its rows up to `lastRow`; the rarer characters come after.
Characters CommonIn(const char* encoding, int lastRow) {
    // Each byte runs from 0xA1 to 0xFE, which makes 94 cells to a row; rows up to 0xD7 are 55
    // rows, or 5170 cells at most.
    constexpr int FirstByte = 0xA1;
    constexpr int LastByte = 0xFE;
    const iconv_t converter = iconv_open("WCHAR_T", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv lacks ") + encoding);
    Characters characters;
    for (int row = FirstByte; row <= lastRow; ++row)
        for (int cell = FirstByte; cell <= LastByte; ++cell) {
            char bytes[] = {static_cast<char>(row), static_cast<char>(cell)};
            wchar_t code = 0;
            // iconv moves these pointers and counts on as it converts, so each cell needs fresh
            // ones.
            char* input = bytes;
            char* output = reinterpret_cast<char*>(&code);
            std::size_t inputLeft = sizeof bytes;
            std::size_t outputLeft = sizeof code;
            // An unassigned cell makes iconv return -1 and is passed over; 0 means an exact
            // conversion.
            if (iconv(converter, &input, &inputLeft, &output, &outputLeft) == 0) characters.insert(code);
        }
    iconv_close(converter);
    return characters;
}

/// Every character of a folder's texts from the CJK blocks on.
Characters CjkCharactersIn(const fs::path& folder) {
    constexpr char32_t FirstCjk = 0x2E80;
    Characters characters;
    // A missing folder adds nothing and is no error.
    if (!fs::is_directory(folder)) return characters;
    for (const fs::path& sheet : FilesIn(folder)) {
        const std::string bytes = ReadInput(sheet);
        // Take must remove what it decodes from the front of `text`, or the loop would not end.
        for (std::string_view text = bytes; !text.empty();)
            if (const char32_t code = engine::utf8::Take(text); code >= FirstCjk) characters.insert(code);
    }
    return characters;
}

/// Everyday Chinese, Japanese and Korean, and any rarer character of the game's own texts.
Characters CjkCharacters() {
    // The last rows are where the common hanzi, the common kanji and the hangul syllables end in
    // their standards. Duplicates between the sets stay behind in the merged temporary.
    Characters characters = CommonIn("GB2312", 0xD7);
    characters.merge(CommonIn("EUC-JP", 0xCF));
    characters.merge(CommonIn("EUC-KR", 0xC8));
    characters.merge(CjkCharactersIn("content/strings"));
    return characters;
}

/// The same in the Japanese forms, for the Japanese texts.
Characters JapaneseCharacters() {
    Characters characters = CommonIn("EUC-JP", 0xCF);
    characters.merge(CjkCharactersIn("content/strings/Japanese"));
    return characters;
}

std::string Subset(const fs::path& file, int faceIndex, const Characters& characters) {
    const std::string bytes = ReadInput(file);
    // The blob refers to `bytes` without a copy, so `bytes` is declared first and outlives it.
    const Owned<hb_blob_t> blob(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                                hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), faceIndex), hb_face_destroy);
    const Owned<hb_subset_input_t> wish(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const char32_t code : characters) hb_set_add(hb_subset_input_unicode_set(wish.get()), code);
    hb_subset_input_set_flags(wish.get(), HB_SUBSET_FLAGS_NO_HINTING);
    // Text is set glyph by glyph, so ligatures and other substitutes would be dead weight.
    hb_set_add(hb_subset_input_set(wish.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('G', 'S', 'U', 'B'));

    const Owned<hb_face_t> subset(hb_subset_or_fail(face.get(), wish.get()), hb_face_destroy);
    if (!subset) throw std::runtime_error("cannot cut down " + file.string());
    const Owned<hb_blob_t> result(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* data = hb_blob_get_data(result.get(), &size);
    // The string copies the data while `result` still holds it.
    return {data, size};
}

Job FontJob(const std::string& name, const fs::path& file, std::function<Characters()> characters, int faceIndex = 0) {
    // The job runs after PlanFonts has returned, so the lambda captures copies. This source file
    // is an input because the ranges and row limits stand in it.
    return {"interface/font-" + name, {file, "tools/bake/interface/fonts.cpp"}, [=](const Output& output) {
                output.Write("canvas/" + name + ".font", Subset(file, faceIndex, characters()));
            }};
}

} // namespace

void PlanFonts(Plan& plan) {
    const auto alphabets = [] { return Range(0x20, 0x22FF); };
    // From 0x2000 to 0x22FF this overlaps `alphabets`, so those characters can be in both kinds of
    // font.
    const auto signs = [] { return Range(0x2000, 0x2BFF); };
    plan.push_back(FontJob("body", FontFolder / "truetype/roboto/unhinted/RobotoCondensed-Regular.ttf", alphabets));
    plan.push_back(FontJob("bold", FontFolder / "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf", alphabets));
    plan.push_back(FontJob("heading", FontFolder / "opentype/bebas-neue/BebasNeue-Bold.otf", alphabets));
    plan.push_back(FontJob("signs", FontFolder / "truetype/dejavu/DejaVuSans-Bold.ttf", signs));
    const fs::path cjk = FontFolder / "opentype/noto/NotoSansCJK-Regular.ttc";
    plan.push_back(FontJob("cjk", cjk, CjkCharacters, SimplifiedChineseFace));
    // This adds to the job just pushed, so it must follow its push_back directly. With the texts
    // as an input, a new rare character in them makes the font anew.
    plan.back().Inputs.emplace_back("content/strings");
    plan.push_back(FontJob("japanese", cjk, JapaneseCharacters, JapaneseFace));
    plan.back().Inputs.emplace_back("content/strings");
}

} // namespace bake
