#include "engine/canvas/shaped_text.h"

#include "engine/canvas/utf8.h"
#include "engine/core/localization.h"

namespace engine {
namespace {

constexpr std::u32string_view NeverStartsLine =
    U"、。，．：；！？）」』】〉》ー々・ぁぃぅぇぉっゃゅょァィゥェォッャュョ…”’,.:;!?)%";
constexpr std::u32string_view NeverEndsLine = U"（「『【〈《“‘(";

/// Chinese and Japanese break between any two characters. Korean has spaces, and breaks at those.
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

bool IsAmong(char32_t code, std::u32string_view codes) { return codes.find(code) != codes.npos; }

/// The heading face draws every letter as a capital, and would draw i as the capital of Turkish ı.
bool KeepsTheDotOfCapitalI(const TextStyle& style) {
    return style.Face == Typeface::Heading && Localization::Language() == "Turkish";
}

/// The tags that are open at a place in a text.
struct Markup {
    std::vector<Color> Colors;
    bool IsBold = false;

    /// Consumes a tag at the start of the text. Anything else in angle brackets is ordinary text.
    bool TakeTag(std::string_view& text) {
        constexpr std::string_view ColorTag = "color=";
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        if (tag == "b" || tag == "/b") {
            IsBold = tag == "b";
        } else if (tag == "/color") {
            if (!Colors.empty()) Colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(ColorTag) ? Color::Parse(tag.substr(ColorTag.size())) : std::nullopt) {
            Colors.push_back(*color);
        } else {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }
};

} // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) {
    Fonts& fonts = World::Get<Fonts>();
    const bool keepsDot = KeepsTheDotOfCapitalI(style);
    Markup markup;
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        const char32_t code = utf8::Take(text);
        if (code == U'\r' || code == U'\uFE0F') continue;
        const Typeface face = markup.IsBold && style.Face == Typeface::Body ? Typeface::Bold : style.Face;
        const char32_t drawn = code < U' ' || code == U'\u00A0' ? U' ' : keepsDot && code == U'i' ? U'\u0130' : code;
        const Glyph& glyph = fonts.Find(face, drawn);
        if (!_letters.empty()) _letters.back().Advance += fonts.Kerning(*_letters.back().Shape, glyph);
        _letters.push_back({code, &glyph, glyph.Advance + style.LetterSpacing});
        if (!markup.Colors.empty()) _letters.back().Tint = markup.Colors.back();
    }
}

TextBlock ShapedText::Break(float size, float maxWidth) const {
    TextBlock block{.Size = size};
    std::size_t first = 0;
    do {
        const std::size_t next = FindLineEnd(first, maxWidth / size, block.SplitsWord);
        TextBlock::Line line{first, next};
        while (line.End > first && _letters[line.End - 1].Code <= U' ') --line.End;
        for (std::size_t index = first; index < line.End; ++index) line.Width += _letters[index].Advance * size;
        block.Width = std::max(block.Width, line.Width);
        block.Lines.push_back(line);
        first = next;
    } while (first < _letters.size());
    return block;
}

bool ShapedText::CanBreakBefore(std::size_t index) const {
    const char32_t before = _letters[index - 1].Code;
    const char32_t after = _letters[index].Code;
    if (after == U' ' || IsAmong(after, NeverStartsLine) || IsAmong(before, NeverEndsLine)) return false;
    const bool isInCompound = before == U'-' && index > 1 && _letters[index - 2].Code > U'9';
    return before == U' ' || isInCompound || IsIdeographic(before) || IsIdeographic(after);
}

/// Where the next line starts. Spaces at the end of a line may hang over its edge.
std::size_t ShapedText::FindLineEnd(std::size_t first, float maxEms, bool& splitsWord) const {
    std::size_t lastBreak = first;
    float ems = 0;
    for (std::size_t index = first; index < _letters.size(); ++index) {
        const Letter& letter = _letters[index];
        if (letter.Code == U'\n') return index + 1;
        ems += letter.Advance;
        if (index == first) continue;
        if (CanBreakBefore(index)) lastBreak = index;
        if (ems <= maxEms || letter.Code == U' ') continue;
        splitsWord |= lastBreak == first;
        return lastBreak == first ? index : lastBreak;
    }
    return _letters.size();
}

} // namespace engine
